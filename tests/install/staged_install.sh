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
for file in usr/$bindir/zendrix usr/share/zendrix/zendrix.INI usr/share/zendrix/zendrix.HLP \
            usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$app.svg usr/$bindir/zendrix-analyze \
            usr/share/man/man6/zendrix.6 usr/share/man/man6/zendrix-analyze.6 usr/share/zendrix/help/card.png \
            usr/share/man/de/man6/zendrix.6 usr/share/man/de/man6/zendrix-analyze.6 \
            usr/share/man/fr/man6/zendrix.6 usr/share/man/fr/man6/zendrix-analyze.6 \
            usr/share/zendrix/zendrix.de.HLP usr/share/zendrix/zendrix.fr.HLP usr/share/zendrix/zendrix.es.HLP \
            usr/share/zendrix/zendrix.it.HLP usr/share/zendrix/zendrix.pt_BR.HLP \
            usr/share/locale/de/LC_MESSAGES/zendrix.mo usr/share/locale/fr/LC_MESSAGES/zendrix.mo \
            usr/share/locale/es/LC_MESSAGES/zendrix.mo usr/share/locale/it/LC_MESSAGES/zendrix.mo \
            usr/share/locale/pt_BR/LC_MESSAGES/zendrix.mo; do
  [ -f "$stage/$file" ] || { echo "not installed: /$file"; exit 1; }
done

# The window's sound module, in the game's own folder of the libraries' folder.
find "$stage/usr/lib" -path '*/zendrix/zendrix-sounds.so' | grep -q . || { echo "not installed: the sound module"; exit 1; }
# Each size of the icon in the theme, its width and height from the PNG header.
for side in 16 24 32 48 64 128; do
  file=usr/share/icons/hicolor/${side}x$side/apps/$app.png
  [ -f "$stage/$file" ] || { echo "not installed: /$file"; exit 1; }
  size=$(od -An -tu1 -j16 -N8 "$stage/$file" | tr -s ' ')
  [ "$size" = " 0 0 0 $side 0 0 0 $side" ] || { echo "the ${side}x$side icon measures$size"; exit 1; }
done

# The installed man pages are the translated ones.
grep -q '^\.SH BEZEICHNUNG' "$stage/usr/share/man/de/man6/zendrix.6" || { echo "the German man page is not German"; exit 1; }
grep -q '^\.SH NOM' "$stage/usr/share/man/fr/man6/zendrix.6" || { echo "the French man page is not French"; exit 1; }

# An installed file that names the build or source folder would only work on the machine that
# built it, and makes two builds in different folders differ.
for folder in "$build" "$source"; do
  [ "$folders" = no-folders ] || break
  named=$(grep -rlaF "$folder" "$stage" || true)
  [ -z "$named" ] || { echo "installed files name the folder $folder:"; echo "$named"; exit 1; }
done

# The installed program finds its translations in the system's locale directory.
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
