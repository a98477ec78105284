#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# po/add-language.sh on a scratch copy of the sources' languages: a new language gets its files,
# valid and holding every message, and is not finished until each is translated; a finished
# language is left as it was; a name that is no language is refused.
# Usage: add_language.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/tests"
cp -r "$source_dir/po" "$source_dir/resources" "$scratch"
cp -r "$source_dir/tests/help" "$scratch/tests"
cd "$scratch"
# The new languages of the test are ones the copy does not have, whichever the game ships.
rm -f po/nl.po po/man/nl.po resources/zendrix.nl.HLP po/pt_PT.po resources/zendrix.pt_PT.HLP
failed=0
fail() { echo "$*"; failed=1; }

po/add-language.sh --man nl >out.txt
status=$?
[ $status -eq 1 ] || fail "a new language, untranslated, gave exit status $status"
grep -q '^left: po/nl.po is complete' out.txt || fail "the untranslated messages were not told: $(cat out.txt)"
for file in po/nl.po po/man/nl.po resources/zendrix.nl.HLP; do
  [ -s "$file" ] || fail "not made: $file"
done
grep -q '^<html lang="nl">$' resources/zendrix.nl.HLP || fail "the help's copy does not name its language"
grep -q '^"Language: nl\\n"$' po/nl.po || fail "po/nl.po does not name its language"
msgfmt --check --output-file=/dev/null po/nl.po || fail "po/nl.po is not valid"
msgcmp --use-untranslated po/nl.po po/zendrix.pot || fail "po/nl.po lacks messages of the catalogue"
msgcmp --use-untranslated po/man/nl.po po/man/zendrix-man.pot || fail "po/man/nl.po lacks messages of the man pages"

# Translated (here each text as itself), the language is finished.
msgen --output-file=po/nl.po po/nl.po
msgen --output-file=po/man/nl.po po/man/nl.po
po/add-language.sh nl >out.txt || fail "a translated language is not finished: $(cat out.txt)"

# A message of the catalogue changed: the merge leaves it untranslated, and the language unfinished.
sed -i 's/^msgid "Good work!"$/msgid "Well done!"/' po/zendrix.pot
po/add-language.sh nl >out.txt && fail "a language lacking a changed text counts as finished"
grep -q '^msgid "Well done!"$' po/nl.po || fail "the changed text was not merged into po/nl.po"
cp "$source_dir/po/zendrix.pot" po/zendrix.pot

# A finished language stays as it is, byte for byte.
po/add-language.sh de >out.txt || fail "German is not finished: $(cat out.txt)"
for file in po/de.po po/man/de.po resources/zendrix.de.HLP; do
  cmp -s "$file" "$source_dir/$file" || fail "$file was changed"
done

# The help of a language with a region names it as HTML does.
po/add-language.sh pt_PT >/dev/null
grep -q '^<html lang="pt-PT">$' resources/zendrix.pt_PT.HLP || fail "the help of pt_PT does not name pt-PT"

for wrong in ../de de/x DE "" "de fr"; do
  po/add-language.sh "$wrong" >/dev/null 2>&1
  status=$?
  [ $status -eq 2 ] || fail "the language \"$wrong\" gave exit status $status, not 2"
done
[ ! -e po/..de.po ] || fail "a path was taken for a language"
exit $failed
