#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building, running and testing Zendrix needs on Debian. Does nothing when all is there.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-multimedia-dev qt6-qpa-plugins libgl-dev librsvg2-bin
  gettext locales po4a groff-base libgtest-dev libgmock-dev libbenchmark-dev libsimpleini-dev
  clang libclang-rt-14-dev
  qt6-translations-l10n
  xvfb xauth openbox xdotool imagemagick qt6ct desktop-file-utils appstream
  at-spi2-core python3-pyatspi dbus-daemon
  dpkg-dev debhelper fakeroot lintian reuse debootstrap
  valgrind
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
