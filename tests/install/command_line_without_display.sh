#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# --help and --version answer where there is no display (Qt's X11 platform with no DISPLAY would
# end the program before it read its options), and an unknown option is refused with status 2.
set -uo pipefail
program=$1
run() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" "$@"; }
failed=0
expect() {
  local want=$1 got=$2 what=$3
  [ "$got" = "$want" ] || { echo "$what: exit status $got, expected $want"; failed=1; }
}
help=$(run --help); expect 0 $? "--help"
[[ $help == Usage:* ]] || { echo "--help printed: $help"; failed=1; }
version=$(run --version); expect 0 $? "--version"
[ "$version" = "zendrix 2.0a" ] || { echo "--version printed: $version"; failed=1; }
refusal=$(run --frobnicate 2>&1 >/dev/null); expect 2 $? "--frobnicate"
[[ $refusal == "zendrix: unknown option '--frobnicate'"* ]] || { echo "--frobnicate said: $refusal"; failed=1; }
exit $failed
