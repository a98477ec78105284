#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A shipped translation is finished: every message of the catalogue is translated, none is fuzzy,
# obsolete or unknown to the catalogue. Usage: check_complete.sh LANGUAGE.po zendrix.pot
set -euo pipefail
po=$1
pot=$2
status=0
report() {
  local what=$1 found=$2
  if [ -n "$found" ]; then
    echo "$po: $what:"
    echo "$found"
    status=1
  fi
}
# msgattrib prints nothing but a header where it finds no such message; the header is dropped.
messages() { msgattrib "$@" "$po" | sed '1,/^$/d'; }
report "untranslated messages" "$(messages --untranslated --no-obsolete)"
report "fuzzy messages" "$(messages --only-fuzzy --no-obsolete)"
report "obsolete messages" "$(messages --only-obsolete)"
# Each message of the catalogue is in the translation, and each of the translation in the catalogue.
msgcmp --no-fuzzy-matching "$po" "$pot" || status=1
msgcmp --no-fuzzy-matching --use-fuzzy --use-untranslated "$pot" "$po" || status=1
exit $status
