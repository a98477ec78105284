#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's screenshots of the light and the dark look, following a light and a dark
# desktop (qt6ct's default and "darker" palettes with the Fusion style), on a virtual X display
# with openbox, and writes them small into docs/:
#   docs/screenshot-light.png  a stick selected from the keyboard and its target beside it
#   docs/screenshot-dark.png   a hint on the board (deals are dealt anew until a hint finds a move)
# Usage: scripts/readme-screenshots.sh BINDIR [DISPLAY]   (Xvfb, openbox, xdotool, ImageMagick and
# qt6ct: scripts/install-deps.sh installs them)
set -euo pipefail
bin=$(realpath "$1")
display=${2:-:$((200 + RANDOM % 500))}
docs=$(realpath "$(dirname "$0")/../docs")
size=1163x915  # the window at about one and a half times the layout's size
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
export DISPLAY=$display
Xvfb "$DISPLAY" -screen 0 1600x1000x24 >/dev/null 2>&1 &
pids+=($!)
sleep 1
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

for scheme in light dark; do
  mkdir -p "$work/$scheme/qt6ct"
  {
    echo "[Appearance]"
    echo "style=Fusion"
    if [ "$scheme" = dark ]; then
      echo "custom_palette=true"
      echo "color_scheme_path=/usr/share/qt6ct/colors/darker.conf"
    else
      echo "custom_palette=false"
    fi
  } >"$work/$scheme/qt6ct/qt6ct.conf"
done

# shoot SCHEME OUT KEY... : a new game on the desktop of SCHEME, the keys, the window into OUT.
shoot() {
  local scheme=$1 out=$2
  shift 2
  cp "$bin/zendrix.INI" "$work/zendrix.INI"
  sed -i "s/^Appearance=.*/Appearance=Desktop/; s/^\[Zendrix\]\r\?$/&\nWindowSize=$size/" "$work/zendrix.INI"
  XDG_CONFIG_HOME=$work/$scheme QT_QPA_PLATFORMTHEME=qt6ct "$bin/zendrix" --settings "$work/zendrix.INI" >/dev/null 2>&1 &
  local game=$!
  local window
  sleep 4  # the splash, whose title is the game's too, has gone
  window=$(xdotool search --sync --onlyvisible --name '^Zendrix' | head -1)
  xdotool windowactivate --sync "$window"
  sleep 1
  xdotool key ctrl+n
  sleep 1
  for key in "$@"; do
    xdotool key "$key"
    sleep 0.5
  done
  sleep 0.5
  import -window "$window" "$out"
  kill "$game"
  wait "$game" 2>/dev/null || true
}

small() { /usr/bin/convert "$1" -strip +dither -colors 32 -define png:compression-level=9 "PNG8:$2"; }

shoot light "$work/light.png" Tab Right
small "$work/light.png" "$docs/screenshot-light.png"
# The dark look's hint colour, #ffb454, shows only when the hint found a move.
for try in $(seq 1 20); do
  shoot dark "$work/dark.png" ctrl+h Return
  hint=$(/usr/bin/convert "$work/dark.png" -fill black +opaque "#ffb454" -fill white -opaque "#ffb454" -format "%[fx:mean>0.0003]" info:)
  [ "$hint" = 1 ] && break
done
[ "$hint" = 1 ] || { echo "no deal of 20 had a hint with a move"; exit 1; }
small "$work/dark.png" "$docs/screenshot-dark.png"
echo "wrote $docs/screenshot-light.png and $docs/screenshot-dark.png"
