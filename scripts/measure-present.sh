#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The instructions of one publish of the screen, counted by callgrind over the present bench's
# cases: every call of Present, inclusive, over the number of calls. Fails when a publish that
# changes the clock or one stick costs more than the budget.
#   scripts/measure-present.sh [build dir]   (default build/release)
set -eu
build=${1:-build/release}
bench="$build/bin/zendrix-present-bench"
budget=1500
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
status=0
for case in NothingChanged ClockSecond OneStickMoved EverythingChanged; do
    valgrind --tool=callgrind --callgrind-out-file="$out/$case" "$bench" \
        --benchmark_filter="BM_Publish$case\$" --benchmark_min_time=0.01 >/dev/null 2>&1
    per=$(python3 - "$out/$case" <<'PY'
import re, sys
names, calls, cost, callee = {}, 0, 0, None
pending = False
for line in open(sys.argv[1]):
    m = re.match(r'(c?)fn=\((\d+)\)(?: (.*))?', line)
    if m:
        if m.group(3): names[m.group(2)] = m.group(3)
        if m.group(1): callee = names.get(m.group(2), '')
        continue
    m = re.match(r'calls=(\d+)', line)
    if m:
        pending = callee.startswith('zendrix::Present(')
        if pending: calls += int(m.group(1))
        continue
    if pending:
        cost += int(line.split()[1])
        pending = False
print(cost // calls if calls else 0)
PY
)
    echo "publish $case: $per instructions"
    case $case in
    ClockSecond|OneStickMoved) [ "$per" -le $budget ] || { echo "  over the budget of $budget"; status=1; } ;;
    esac
done
exit $status
