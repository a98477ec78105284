#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Every screenshot the metainfo names is a picture of the repository's docs/, of the width and
# height the metainfo gives, and there is at least one.
set -euo pipefail
metainfo=$1
docs=$2
count=0
while read -r width height name; do
  file=$docs/$name
  [ -f "$file" ] || { echo "the metainfo names $name, which docs/ does not hold"; exit 1; }
  size=$(od -An -tu4 --endian=big -j16 -N8 "$file" | tr -s ' ')
  [ "$size" = " $width $height" ] || { echo "$name measures$size, the metainfo says $width $height"; exit 1; }
  count=$((count + 1))
done < <(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">.*/\([^/<]*\)</image>.*|\1 \2 \3|p' "$metainfo")
[ "$count" -gt 0 ] || { echo "the metainfo names no screenshot"; exit 1; }
echo "$count screenshots, each in docs/"
