#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The options a man page names are the ones the program's --help names: neither has one the other
# lacks. Only long options count; the Qt options the game passes on are named in both as examples.
set -euo pipefail
program=$1
page=$2
help_options=$("$program" --help | grep -o -- '--[a-z][a-z-]*' | sort -u)
page_options=$(sed 's/\\-/-/g; s/\\f[BIRP]//g' "$page" | grep -o -- '--[a-z][a-z-]*' | sort -u)
if [ "$help_options" != "$page_options" ]; then
  echo "--help names:"; echo "$help_options"
  echo "$page names:"; echo "$page_options"
  exit 1
fi
echo "$(basename "$page") and --help both name: $(echo $help_options)"
