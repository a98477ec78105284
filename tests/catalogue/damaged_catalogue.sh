#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A damaged German catalogue beside the program, cut short or with bytes changed, leaves the
# texts English instead of ending the program; a LANGUAGE part that is a path reads no catalogue
# from where it points. Usage: damaged_catalogue.sh PROGRAM GOOD_CATALOGUE SETTINGS_FILE SCRATCH
set -uo pipefail
program=$1 good=$2 settings=$3 scratch=$4
rm -rf "$scratch" && mkdir -p "$scratch/game/locale/de/LC_MESSAGES" "$scratch/elsewhere/de/LC_MESSAGES"
# The program finds its catalogues beside its own file, so it runs from a copy of its own.
cp -l "$program" "$scratch/game/zendrix" 2>/dev/null || cp "$program" "$scratch/game/zendrix"
mo=$scratch/game/locale/de/LC_MESSAGES/zendrix.mo
size=$(stat -c %s "$good")
failed=0

# Both answers in English, whatever the damage: --help and --check-settings.
expect_english() {
  local what=$1 out status
  out=$(LANGUAGE=de LC_ALL=C.UTF-8 "$scratch/game/zendrix" --help 2>&1); status=$?
  if [ $status -ne 0 ] || [[ $out != Usage:* ]]; then
    echo "$what: --help exit status $status, said: ${out:0:200}"; failed=1
  fi
  out=$(LANGUAGE=de LC_ALL=C.UTF-8 "$scratch/game/zendrix" --check-settings "$settings" 2>&1); status=$?
  if [ $status -ne 0 ] || [[ $out != *"shapes"* ]]; then
    echo "$what: --check-settings exit status $status, said: ${out:0:200}"; failed=1
  fi
  # A German desktop reads the catalogue too, whether or not the system has the German locale.
  out=$(env -u LC_ALL -u LANGUAGE LANG=de_DE.UTF-8 "$scratch/game/zendrix" --help 2>&1); status=$?
  if [ $status -ne 0 ] || [[ $out != Usage:* ]]; then
    echo "$what: --help with LANG=de_DE.UTF-8 exit status $status, said: ${out:0:200}"; failed=1
  fi
}

for cut in $(seq 100 100 2000); do
  head -c "$cut" "$good" >"$mo"
  expect_english "cut to $cut bytes"
done

# Random bytes at random places, the same each run.
RANDOM=1996
for round in $(seq 1 300); do
  cp "$good" "$mo"
  for change in 1 2 3 4; do
    at=$(((RANDOM * 32768 + RANDOM) % size))
    printf "\\x$(printf %02x $((RANDOM % 256)))" | dd of="$mo" bs=1 seek="$at" conv=notrunc status=none
  done
  out=$(LANGUAGE=de LC_ALL=C.UTF-8 "$scratch/game/zendrix" --help 2>&1); status=$?
  if [ $status -ne 0 ]; then
    echo "mutation $round: --help exit status $status"; cp "$mo" "$scratch/mutation-$round.mo"; failed=1
  fi
done

# A sound catalogue two folders up is not read through LANGUAGE.
rm -f "$mo"
cp "$good" "$scratch/elsewhere/de/LC_MESSAGES/zendrix.mo"
for language in ../../elsewhere/de "fr:../../elsewhere/de" "..:../../../$(basename "$scratch")/elsewhere/de"; do
  out=$(LANGUAGE=$language LC_ALL=C.UTF-8 "$scratch/game/zendrix" --help 2>&1)
  [[ $out == Usage:* ]] || { echo "LANGUAGE=$language: --help said: ${out:0:200}"; failed=1; }
done
# The check does not stand in the way of a sound catalogue.
cp "$good" "$mo"
out=$(LANGUAGE=de LC_ALL=C.UTF-8 "$scratch/game/zendrix" --help 2>&1)
[[ $out != Usage:* ]] || { echo "the sound German catalogue was not used: ${out:0:200}"; failed=1; }
[ $failed -eq 0 ] && rm -rf "$scratch"
exit $failed
