#!/usr/bin/env bash
# Measures the real window against a bare Dear ImGui + GLFW window in one Xvfb session:
# start-up (window mapped, first frame, first frame after the first disk list), idle
# frames per second and CPU time over a quiet period, and resident memory.
#   bench/window_measure.sh [BUILD_DIR] [IDLE_SECONDS] [PROGRAM]
# Needs the targets veltrimar, bare_window, window_probe and xwin built in BUILD_DIR.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$top/build/linux}" && pwd)
idle=${2:-20}
program=${3:-$build/app/veltrimar}
if [ -z "${MEASURE_INNER:-}" ]; then
  export MEASURE_INNER=1
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "$0" "$build" "$idle" "$program"
fi

xwin="$build/app/tests/e2e/xwin"
probe="$build/bench/libwindow_probe.so"
[ -f "$probe" ] || probe=$(find "$build/bench" -name '*window_probe*.so' | head -n 1)
tick=$(getconf CLK_TCK)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
rss_kib() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
anon_kib() { awk '/^RssAnon:/ {print $2}' "/proc/$1/status"; }

# measure NAME TITLE COMMAND... → one line of figures
measure() {
  local name=$1 title=$2; shift 2
  local log="$work/$name.log"
  : >"$log"
  local start; start=$(date +%s.%N)
  PROBE_LOG="$log" LD_PRELOAD="$probe" "$@" >/dev/null 2>&1 &
  local pid=$!
  local id; id=$("$xwin" find "$title" 30)
  local mapped; mapped=$(date +%s.%N)
  sleep 3  # start-up settles: first scan, first frames
  local c0 s0 f0; c0=$(cpu_ticks "$pid"); s0=$(grep -c '^swap' "$log"); f0=$(grep -c '^frame' "$log")
  sleep "$idle"
  local c1 s1 f1; c1=$(cpu_ticks "$pid"); s1=$(grep -c '^swap' "$log"); f1=$(grep -c '^frame' "$log")
  local rss anon; rss=$(rss_kib "$pid"); anon=$(anon_kib "$pid")
  # The pointer moving over the page for 5 s (hover frames).
  local m0 ms0 mf0 m1 ms1 mf1
  m0=$(cpu_ticks "$pid"); ms0=$(grep -c '^swap' "$log"); mf0=$(grep -c '^frame' "$log")
  "$xwin" wiggle "$id" 5
  m1=$(cpu_ticks "$pid"); ms1=$(grep -c '^swap' "$log"); mf1=$(grep -c '^frame' "$log")
  local moving; moving=$(awk -v n="$name" -v f="$((mf1 - mf0))" -v s="$((ms1 - ms0))" -v c="$((m1 - m0))" -v t="$tick" \
    'BEGIN { printf "%-10s pointer moving 5 s: frames %5.1f/s, rendered %5.1f/s, cpu %5.2f s\n", n, f / 5, s / 5, c / t }')

  "$xwin" close "$id"
  wait "$pid" || true
  awk -v name="$name" -v start="$start" -v mapped="$mapped" -v idle="$idle" \
      -v cpu="$((c1 - c0))" -v tick="$tick" -v frames="$((s1 - s0))" -v runs="$((f1 - f0))" -v rss="$rss" -v anon="$anon" '
    $1 == "window" && !window { window = $2 }
    $1 == "frame" { if (!frame1) frame1 = $2; if (wake && !late) late = 1 }
    $1 == "swap" { swaps++; if (swaps == 2) first = $2; if (late == 1) { after = $2; late = 2 } }
    $1 == "wake" && !wake { wake = $2 }
    END {
      printf "%-10s mapped %6.1f ms  window %6.1f ms  first frame %6.1f ms  after first wake %6.1f ms  " \
             "idle: frames %4.2f/s, rendered %4.2f/s, cpu %5.2f s / %d s  rss %6.1f MiB (anonymous %6.1f)\n", name, (mapped - start) * 1000,
             (window - start) * 1000, (first - start) * 1000, after ? (after - start) * 1000 : -1,
             runs / idle, frames / idle, cpu / tick, idle, rss / 1024, anon / 1024
    }' "$log"
  echo "$moving"
}

echo "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg), idle period ${idle} s (rendered: frames that reached the screen)"
measure bare "Veltrimar bare window" "$build/bench/bare_window" --wake-hz 1
measure veltrimar "Veltrimar —" "$program"
# Start-up is noisy on a shared machine: a few more runs of the mapping time alone.
for run in 1 2 3 4 5; do
  for name in bare veltrimar; do
    if [ "$name" = bare ]; then cmd=("$build/bench/bare_window"); title="Veltrimar bare window"
    else cmd=("$program"); title="Veltrimar —"; fi
    start=$(date +%s.%N)
    PROBE_LOG="$work/startup-$name-$run.log" LD_PRELOAD="$probe" "${cmd[@]}" >/dev/null 2>&1 &
    pid=$!
    id=$("$xwin" find "$title" 30)
    end=$(date +%s.%N)
    sleep 1
    "$xwin" close "$id"; wait "$pid" || true
    awk -v s="$start" -v e="$end" -v n="$name" -v r="$run" '
      $1 == "window" && !window { window = $2 }
      $1 == "frame" { if (!frame1) frame1 = $2; if (wake && !late) late = 1 }
      $1 == "swap" { swaps++; if (swaps == 2) first = $2; if (late == 1) { after = $2; late = 2 } }
      $1 == "wake" && !wake { wake = $2 }
      END { printf "start-up %-9s run %d: mapped %6.1f  window made %6.1f  first frame starts %6.1f  " \
                   "first wake %6.1f  first frame %6.1f  first frame with disks %6.1f ms\n",
                   n, r, (e - s) * 1000, (window - s) * 1000, (frame1 - s) * 1000,
                   wake ? (wake - s) * 1000 : -1, (first - s) * 1000, after ? (after - s) * 1000 : -1 }' \
      "$work/startup-$name-$run.log"
  done
done
