#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# One soak run on a settings file of its own given with --settings: no other run saves into it,
# so every load is checked against the save the file held, none is taken for a race.
#   one_run_one_file.sh ZENDRIX_SOAK SHIPPED_INI GAMES
set -euo pipefail
soak=$(realpath "$1") shipped=$2 games=$3
here=$(dirname "$(realpath "$0")")
dir=$(mktemp -d "${TMPDIR:-/tmp}/zendrix-one-soak-XXXXXX")
trap 'rm -rf "$dir"' EXIT
cp "$shipped" "$dir/zendrix.INI"
chmod u+w "$dir/zendrix.INI"

"$soak" --games "$games" --seed 1 --settings "$dir/zendrix.INI" >"$dir/run.out" || { cat "$dir/run.out"; exit 1; }
read -r loads raced < <("$here/loads_checked.sh" "$dir/run.out")
if [ "$loads" -eq 0 ] || [ "$raced" -ne 0 ]; then
  echo "of $loads loads, $raced were taken for another run's save:"; cat "$dir/run.out"
  exit 1
fi
echo "$loads loads checked"
