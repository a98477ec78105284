#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Zendrix and runs every test: once in a plain build and once
# more under AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails the run;
# between the two, every reader of outside input is fuzzed for a bounded time, and the Debian
# package is built with its tests and checked by lintian, built twice more in two folders to
# show the same bytes, and once more as a build daemon builds it, in a new chroot (about
# fifteen minutes in all).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=abort_on_error=1:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release -j "$jobs"
ctest --test-dir build/release --output-on-failure -j "$jobs"

scripts/fuzz.sh 30

scripts/package-deb.sh build/package
# The package may not depend on its build folder, and builds where a build daemon builds it.
scripts/package-deb-twice.sh build/package-twice
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" scripts/package-deb-clean.sh build/package-clean

cmake -S . -B build/sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZENDRIX_SANITIZE=ON -DZENDRIX_BUILD_BENCH=OFF
cmake --build build/sanitize -j "$jobs"
# The window is played at random for a minute here, a few seconds in the plain run.
ZENDRIX_RANDOM_PLAY_SECONDS=60 ctest --test-dir build/sanitize --output-on-failure -j "$jobs"
