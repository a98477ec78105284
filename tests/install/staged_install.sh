#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging directory (DESTDIR), checks that every file is in its place
# and that none names the build or source folder, and starts the installed programs: they must
# find their data relative to themselves, and the game must give the user a copy of the shipped
# settings file, leaving the shipped file untouched.
set -euo pipefail
build=$(realpath "$1")
bindir=$2  # relative to the prefix: bin, or games as Debian installs games
folders=${3:-no-folders}  # keep-folders: a sanitized build, whose reports name its sources
source=$(realpath "$(dirname "$0")/../..")
stage=$(mktemp -d)
trap 'chmod -R u+w "$stage"; rm -rf "$stage"' EXIT

# Stripped, as distributions ship programs: the debugging data (and the compiler's folder in it)
# goes to a package of its own, built with the folders mapped away.
DESTDIR=$stage cmake --install "$build" --prefix /usr --strip >/dev/null

app=io.github.zendrix.zendrix
# Each language is its translation and its help, and where it has them its man pages' translation,
# in the sources: it is installed with every one of them.
languages=$(cd "$source/po" && ls -- *.po | sed 's/[.]po$//')
man_languages=$(cd "$source/po/man" && ls -- *.po | sed 's/[.]po$//')
installed=(usr/$bindir/zendrix usr/share/zendrix/zendrix.INI usr/share/zendrix/zendrix.HLP
           usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml
           usr/share/icons/hicolor/scalable/apps/$app.svg usr/share/icons/hicolor/symbolic/apps/$app-symbolic.svg
           usr/$bindir/zendrix-analyze usr/share/zendrix/help/dark/card.png usr/share/zendrix/help/light/card.png
           usr/share/man/man6/zendrix.6 usr/share/man/man6/zendrix-analyze.6 usr/share/zendrix/help/card.png)
for language in $languages; do
  installed+=(usr/share/zendrix/zendrix.$language.HLP usr/share/locale/$language/LC_MESSAGES/zendrix.mo)
done
for language in $man_languages; do
  installed+=(usr/share/man/$language/man6/zendrix.6 usr/share/man/$language/man6/zendrix-analyze.6)
done
for file in "${installed[@]}"; do
  [ -f "$stage/$file" ] || { echo "not installed: /$file"; exit 1; }
done
# Their names and descriptions in the desktop entry and the metainfo.
for language in $languages; do
  grep -q "^Comment\[$language\]=" "$stage/usr/share/applications/$app.desktop" ||
    { echo "the desktop entry has no comment in $language"; exit 1; }
  grep -q "<summary xml:lang=\"$language\">" "$stage/usr/share/metainfo/$app.metainfo.xml" ||
    { echo "the metainfo has no summary in $language"; exit 1; }
done

# The window's sound module, in the game's own folder of the libraries' folder.
find "$stage/usr/lib" -path '*/zendrix/zendrix-sounds.so' | grep -q . || { echo "not installed: the sound module"; exit 1; }
# Each size of the icon in the theme, at pixel ratios 1 and 2, its width and height from the PNG header.
for side in 16 24 32 48 64 128 256; do
  for ratio in 1 2; do
    folder=${side}x$side
    [ "$ratio" = 1 ] || folder=$folder@2
    file=usr/share/icons/hicolor/$folder/apps/$app.png
    [ -f "$stage/$file" ] || { echo "not installed: /$file"; exit 1; }
    pixels=$((side * ratio))
    bytes=$(printf ' %d %d %d %d' $((pixels >> 24 & 255)) $((pixels >> 16 & 255)) $((pixels >> 8 & 255)) $((pixels & 255)))
    size=$(od -An -tu1 -j16 -N8 "$stage/$file" | tr -s ' ')
    [ "$size" = "$bytes$bytes" ] || { echo "the $folder icon measures$size"; exit 1; }
  done
done

# The installed man pages are the translated ones.
grep -q '^\.SH BEZEICHNUNG' "$stage/usr/share/man/de/man6/zendrix.6" || { echo "the German man page is not German"; exit 1; }
grep -q '^\.SH NOM' "$stage/usr/share/man/fr/man6/zendrix.6" || { echo "the French man page is not French"; exit 1; }
for language in $man_languages; do
  for page in zendrix.6 zendrix-analyze.6; do
    ! cmp -s "$stage/usr/share/man/man6/$page" "$stage/usr/share/man/$language/man6/$page" ||
      { echo "the $language man page $page is the English one"; exit 1; }
  done
done

# An installed file that names the build or source folder would only work on the machine that
# built it, and makes two builds in different folders differ.
for folder in "$build" "$source"; do
  [ "$folders" = no-folders ] || break
  named=$(grep -rlaF "$folder" "$stage" || true)
  [ -z "$named" ] || { echo "installed files name the folder $folder:"; echo "$named"; exit 1; }
done

# The installed program finds its translations in the system's locale directory: each language
# answers --help in its own words, and these in the words they must.
english=$(LC_ALL=C.UTF-8 LANGUAGE= "$stage/usr/$bindir/zendrix" --help)
for language in $languages; do
  [ "$(LC_ALL=C.UTF-8 LANGUAGE=$language "$stage/usr/$bindir/zendrix" --help)" != "$english" ] ||
    { echo "the installed program answers --help in English under LANGUAGE=$language"; exit 1; }
done
for answer in "de:Aufruf: zendrix" "fr:Utilisation" "es:Uso: zendrix" "it:Uso: zendrix" "pt_BR:Uso: zendrix"; do
  LC_ALL=C.UTF-8 LANGUAGE=${answer%%:*} "$stage/usr/$bindir/zendrix" --help | grep -q "^${answer#*:}" ||
    { echo "the installed program does not answer --help in ${answer%%:*}"; exit 1; }
done

# The installed expert knows the shapes of the installed settings file.
cases=$source/tools/analyze/tests
"$stage/usr/$bindir/zendrix-analyze" --level expert <"$cases/positions.in" | cmp -s - "$cases/positions_expert.out" ||
  { echo "the installed zendrix-analyze --level expert does not answer as the expert"; exit 1; }

shipped=$stage/usr/share/zendrix/zendrix.INI
shipped_sum=$(sha256sum <"$shipped")
export XDG_CONFIG_HOME=$stage/home/.config
chmod -R a-w "$stage/usr"
"$stage/usr/$bindir/zendrix" --quit-after-startup || { echo "the installed program did not start cleanly"; exit 1; }

copy=$(find "$XDG_CONFIG_HOME" -name zendrix.INI)
[ -n "$copy" ] || { echo "no settings file was made in $XDG_CONFIG_HOME"; exit 1; }
[ "$(sha256sum <"$shipped")" = "$shipped_sum" ] || { echo "the shipped settings file was changed"; exit 1; }
echo "installed program started with its settings in $copy"
