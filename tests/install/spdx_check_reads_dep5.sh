#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# scripts/add-spdx.sh --check takes what .reuse/dep5 names from the file itself: in a small
# repository, a data file its Files patterns name (on a continuation line, and with "*" across a
# folder) passes, and the same kind of file outside them fails the check.
set -euo pipefail
script=$(realpath "$1")
repo=$(mktemp -d)
trap 'rm -rf "$repo"' EXIT
cd "$repo"
git init -q
mkdir -p scripts .reuse data/deep other
cp "$script" scripts/add-spdx.sh
cat >.reuse/dep5 <<'DEP5'
Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: Example

Files: notes.txt
 data/*.bin
Copyright: 2026 The Zendrix developers
License: GPL-3.0-or-later
DEP5
echo data >notes.txt
echo data >data/deep/a.bin
git add -A
scripts/add-spdx.sh --check >/dev/null || { echo "the files .reuse/dep5 names were refused"; exit 1; }

echo data >other/b.bin
git add -A
if answer=$(scripts/add-spdx.sh --check); then
  echo "a file .reuse/dep5 does not name passed the check"
  exit 1
fi
[[ $answer == *"no rule for other/b.bin"* ]] || { echo "the check said: $answer"; exit 1; }
[[ $answer != *data/deep/a.bin* ]] || { echo "the check named a covered file: $answer"; exit 1; }
