#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures the window against its budgets, on a virtual X display with a window manager, with a
# bare Qt window with a menu bar as the yardstick:
#   - processor time of the start-up, all threads, from launch until the main window is on screen
#     and painted, against the bare window's (at most 1.3 times), and the game's share of it until
#     the splash is painted;
#   - processor use while idle with the shape parade running, and during the computer's
#     2.5-second display of a matched card (at most 2% of one core each);
#   - resident memory of the idle game against the bare window's (at most 1.2 times), and the
#     threads of each;
#   - time from launch to the splash on screen against the bare window's (at most 1.5 times);
#   - processor time of a resize step and of a 60 Hz drag during a game, against the bare
#     window's through the same steps (at most 1.3 times each), and the pixels a maximise paints
#     (at most twice the maximised window's area).
# The game's window starts at SCALE times the layout's size (default 1), on a virtual screen of 4K
# size, on display N (default: a free one picked at random): scripts/measure-ui.sh --display 74 3
# A budget missed fails the script. Needs Xvfb, openbox and xdotool (scripts/install-deps.sh).
set -euo pipefail
display_number=""
while [ $# -gt 0 ]; do
  case $1 in
    --display) display_number=${2:?--display needs a number}; shift 2 ;;
    *) break ;;
  esac
done
scale=${1:-1}
cd "$(dirname "$0")/.."

build=build/measure
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target zendrix bare_window wait_cpu window_resize >/dev/null
bin=$build/bin

work=$(mktemp -d)
settings=$work/zendrix.INI
cp "$bin/zendrix.INI" "$settings"
# The layout is 7752 x 5940 twips, 15 twips a pixel at 1x, under a menu bar of about 25 pixels.
window_size=$(awk -v s="$scale" 'BEGIN {printf "%dx%d", 7752 * s / 15 + 0.5, 5940 * s / 15 + 25.5}')
sed -i "s/^\[Zendrix\]\r\?$/&\nWindowSize=$window_size/" "$settings"

if [ -z "$display_number" ]; then
  display_number=$((200 + RANDOM % 500))
  while [ -e "/tmp/.X11-unix/X$display_number" ]; do display_number=$((display_number + 1)); done
elif [ -e "/tmp/.X11-unix/X$display_number" ]; then
  echo "display :$display_number is taken" >&2
  exit 2
fi
export DISPLAY=:$display_number
Xvfb "$DISPLAY" -screen 0 3840x2160x24 >/dev/null 2>&1 &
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

windows_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null || true; }

# Launches a program, waits until its first window is on screen, or with after_splash=yes the one
# that follows it, gives it a moment to paint, ends it and prints the milliseconds of processor
# time its threads used. The moment is short: the game's shape parade starts with its main window.
# The program is the only child of a shell of its own, so that the shell's `times` counts the
# program alone, to the millisecond.
startup_processor_ms() {
  local name=$1 after_splash=$2
  shift 2
  local pid runner_pid first="" user system
  coproc runner { "$@" >/dev/null 2>&1 & echo $!; wait; times; }
  runner_pid=$runner_PID
  read -r pid <&"${runner[0]}"
  until [ -n "$first" ]; do sleep 0.02; first=$(windows_named "$name"); done
  if [ "$after_splash" = yes ]; then
    until windows_named "$name" | grep -qvxF "$first"; do sleep 0.02; done
  fi
  sleep 0.1
  kill "$pid"
  read -r _ <&"${runner[0]}"  # the shell's own times, then its child's
  read -r user system <&"${runner[0]}"
  wait "$runner_pid" 2>/dev/null || true
  awk -v u="$user" -v s="$system" 'function ms(t, p) { split(t, p, "m"); return (p[1] * 60 + p[2]) * 1000 }
    BEGIN { printf "%d\n", ms(u) + ms(s) }'
}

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

cpu_runs=9
bare_cpu=() game_cpu=() splash_cpu=()
for _ in $(seq $cpu_runs); do
  bare_cpu+=("$(startup_processor_ms '^Bare window$' no "$bin/bare_window")")
  game_cpu+=("$(startup_processor_ms '^Zendrix$' yes "$bin/zendrix" --settings "$settings")")
  splash_cpu+=("$(startup_processor_ms '^Zendrix$' no "$bin/zendrix" --settings "$settings")")
done
bare_startup_ms=$(printf '%s\n' "${bare_cpu[@]}" | median)
game_startup_ms=$(printf '%s\n' "${game_cpu[@]}" | median)
splash_startup_ms=$(printf '%s\n' "${splash_cpu[@]}" | median)

"$bin/bare_window" >/dev/null 2>&1 &
bare_pid=$!
pids+=("$bare_pid")
"$bin/zendrix" --settings "$settings" >/dev/null 2>&1 &
game_pid=$!
pids+=("$game_pid")
sleep 5  # the splash has handed over; the shape parade runs
bare_kb=$(resident_kb "$bare_pid")
game_kb=$(resident_kb "$game_pid")
bare_threads=$(ls "/proc/$bare_pid/task" | wc -l)
game_threads=$(ls "/proc/$game_pid/task" | wc -l)
seconds=10
before=$(processor_ticks "$game_pid")
sleep $seconds
after=$(processor_ticks "$game_pid")
idle_percent=$(awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s=$seconds 'BEGIN {printf "%.2f", 100 * t / hz / s}')

wait_line=$("$bin/wait_cpu" "$settings" 2>/dev/null)
wait_percent=$(echo "$wait_line" | sed -n 's/.* \([0-9.]*\)% of one core/\1/p')

# Each run resizes the bare window, then the game's, through the same steps; each prints its
# microseconds a step, its microseconds a drag step, the pixels its maximise painted and the
# maximised window's area.
resize_runs=7
bare_step=() game_step=() bare_drag=() game_drag=() maximise_paintings=()
for _ in $(seq $resize_runs); do
  read -r step drag _ _ < <("$bin/window_resize" bare 2>/dev/null)
  bare_step+=("$step"); bare_drag+=("$drag")
  read -r step drag painted area < <("$bin/window_resize" game "$settings" 2>/dev/null)
  game_step+=("$step"); game_drag+=("$drag")
  maximise_paintings+=("$(awk -v p="$painted" -v a="$area" 'BEGIN {printf "%.2f", p / a}')")
done
bare_step_us=$(printf '%s\n' "${bare_step[@]}" | median)
game_step_us=$(printf '%s\n' "${game_step[@]}" | median)
bare_drag_us=$(printf '%s\n' "${bare_drag[@]}" | median)
game_drag_us=$(printf '%s\n' "${game_drag[@]}" | median)
paintings=$(printf '%s\n' "${maximise_paintings[@]}" | median)

# Each budget's verdict, by its measure's name; a budget missed fails the script.
declare -A verdict
missed=0
judge() {
  if awk -v v="$2" -v limit="$3" 'BEGIN {exit !(v <= limit)}'; then
    verdict[$1]=ok
  else
    verdict[$1]=OVER
    missed=$((missed + 1))
  fi
}
memory_ratio=$(awk -v a="$game_kb" -v b="$bare_kb" 'BEGIN {printf "%.2f", a / b}')
startup_ratio=$(awk -v a="$game_startup_ms" -v b="$bare_startup_ms" 'BEGIN {printf "%.2f", a / b}')
start_ratio=$(awk -v a="$splash_start" -v b="$bare_start" 'BEGIN {printf "%.2f", a / b}')
step_ratio=$(awk -v a="$game_step_us" -v b="$bare_step_us" 'BEGIN {printf "%.2f", a / b}')
drag_ratio=$(awk -v a="$game_drag_us" -v b="$bare_drag_us" 'BEGIN {printf "%.2f", a / b}')

judge startup "$startup_ratio" 1.3
judge idle "$idle_percent" 2
judge wait "$wait_percent" 2
judge memory "$memory_ratio" 1.2
judge start "$start_ratio" 1.5
judge step "$step_ratio" 1.3
judge drag "$drag_ratio" 1.3
judge maximise "$paintings" 2

printf 'the game'"'"'s window: %s pixels, %s times the layout\n' "$window_size" "$scale"
printf '%-58s %10s %8s\n' "measure" "value" "budget"
printf '%-58s %7s ms %8s\n' "processor, start-up of the bare window (median of $cpu_runs)" "$bare_startup_ms" ""
printf '%-58s %7s ms %8s %s\n' "processor, start-up of the game (ratio $startup_ratio)" "$game_startup_ms" "1.3x" "${verdict[startup]}"
printf '%-58s %7s ms %8s\n' "processor, the game's start-up until the splash is painted" "$splash_startup_ms" ""
printf '%-58s %9s%% %8s %s\n' "processor, idle with the shape parade" "$idle_percent" "2%" "${verdict[idle]}"
printf '%-58s %9s%% %8s %s\n' "processor, computer's 2.5-second matched-card display" "$wait_percent" "2%" "${verdict[wait]}"
printf '%-58s %7s KB %8s\n' "resident memory, bare Qt window with a menu bar" "$bare_kb" ""
printf '%-58s %7s KB %8s %s\n' "resident memory, idle game (ratio $memory_ratio)" "$game_kb" "1.2x" "${verdict[memory]}"
printf '%-58s %10s %8s\n' "threads, idle game (bare window: $bare_threads)" "$game_threads" ""
printf '%-58s %7s ms %8s\n' "launch to window on screen, bare window (median of $runs)" "$bare_start" ""
printf '%-58s %7s ms %8s %s\n' "launch to splash on screen, game (ratio $start_ratio)" "$splash_start" "1.5x" "${verdict[start]}"
printf '%-58s %7s us %8s\n' "processor, resize step of the bare window (median of $resize_runs)" "$bare_step_us" ""
printf '%-58s %7s us %8s %s\n' "processor, resize step of the game (ratio $step_ratio)" "$game_step_us" "1.3x" "${verdict[step]}"
printf '%-58s %7s us %8s\n' "processor, 60 Hz drag of the bare window, a step" "$bare_drag_us" ""
printf '%-58s %7s us %8s %s\n' "processor, 60 Hz drag of the game, a step (ratio $drag_ratio)" "$game_drag_us" "1.3x" "${verdict[drag]}"
printf '%-58s %10s %8s %s\n' "pixels a maximise paints, in maximised windows" "$paintings" "2" "${verdict[maximise]}"
if [ "$missed" -gt 0 ]; then
  echo "$missed budget(s) missed" >&2
  exit 1
fi
