#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang under AddressSanitizer and UndefinedBehaviorSanitizer and runs
# them side by side for a bounded time each (seconds, default 30). New inputs go to
# build/fuzz/corpus, beside the committed seeds in fuzz/corpus; a crash, a leak or a hang leaves
# its input in build/fuzz/artifacts and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
build=build/fuzz

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DZENDRIX_BUILD_FUZZ=ON -DZENDRIX_BUILD_UI=OFF -DZENDRIX_BUILD_BENCH=OFF -DBUILD_TESTING=OFF >/dev/null
targets=()
for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
cmake --build "$build" -j "$(nproc)" --target "${targets[@]/#/fuzz_}"

export ASAN_OPTIONS=abort_on_error=1:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/artifacts"
pids=()
for target in "${targets[@]}"; do
  mkdir -p "$build/corpus/$target"
  "$build/bin/fuzz_$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$build/artifacts/$target-" "$build/corpus/$target" "fuzz/corpus/$target" \
    >"$build/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/$target.log")
    echo "fuzz_$target: $runs runs in $seconds s, clean"
  else
    tail -n 40 "$build/$target.log"
    echo "fuzz_$target FAILED: see $build/$target.log and $build/artifacts/"
    failed=1
  fi
done
exit "$failed"
