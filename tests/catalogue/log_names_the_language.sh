#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The log names the language the texts are in, not only the locale asked for: a language the game
# has no catalogue for leaves them English. Usage: log_names_the_language.sh PROGRAM SETTINGS_FILE
set -uo pipefail
program=$1 settings=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
# The variables, then what the log says the texts are.
while IFS='|' read -r variables texts; do
  cp "$settings" "$scratch/zendrix.INI"
  out=$(eval env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE LOCPATH=/nonexistent QT_QPA_PLATFORM=offscreen \
    QT_LOGGING_RULES=zendrix.ui.debug=true "$variables" '"$program"' --settings "$scratch/zendrix.INI" \
    --quit-after-startup 2>&1 | grep "^zendrix.ui: language: the system's locale")
  [[ $out == *"; the texts are $texts" ]] || { echo "$variables: the log said: $out"; failed=1; }
done <<CASES
LC_ALL=C.UTF-8 LANGUAGE=de|German (de), Qt's own too
LANG=fr_FR.UTF-8|French (fr), Qt's own too
LANG=de_AT.UTF-8 LANGUAGE=xx:fr|French (fr), Qt's own too
LC_ALL=C.UTF-8|English
LANG=xx_YY.UTF-8|English
CASES
exit $failed
