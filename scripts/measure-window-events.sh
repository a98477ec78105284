#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The window's instructions per event and per idle tick on the offscreen platform, counted by
# callgrind (repeatable, unlike processor time): parade ticks before the first deal, play-clock
# ticks and stick-move keys (Tab and Escape in turn) during a game, keys that change nothing,
# resize steps of a drag of the window's corner, a repaint of the whole still board and one frame
# of the figure's quarter turn. QT_SCALE_FACTOR=3 measures them at pixel ratio 3.
#   scripts/measure-window-events.sh [COUNT] [BUILD-DIR]
set -euo pipefail
count=${1:-200}
build=${2:-build/release}
cd "$(dirname "$0")/.."
cmake --build "$build" --target window_events >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$work/out" \
  "$build/bin/window_events" "$build/bin/zendrix.INI" "$count" >/dev/null 2>&1
for dump in "$work"/out.*; do
  phase=$(sed -n 's/^desc: Trigger: Client Request: //p' "$dump")
  instructions=$(sed -n 's/^summary: //p' "$dump")
  awk -v p="$phase" -v i="$instructions" -v n="$count" 'BEGIN {printf "%-12s %12d instructions each\n", p, i / n}'
done
