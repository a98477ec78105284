#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package twice, each in a folder of its own (scripts/package-deb.sh --nocheck),
# and fails unless the two are the same bytes: the package must not depend on where it was built.
# Where they differ, diffoscope (when installed) says how. JOBS as for package-deb.sh.
#   scripts/package-deb-twice.sh [OUT]   the two builds land in OUT/first and OUT/second
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-build/package-twice}")
rm -rf "$out/first" "$out/second"
for build in first second; do
  scripts/package-deb.sh --nocheck "$out/$build" >/dev/null
done
first=$(ls "$out"/first/*.deb)
second=$(ls "$out"/second/*.deb)
sha256sum "$first" "$second"
if ! cmp -s "$first" "$second"; then
  echo "two builds of the package differ"
  if command -v diffoscope >/dev/null; then diffoscope "$first" "$second" || true; fi
  exit 1
fi
echo "two builds in different folders gave the same package"
