#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogue in the sources holds exactly the texts the sources mark (its creation date aside).
# Usage: check_up_to_date.sh KEPT.pot EXTRACTED.pot [TARGET that writes it]
set -euo pipefail
kept=$1
extracted=$2
target=${3:-zendrix_pot}
if ! diff -u <(grep -v '^"POT-Creation-Date:' "$kept") <(grep -v '^"POT-Creation-Date:' "$extracted"); then
  echo "$kept is out of date: run cmake --build <build> --target $target and commit it"
  exit 1
fi
