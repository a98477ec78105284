#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# French texts use one apostrophe, the typographic one, and keep the blank before : ; ! ? from
# breaking a line. Usage: check_french_typography.sh fr.po FILE...  (the other files are read whole)
set -euo pipefail
po=$1
shift
status=0
report() {
  if [ -n "$2" ]; then
    echo "$1:"
    echo "$2"
    status=1
  fi
}
# The translated parts of the catalogue: msgstr lines and the lines that continue them.
translations=$(awk '/^msgstr/ { t = 1 } /^[^"]/ && !/^msgstr/ { t = 0 } t' "$po")
report "$po: a straight apostrophe" "$(grep -n "'" <<<"$translations" || true)"
report "$po: a breaking blank before : ; ! ?" "$(grep -n ' [:;!?]' <<<"$translations" || true)"
for file in "$@"; do
  report "$file: a straight apostrophe in French text" "$(grep -n "'" "$file" || true)"
done
exit $status
