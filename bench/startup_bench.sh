#!/usr/bin/env bash
# Start-up and memory of the player program, from a Release build with benchmarks
# (cmake -DCMAKE_BUILD_TYPE=Release -DDUO_BUILD_TESTS=OFF -DDUO_BUILD_BENCH=ON):
#   1. window: process start to the first presented frame (the wall clock of the program's "First frame
#      presented" line), alternating with whole runs of bench/bare_sdl (SDL's video, a window, its
#      renderer, one present, quit) under one X server;
#   2. headless: the same figure;
#   3. peak resident memory of a headless run of the gallery scene.
# Usage: bench/startup_bench.sh [BUILD_DIR] [RUNS]     (default: build/release 20)
# Without a display it starts itself again under xvfb-run (Debian package xvfb).
set -euo pipefail

build=$(realpath "${1:-build/release}")
runs=${2:-20}
game="$build/duo-arcade"
bare="$build/bench/bare_sdl"
for program in "$game" "$bare"; do
  [ -x "$program" ] || { echo "missing $program: build $build with -DDUO_BUILD_BENCH=ON" >&2; exit 1; }
done
if [ -z "${DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "no display and no xvfb-run (apt-get install xvfb)" >&2; exit 1; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$build" "$runs"
fi

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

# Milliseconds from starting the command to its "First frame presented" line's wall clock.
first_frame_ms() {
  local start wall
  start=$(date +%s%N)
  wall=$("$@" 2>&1 | sed -n 's/.*First frame presented .*wall clock \([0-9.]*\) s.*/\1/p')
  awk -v w="$wall" -v s="$start" 'BEGIN { printf "%.1f\n", w * 1000 - s / 1000000 }'
}

# Wall-clock milliseconds of one run of the command.
run_ms() {
  local start end
  start=$(date +%s%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s%N)
  echo $(( (end - start) / 1000000 ))
}

# "median mean" of the numbers on standard input.
stats() {
  sort -n | awk '{ v[NR] = $1; sum += $1 } END {
    median = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
    printf "median %.1f ms, mean %.1f ms over %d runs\n", median, sum / NR, NR }'
}

# Warm the caches once for each, so the first measured run is not the only cold one.
run_ms "$bare" >/dev/null
run_ms "$game" --seconds 0 --data-dir "$data" >/dev/null

bare_times=() game_times=() game_runs=()
for _ in $(seq "$runs"); do
  bare_times+=("$(run_ms "$bare")")
  game_times+=("$(first_frame_ms "$game" --seconds 0 --data-dir "$data")")
  game_runs+=("$(run_ms "$game" --seconds 0 --data-dir "$data")")
done
echo "window, bare SDL, whole run:            $(printf '%s\n' "${bare_times[@]}" | stats)"
echo "window, duo-arcade, to its first frame: $(printf '%s\n' "${game_times[@]}" | stats)"
echo "window, duo-arcade, whole run:          $(printf '%s\n' "${game_runs[@]}" | stats)"
bare_median=$(printf '%s\n' "${bare_times[@]}" | stats | awk '{ print $2 }')
game_median=$(printf '%s\n' "${game_times[@]}" | stats | awk '{ print $2 }')
awk -v g="$game_median" -v b="$bare_median" \
  'BEGIN { printf "window ratio, first frame / bare SDL (medians): %.2f (goal: at most 1.5)\n", g / b }'

headless_times=() headless_runs=()
for _ in $(seq "$runs"); do
  headless_times+=("$(first_frame_ms "$game" --headless --seconds 0 --data-dir "$data")")
  headless_runs+=("$(run_ms "$game" --headless --seconds 0 --data-dir "$data")")
done
echo "headless, to its first frame: $(printf '%s\n' "${headless_times[@]}" | stats) (goal: at most 300 ms)"
echo "headless, whole run:          $(printf '%s\n' "${headless_runs[@]}" | stats)"

peak_kb=$(/usr/bin/time -v "$game" --headless --scene Scenes/Gallery --seconds 20 --data-dir "$data" 2>&1 >/dev/null |
          sed -n 's/.*Maximum resident set size (kbytes): \([0-9]*\).*/\1/p')
echo "headless gallery, 20 s: peak resident memory $((peak_kb / 1024)) MB (goal: at most 100 MB)"
