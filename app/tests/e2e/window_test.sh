#!/usr/bin/env bash
# Starts the real program on an X display (run under xvfb-run), checks its window,
# takes a screenshot, closes the window as a window manager would and expects exit 0.
#   window_test.sh XWIN SHOT.png MODE -- COMMAND...
# MODE "linux" checks title, class, sizes, icon, page colour and the monitor thread;
# MODE "wine" checks that the window opens, draws the page colour and closes cleanly.
# E2E_SCALE=2 runs the display at 192 dpi: every size in points doubles in pixels.
set -uo pipefail
xwin=$1 shot=$2 mode=$3
shift 4
title="Veltrimar — Saúde e velocidade"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

if [ "$mode" = wine ]; then
  # A wineserver started without this display cannot open windows on it.
  export WINEPREFIX=${WINEPREFIX:-${VELTRIMAR_WINEPREFIX:-/tmp/veltrimar-wine}}
  restart_wineserver() { wineserver -k 2>/dev/null; wineserver -w 2>/dev/null; true; }
  restart_wineserver
  trap restart_wineserver EXIT
fi

scale=${E2E_SCALE:-1}
if [ "$scale" != 1 ]; then
  "$xwin" resources "Xft.dpi: $((96 * scale))" &
  holder=$!
  trap 'kill $holder 2>/dev/null' EXIT
  sleep 0.2
fi

started=$(date +%s.%N)
"$@" >"$shot.log" 2>&1 &
pid=$!
id=""
for _ in $(seq 1 240); do
  id=$("$xwin" find "Veltrimar" 0.25 2>/dev/null) && break
  kill -0 "$pid" 2>/dev/null || break
done
if [ -z "$id" ]; then
  echo "FAIL: no window"; cat "$shot.log"; kill "$pid" 2>/dev/null; wait "$pid"; echo "exit code $?"; exit 1
fi
mapped=$(date +%s.%N)
echo "window $id mapped after $(awk "BEGIN {printf \"%.3f\", $mapped - $started}") s"
# Give the monitor time for its first publication and the page time to settle.
sleep "${E2E_SETTLE:-2}"

if [ "$mode" = linux ]; then
  name=$(xprop -id "$id" _NET_WM_NAME)
  [ "$name" = "_NET_WM_NAME(UTF8_STRING) = \"$title\"" ] || fail "title: $name"
  class=$(xprop -id "$id" WM_CLASS)
  [ "$class" = 'WM_CLASS(STRING) = "Veltrimar", "Veltrimar"' ] || fail "class: $class"
  size=$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
  [ "$size" = "$((1240 * scale))x$((860 * scale))" ] || fail "size: $size"
  hints=$(xprop -id "$id" WM_NORMAL_HINTS)
  grep -q "program specified minimum size: $((920 * scale)) by $((620 * scale))" <<<"$hints" ||
    fail "minimum size: $hints"
  icons=$("$xwin" icon "$id")
  [ "$icons" = "256x256" ] || fail "icon: $icons"
  grep -qx 'veltrimar-monit.*' /proc/"$pid"/task/*/comm || fail "no monitor thread"
fi

import -window "$id" "$shot" || fail "screenshot"
if [ -f "$shot" ]; then
  echo "screenshot: $shot"
  # The page colour fills the window: the most frequent colour and the corners.
  top=$(convert "$shot" -format %c histogram:info:- | sort -rn | head -n 1)
  read -r w h < <(convert "$shot" -format '%w %h' info:)
  total=$((w * h))
  count=$(tr -d ' ' <<<"${top%%:*}")
  grep -q '#1E1E20' <<<"$top" || fail "most frequent colour is not the page colour: $top"
  # The cards and their fills take much of the rest of the real page.
  [ "$((count * 100 / total))" -ge 40 ] || fail "page colour covers only $count of $total pixels"
  for p in "2,2" "$((w - 3)),2" "2,$((h - 3))" "$((w - 3)),$((h - 3))"; do
    c=$(convert "$shot" -format "%[pixel:p{$p}]" info:)
    [ "$c" = "srgb(30,30,32)" ] || fail "pixel $p is $c"
  done
fi

"$xwin" close "$id"
for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
if kill -0 "$pid" 2>/dev/null; then
  fail "still running 10 s after the close request"; kill -9 "$pid"
fi
wait "$pid"; rc=$?
[ "$rc" = 0 ] || { fail "exit code $rc"; cat "$shot.log"; }
[ "$failures" = 0 ] && echo "window test passed"
exit $((failures > 0))
