#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs `zendrix --check-settings` on each fixture NAME.ini here, without any display, and compares
# what it prints and its exit status with NAME.expected.
set -uo pipefail
program=$1
here=$(dirname "$0")
failed=0
for fixture in "$here"/*.ini; do
  expected=${fixture%.ini}.expected
  actual=$(cd "$here" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
    "$program" --check-settings "$(basename "$fixture")"; echo "exit status $?")
  if ! diff -u "$expected" - <<<"$actual"; then
    echo "$(basename "$fixture"): the check printed otherwise"
    failed=1
  fi
done
exit "$failed"
