#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogue in the sources holds exactly the texts the sources mark (its creation date aside).
set -euo pipefail
kept=$1
extracted=$2
if ! diff -u <(grep -v '^"POT-Creation-Date:' "$kept") <(grep -v '^"POT-Creation-Date:' "$extracted"); then
  echo "po/zendrix.pot is out of date: run cmake --build <build> --target zendrix_pot and commit it"
  exit 1
fi
