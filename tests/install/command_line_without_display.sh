#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# --help and --version answer where there is no display (Qt's X11 platform with no DISPLAY would
# end the program before it read its options), and an unknown option is refused with status 2,
# echoed without its control bytes; a --settings that names no file is refused too.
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
for empty in "--settings=" "--settings ''"; do
  refusal=$(eval run "$empty" 2>&1 >/dev/null); expect 2 $? "$empty"
  [[ $refusal == "zendrix: the option '--settings' needs a value"* ]] || { echo "$empty said: $refusal"; failed=1; }
done
refusal=$(run $'--a\e]0;owned\a\e[2J' 2>&1 >/dev/null); expect 2 $? "an option with control bytes"
[[ $refusal == "zendrix: unknown option '--a\x1b]0;owned\x07\x1b[2J'"* ]] ||
  { echo "an option with control bytes said: $(printf %q "$refusal")"; failed=1; }
exit $failed
