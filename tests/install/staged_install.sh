#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a staging directory (DESTDIR), checks that every file is in its place,
# and starts the installed program: it must find its data relative to itself and give the user
# a copy of the shipped settings file, leaving the shipped file untouched.
set -euo pipefail
build=$1
stage=$(mktemp -d)
trap 'chmod -R u+w "$stage"; rm -rf "$stage"' EXIT

DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null

app=io.github.zendrix.zendrix
for file in usr/bin/zendrix usr/share/zendrix/zendrix.INI usr/share/zendrix/zendrix.HLP \
            usr/share/applications/$app.desktop usr/share/metainfo/$app.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/$app.svg usr/bin/zendrix-analyze \
            usr/share/man/man6/zendrix.6 usr/share/man/man6/zendrix-analyze.6 usr/share/zendrix/help/card.png \
            usr/share/man/de/man6/zendrix.6 usr/share/man/de/man6/zendrix-analyze.6 \
            usr/share/man/fr/man6/zendrix.6 usr/share/man/fr/man6/zendrix-analyze.6 \
            usr/share/zendrix/zendrix.de.HLP usr/share/zendrix/zendrix.fr.HLP usr/share/zendrix/zendrix.it.HLP \
            usr/share/zendrix/zendrix.pt_BR.HLP usr/share/zendrix/locale/pt_BR/LC_MESSAGES/zendrix.mo \
            usr/share/zendrix/locale/de/LC_MESSAGES/zendrix.mo usr/share/zendrix/locale/fr/LC_MESSAGES/zendrix.mo \
            usr/share/zendrix/locale/it/LC_MESSAGES/zendrix.mo usr/share/zendrix/zendrix.es.HLP \
            usr/share/zendrix/locale/es/LC_MESSAGES/zendrix.mo; do
  [ -f "$stage/$file" ] || { echo "not installed: /$file"; exit 1; }
done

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

# The installed program finds its translations beside its data.
for answer in "de:Aufruf: zendrix" "fr:Utilisation" "es:Uso: zendrix" "it:Uso: zendrix" "pt_BR:Uso: zendrix"; do
  LC_ALL=C.UTF-8 LANGUAGE=${answer%%:*} "$stage/usr/bin/zendrix" --help | grep -q "^${answer#*:}" ||
    { echo "the installed program does not answer --help in ${answer%%:*}"; exit 1; }
done

shipped=$stage/usr/share/zendrix/zendrix.INI
shipped_sum=$(sha256sum <"$shipped")
export XDG_CONFIG_HOME=$stage/home/.config
chmod -R a-w "$stage/usr"
"$stage/usr/bin/zendrix" --quit-after-startup || { echo "the installed program did not start cleanly"; exit 1; }

copy=$(find "$XDG_CONFIG_HOME" -name zendrix.INI)
[ -n "$copy" ] || { echo "no settings file was made in $XDG_CONFIG_HOME"; exit 1; }
[ "$(sha256sum <"$shipped")" = "$shipped_sum" ] || { echo "the shipped settings file was changed"; exit 1; }
echo "installed program started with its settings in $copy"
