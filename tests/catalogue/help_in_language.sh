#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# --help answers in the language the desktop asks for, whether or not the system has generated
# its locale: LOCPATH names the only folder of locales, the test's own or one that does not exist.
# Usage: help_in_language.sh PROGRAM LOCALES
set -uo pipefail
program=$1 locales=$2
failed=0
# glibc keeps the search path LOCPATH gives it and never frees it: the leak checker of a
# sanitized build is told so.
suppressions=$(mktemp)
trap 'rm -f "$suppressions"' EXIT
printf 'leak:__argz_add_sep\nleak:__argz_create_sep\n' >"$suppressions"
export LSAN_OPTIONS=suppressions=$suppressions
# LOCPATH, the variables, the usage line it begins with (French puts a no-break space before ":")
while IFS='|' read -r locpath variables usage; do
  out=$(eval env -u LC_ALL -u LC_MESSAGES -u LANG -u LANGUAGE LOCPATH="$locpath" "$variables" '"$program"' --help 2>&1)
  status=$?
  if [ $status -ne 0 ] || [[ $out != "$usage"* ]]; then
    echo "LOCPATH=$locpath $variables: exit status $status, said: ${out:0:120}"; failed=1
  fi
done <<CASES
/nonexistent|LANG=de_DE.UTF-8|Aufruf: zendrix [OPTION]...
/nonexistent|LANG=fr_FR.UTF-8|Utilisation : zendrix [OPTION]...
/nonexistent|LC_MESSAGES=de_DE.UTF-8 LANG=fr_FR.UTF-8|Aufruf: zendrix [OPTION]...
/nonexistent|LANG=de_DE.UTF-8 LANGUAGE=fr|Utilisation : zendrix [OPTION]...
/nonexistent|LANG=C.UTF-8|Usage: zendrix [OPTION]...
$locales|LANG=de_DE.UTF-8|Aufruf: zendrix [OPTION]...
$locales|LANG=fr_FR.UTF-8|Utilisation : zendrix [OPTION]...
$locales|LANG=fr_FR.UTF-8 LANGUAGE=de|Aufruf: zendrix [OPTION]...
CASES
exit $failed
