#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a language, or brings one up to date with the catalogue, and tells what is left to
# translate. The language is its files, which the build finds:
#   po/<language>.po                  the game's texts, made from po/zendrix.pot or merged with it
#   resources/zendrix.<language>.HLP  the help, first a copy of the English one to translate
#   po/man/<language>.po              the man pages' texts, with --man (merged whenever it exists)
# Then every file is checked as the tests check it. Exit status 0 when the language is finished,
# 1 while something is left to translate or a check fails, 2 for a wrong call.
#   po/add-language.sh [--man] LANGUAGE    (LANGUAGE as gettext names it: nl, pt_BR, sr@latin)
set -euo pipefail
usage() { echo "usage: po/add-language.sh [--man] LANGUAGE   (such as nl, pt_BR, sr@latin)" >&2; exit 2; }
man=no
if [ "${1:-}" = --man ]; then
  man=yes
  shift
fi
[ $# -eq 1 ] || usage
language=$1
[[ $language =~ ^[a-z]{2,3}(_[A-Z]{2})?(@[a-z]+)?$ ]] || usage
cd "$(dirname "$0")/.."

# A translation made or merged from its catalogue, keeping every translation it has (a message
# whose text changed is untranslated again, never guessed).
start_or_merge() {
  local po=$1 pot=$2
  if [ -f "$po" ]; then
    msgmerge --quiet --update --no-fuzzy-matching --backup=none "$po" "$pot"
    echo "$po: merged with $pot"
  else
    msginit --no-translator --locale="$language" --input="$pot" --output-file="$po" 2>/dev/null
    echo "$po: made from $pot"
  fi
}

start_or_merge "po/$language.po" po/zendrix.pot
if [ "$man" = yes ] || [ -f "po/man/$language.po" ]; then
  start_or_merge "po/man/$language.po" po/man/zendrix-man.pot
fi
help=resources/zendrix.$language.HLP
if [ ! -f "$help" ]; then
  # Its language as HTML names it: pt-BR for pt_BR.
  html_language=${language%%@*}
  sed "s/^<html>\$/<html lang=\"${html_language/_/-}\">/" resources/zendrix.HLP >"$help"
  echo "$help: copied from the English help; translate its texts, keeping its sections, links and pictures"
fi

# The checks the tests make of a finished language.
status=0
check() {
  local what=$1
  shift
  if "$@" >"$scratch" 2>&1; then
    echo "ok: $what"
  else
    echo "left: $what"
    sed -n "1,20s/^/  /p" "$scratch"
    status=1
  fi
}
scratch=$(mktemp)
trap 'rm -f "$scratch"' EXIT
check "po/$language.po is valid (msgfmt --check)" msgfmt --check --output-file=/dev/null "po/$language.po"
check "po/$language.po is complete" po/check_complete.sh "po/$language.po" po/zendrix.pot
if [ -f "po/man/$language.po" ]; then
  check "po/man/$language.po is valid (msgfmt --check)" msgfmt --check --output-file=/dev/null "po/man/$language.po"
  check "po/man/$language.po is complete" po/check_complete.sh "po/man/$language.po" po/man/zendrix-man.pot
fi
check "$help has the English help's sections, links and pictures" \
  tests/help/same_outline.sh resources/zendrix.HLP "$help"
if [ "$language" = fr ]; then
  check "French typography" po/check_french_typography.sh po/fr.po resources/zendrix.fr.HLP
fi
if [ $status -eq 0 ]; then
  echo "$language is finished: build, then run the tests (ctest -R '$language')"
else
  echo "$language is not finished: translate what is left, then run po/add-language.sh $language again"
fi
exit $status
