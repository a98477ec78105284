#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two soak runs at the same time on one settings file: each checks after every game that the
# file holds at least its own games, and at the end the file's statistics are the sums of both
# runs' tallies, as `zendrix --check-settings` prints them. Each run checks the loads during which
# the other did not save: some of them must be checked.
#   two_runs_one_file.sh ZENDRIX_SOAK ZENDRIX SHIPPED_INI GAMES
set -euo pipefail
soak=$(realpath "$1") zendrix=$(realpath "$2") shipped=$3 games=$4
here=$(dirname "$(realpath "$0")")
dir=$(mktemp -d "${TMPDIR:-/tmp}/zendrix-two-soaks-XXXXXX")
trap 'rm -rf "$dir"' EXIT
cp "$shipped" "$dir/zendrix.INI"
chmod u+w "$dir/zendrix.INI"

"$soak" --games "$games" --seed 1 --settings "$dir/zendrix.INI" >"$dir/first.out" &
first=$!
"$soak" --games "$games" --seed 2 --settings "$dir/zendrix.INI" >"$dir/second.out" &
second=$!
status=0
wait "$first" || status=1
wait "$second" || status=1
if [ "$status" -ne 0 ]; then
  echo "a soak run failed"
  cat "$dir/first.out" "$dir/second.out"
  exit 1
fi

for run in first second; do
  read -r loads raced < <("$here/loads_checked.sh" "$dir/$run.out")
  if [ "$loads" -eq 0 ] || [ "$raced" -ge "$loads" ]; then
    echo "the $run run checked none of its $loads loads:"; cat "$dir/$run.out"
    exit 1
  fi
done

# The sum of the runs' counts for each level, in check-settings' order of fields.
expected=$(cat "$dir/first.out" "$dir/second.out" | awk '
  /^STATISTICS / {
    level = $2
    for (i = 3; i <= NF; ++i) { split($i, pair, "="); sum[level, pair[1]] += pair[2] }
    levels[level] = 1
  }
  END {
    for (level in levels)
      printf "%s played=%d won=%d lost=%d lost_after_timeout=%d given_up=%d\n", level, sum[level, "played"],
             sum[level, "won"], sum[level, "lost"], sum[level, "lost_after_timeout"], sum[level, "given_up"]
  }' | sort)
actual=$(cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$zendrix" --check-settings zendrix.INI |
  sed -n 's/^statistics \([a-z]*:\) \(played=[0-9]* won=[0-9]* lost=[0-9]* lost_after_timeout=[0-9]* given_up=[0-9]*\).*/\1 \2/p' |
  sort)
if [ -z "$expected" ] || [ "$expected" != "$actual" ]; then
  echo "the runs counted:"; echo "$expected"
  echo "the file holds:"; echo "$actual"
  exit 1
fi
echo "$actual"
