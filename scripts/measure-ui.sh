#!/usr/bin/env bash
# Measures the window against its budgets, on a virtual X display with a window manager:
#   - processor use while idle with the shape parade running, and during the computer's
#     2.5-second display of a matched card (at most 2% of one core each);
#   - resident memory of the idle game against a bare Qt window with a menu bar (at most 1.3 times);
#   - time from launch to the splash on screen against the bare window's (at most 1.5 times).
# Needs Xvfb, openbox and xdotool (scripts/install-deps.sh installs them).
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/measure
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target zendrix bare_window wait_cpu >/dev/null
bin=$build/bin

work=$(mktemp -d)
settings=$work/zendrix.INI
cp "$bin/zendrix.INI" "$settings"

display_number=$((200 + RANDOM % 500))
while [ -e "/tmp/.X11-unix/X$display_number" ]; do display_number=$((display_number + 1)); done
export DISPLAY=:$display_number
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 &
xvfb_pid=$!
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

ticks_per_second=$(getconf CLK_TCK)
processor_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
resident_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }

# Launches a program and prints the milliseconds until a window of that name is on screen, and its pid.
time_to_window() {
  local name=$1
  shift
  local start end pid
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1 &
  pid=$!
  until xdotool search --onlyvisible --name "$name" >/dev/null 2>&1; do :; done
  end=$(date +%s%N)
  echo "$(((end - start) / 1000000)) $pid"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

runs=5
bare_times=() game_times=()
for _ in $(seq $runs); do
  read -r ms pid < <(time_to_window '^Bare window$' "$bin/bare_window")
  bare_times+=("$ms"); kill "$pid"; wait "$pid" 2>/dev/null || true
  read -r ms pid < <(time_to_window '^Zendrix$' "$bin/zendrix" --settings "$settings")
  game_times+=("$ms"); kill "$pid"; wait "$pid" 2>/dev/null || true
done
bare_start=$(printf '%s\n' "${bare_times[@]}" | median)
splash_start=$(printf '%s\n' "${game_times[@]}" | median)

"$bin/bare_window" >/dev/null 2>&1 &
bare_pid=$!
pids+=("$bare_pid")
"$bin/zendrix" --settings "$settings" >/dev/null 2>&1 &
game_pid=$!
pids+=("$game_pid")
sleep 5  # the splash has handed over; the shape parade runs
bare_kb=$(resident_kb "$bare_pid")
game_kb=$(resident_kb "$game_pid")
seconds=10
before=$(processor_ticks "$game_pid")
sleep $seconds
after=$(processor_ticks "$game_pid")
idle_percent=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s=$seconds 'BEGIN {printf "%.2f", 100 * t / hz / s}')

wait_line=$("$bin/wait_cpu" "$settings" 2>/dev/null)
wait_percent=$(echo "$wait_line" | sed -n 's/.* \([0-9.]*\)% of one core/\1/p')

verdict() { awk -v v="$1" -v limit="$2" 'BEGIN {print (v <= limit) ? "ok" : "OVER"}'; }
memory_ratio=$(awk -v a="$game_kb" -v b="$bare_kb" 'BEGIN {printf "%.2f", a / b}')
start_ratio=$(awk -v a="$splash_start" -v b="$bare_start" 'BEGIN {printf "%.2f", a / b}')

printf '%-52s %10s %8s\n' "measure" "value" "budget"
printf '%-52s %9s%% %8s %s\n' "processor, idle with the shape parade" "$idle_percent" "2%" "$(verdict "$idle_percent" 2)"
printf '%-52s %9s%% %8s %s\n' "processor, computer's 2.5-second matched-card display" "$wait_percent" "2%" "$(verdict "$wait_percent" 2)"
printf '%-52s %7s KB %8s\n' "resident memory, bare Qt window with a menu bar" "$bare_kb" ""
printf '%-52s %7s KB %8s %s\n' "resident memory, idle game (ratio $memory_ratio)" "$game_kb" "1.3x" "$(verdict "$memory_ratio" 1.3)"
printf '%-52s %7s ms %8s\n' "launch to window on screen, bare window (median of $runs)" "$bare_start" ""
printf '%-52s %7s ms %8s %s\n' "launch to splash on screen, game (ratio $start_ratio)" "$splash_start" "1.5x" "$(verdict "$start_ratio" 1.5)"
