#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A copy of zendrix-analyze with no settings file beside it nor in its data directory: the expert
# and the master refuse with status 1 and name the file they looked for, rather than answer
# NOMATCH to every position; the other levels need no shapes and answer.
set -uo pipefail
tool=$1
input=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cp "$tool" "$folder/zendrix-analyze"
for level in expert master; do
  message=$("$folder/zendrix-analyze" --level $level <"$input" 2>&1 >/dev/null)
  status=$?
  [ "$status" -eq 1 ] || { echo "the $level without its shapes ended with status $status"; exit 1; }
  [[ $message == "zendrix-analyze: the $level's shapes are read from $folder/zendrix.INI, which is missing" ]] ||
    { echo "the $level without its shapes said: $message"; exit 1; }
done
"$folder/zendrix-analyze" --level standard <"$input" >/dev/null || { echo "the standard level needed the shapes"; exit 1; }
