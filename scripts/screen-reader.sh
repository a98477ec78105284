#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a screen reader meets it, over AT-SPI on a virtual X display with a window manager:
# the accessible tree is read after a deal and checked (scripts/screen_reader.py). With --whole-game
# a whole game is then played from the tree's words alone, the keys sent by xdotool, and every
# announcement is printed as a reader would speak it.
#   scripts/screen-reader.sh BUILD_BIN_DIR [--display :N] [--whole-game] [--verbose] [--orca ORCA_LOG]
# The virtual display is :N where given (it must be free), else the first free one from a random
# number. Exits 77 (a skipped test) where Xvfb, openbox, xdotool, dbus-run-session or
# python3-pyatspi is missing; scripts/install-deps.sh installs them. With --orca, a missing Orca or
# speech that cannot start fails with a message that says so.
set -euo pipefail
bin=$(cd "${1:?the bin directory of a build}" && pwd)
shift
display_number=""
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --display)
      [[ "${2:-}" =~ ^:?[0-9]+$ ]] || { echo "FAIL: --display takes a display such as :18, not '${2:-}'"; exit 2; }
      display_number=${2#:}
      shift 2;;
    *) args+=("$1"); shift;;
  esac
done
here=$(cd "$(dirname "$0")" && pwd)
python=/usr/bin/python3
for tool in Xvfb openbox xdotool dbus-run-session "$python"; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is missing"; exit 77; }
done
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: python3-pyatspi is missing"; exit 77; }

work=$(mktemp -d)
cp "$bin/zendrix.INI" "$work/zendrix.INI"
if [ -z "$display_number" ]; then
  display_number=$((200 + RANDOM % 500))
  while [ -e "/tmp/.X11-unix/X$display_number" ]; do display_number=$((display_number + 1)); done
elif [ -e "/tmp/.X11-unix/X$display_number" ] || [ -e "/tmp/.X$display_number-lock" ]; then
  echo "FAIL: the display :$display_number is taken; name a free one"
  exit 1
fi
export DISPLAY=:$display_number
Xvfb "$DISPLAY" -screen 0 1600x1200x24 >/dev/null 2>&1 &
xvfb_pid=$!
openbox_pid=""
cleanup() {
  [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "FAIL: Xvfb did not start on $DISPLAY"; exit 1; }
openbox >/dev/null 2>&1 &
openbox_pid=$!

export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LANGUAGE=en LC_ALL=C.UTF-8
dbus-run-session -- "$python" "$here/screen_reader.py" "$bin/zendrix" "$work/zendrix.INI" "${args[@]}"
