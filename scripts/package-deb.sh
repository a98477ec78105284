#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the committed tree (what a clean checkout holds; changes not
# committed are left out) with dpkg-buildpackage and packaging/debian, as a build daemon builds
# it: the tests run in the build, unless --nocheck is given. Then checks it with lintian, which
# fails the run on an error. The .deb lands in build/package, or in the folder given; JOBS sets
# the build's parallel jobs (all processors when not set):
#   scripts/package-deb.sh [--nocheck] [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
options="parallel=${JOBS:-$(nproc)}"
if [ "${1:-}" = "--nocheck" ]; then
  options="nocheck $options"
  shift
fi
out=$(realpath -m "${1:-build/package}")
version=$(dpkg-parsechangelog -l packaging/debian/changelog -S Version)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree=$work/zendrix-$version
mkdir -p "$tree" "$out"
git archive --format=tar HEAD | tar -x -C "$tree"
cp -r packaging/debian "$tree/debian"
(cd "$tree" && DEB_BUILD_OPTIONS="$options" dpkg-buildpackage -us -uc -b >"$work/build.log" 2>&1) ||
  { tail -50 "$work/build.log"; exit 1; }
deb=$(ls "$work"/zendrix_"$version"_*.deb)
cp "$deb" "$out/"
lintian --fail-on error --info "$out/$(basename "$deb")"
echo "built $out/$(basename "$deb")"
