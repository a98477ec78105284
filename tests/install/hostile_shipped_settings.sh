#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# An installed program whose shipped settings file is a named pipe or a link to /dev/zero starts
# at once, read only, and makes no copy of it: the shipped file is read as every settings file is.
# Usage: hostile_shipped_settings.sh PROGRAM SCRATCH
set -uo pipefail
program=$1 scratch=$2
failed=0
for kind in pipe zero; do
  rm -rf "$scratch" && mkdir -p "$scratch/usr/bin" "$scratch/usr/share/zendrix"
  cp -l "$program" "$scratch/usr/bin/zendrix" 2>/dev/null || cp "$program" "$scratch/usr/bin/zendrix"
  shipped=$scratch/usr/share/zendrix/zendrix.INI
  case $kind in
    pipe) mkfifo "$shipped" ;;
    zero) ln -s /dev/zero "$shipped" ;;
  esac
  # A linear start takes about a second; a read of the pipe would wait for ever.
  said=$(XDG_CONFIG_HOME=$scratch/home/.config QT_QPA_PLATFORM=offscreen timeout 60 \
    "$scratch/usr/bin/zendrix" --quit-after-startup 2>&1)
  status=$?
  [ $status -ne 124 ] || { echo "$kind: the start-up hung"; failed=1; }
  copy=$scratch/home/.config/Zendrix/zendrix.INI
  [ ! -e "$copy" ] || { echo "$kind: a copy of $(stat -c %s "$copy") bytes was made"; failed=1; }
  [[ $said == *"zendrix.INI: it is not a regular file"* ]] || { echo "$kind: the start-up said: ${said:0:300}"; failed=1; }
done
[ $failed -eq 0 ] && rm -rf "$scratch"
exit $failed
