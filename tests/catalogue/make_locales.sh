#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the UTF-8 locales the language tests choose through LOCPATH, from the sources of Debian's
# `locales` package (scripts/install-deps.sh), so that no test depends on the locales a system
# happens to have generated. A locale made before is kept.
#   make_locales.sh DIR LOCALE...   (LOCALE as de_DE)
set -euo pipefail
dir=$1
shift
mkdir -p "$dir"
for locale in "$@"; do
  [ -f "$dir/$locale.UTF-8/LC_TIME" ] && continue
  # localedef warns about some locales' sources and still makes them.
  localedef -i "$locale" -f UTF-8 "$dir/$locale.UTF-8" || true
  if [ ! -f "$dir/$locale.UTF-8/LC_TIME" ]; then
    echo "the locale $locale.UTF-8 could not be made (is the package locales installed?)" >&2
    exit 1
  fi
done
