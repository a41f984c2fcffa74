#!/usr/bin/env bash
# Starts the preview window (run under xvfb-run) at an inner size, waits for the page
# to fill in, keeps a screenshot and closes the window as a window manager would.
#   preview_test.sh XWIN SHOT.png WIDTH HEIGHT PREVIEW
set -uo pipefail
xwin=$1 shot=$2 width=$3 height=$4 preview=$5
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

"$preview" "$width" "$height" >"$shot.log" 2>&1 &
pid=$!
id=$("$xwin" find "Veltrimar" 60) || { echo "FAIL: no window"; cat "$shot.log"; kill "$pid"; exit 1; }
# The first full scan, two speed samples and the page's settling.
sleep "${PREVIEW_SETTLE:-3}"

size=$(xwininfo -id "$id" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
[ "$size" = "${width}x${height}" ] || fail "size: $size"
import -window "$id" "$shot" || fail "screenshot"
[ -f "$shot" ] && echo "screenshot: $shot"

close_preview "$id" || cat "$shot.log"
[ "$failures" = 0 ] && echo "preview test passed"
exit $((failures > 0))
