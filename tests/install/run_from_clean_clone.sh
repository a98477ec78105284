#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The README's run command on a clean clone of the repository builds everything the game reads:
# it then answers --version, its help's pictures and its catalogues are there, and under
# LANGUAGE=de it answers in German. Usage: run_from_clean_clone.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
git clone --quiet --no-hardlinks "$source_dir" "$scratch/zendrix"
cd "$scratch/zendrix"
# A build from nothing, sped up by the compiler cache where there is one: paths inside the clone
# count relative to it, so that one run's objects serve the next.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CMAKE_C_COMPILER_LAUNCHER=ccache
  export CCACHE_BASEDIR="$scratch/zendrix" CCACHE_NOHASHDIR=1
fi
command=$(sed -n 's/^    \(scripts\/run\.sh\)$/\1/p' README.md)
[ "$command" = scripts/run.sh ] || { echo "the README names no run command"; exit 1; }

version=$("$command" --version 2>/dev/null | tail -n 1)
echo "$version" | grep -q '^zendrix ' || { echo "no version: $version"; exit 1; }

bin=build/release/bin
failed=0
files=(zendrix.INI zendrix.HLP help/figure.png help/move.png help/card.png help/computer-move.png help/hint.png)
# Each language of the clone, po/<language>.po, with its help and its catalogue.
for po in po/*.po; do
  language=$(basename "$po" .po)
  files+=("zendrix.$language.HLP" "locale/$language/LC_MESSAGES/zendrix.mo")
done
for file in "${files[@]}"; do
  [ -s "$bin/$file" ] || { echo "missing after the run command: $bin/$file"; failed=1; }
done
english=$(LC_ALL=C.UTF-8 LANGUAGE= "$bin/zendrix" --help)
german=$(LC_ALL=C.UTF-8 LANGUAGE=de "$bin/zendrix" --help)
[ "$english" != "$german" ] || { echo "LANGUAGE=de answers in English"; failed=1; }
exit "$failed"
