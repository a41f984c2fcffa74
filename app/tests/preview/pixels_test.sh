#!/usr/bin/env bash
# Pixel samples of the preview window's screenshots (run under xvfb-run):
# - card outlines land on whole pixels: a 1-point `card_stroke` outline is exactly SCALE
#   pixels of (54,54,59) between the page and the card fill, the selected card's 2-point
#   `accent` outline exactly 2 × SCALE pixels of (236,78,140);
# - an empty level bar is the track alone: after a click on the SATA disk's card, its
#   locked volume (total 0) shows no sliver of blue.
#   pixels_test.sh XWIN SHOT.png SCALE PREVIEW
set -uo pipefail
xwin=$1 shot=$2 scale=$3 preview=$4
bar_shot=${shot%.png}-bar.png
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"

page="30,30,32" card="38,38,41" stroke="54,54,59" accent="236,78,140" blue="51,122,250"
n=$scale

if [ "$scale" != 1 ]; then
  "$xwin" resources "Xft.dpi: $((96 * scale))" &
  holder=$!
  trap 'kill $holder 2>/dev/null' EXIT
  dpi_set() { xprop -root RESOURCE_MANAGER 2>/dev/null | grep -q "Xft.dpi: $((96 * scale))"; }
  within 10 dpi_set || { echo "FAIL: the X resources were not set"; exit 1; }
fi

# Tall enough for the whole Informações tab, so nothing needs scrolling.
"$preview" 1240 1500 >"$shot.log" 2>&1 &
pid=$!
id=$("$xwin" find "Veltrimar" 60) || { echo "FAIL: no window"; cat "$shot.log"; kill "$pid"; exit 1; }

# The colour runs along a line of pixels, one "R,G,B LENGTH START" per run.
runs() {
  convert "$1" -crop "$2" +repage txt:- | awk -v vertical="$3" -F'[ :(),]+' '
    NR == 1 { next }
    { pos = vertical ? $2 : $1; c = $3 "," $4 "," $5
      if (c != last) { if (n) print last, n, start; last = c; n = 0; start = pos }
      n++ }
    END { if (n) print last, n, start }'
}

# Runs of `colour` exactly `length` long with `before` and `after` on either side;
# prints their starting positions.
edges() {
  awk -v b="$2" -v c="$3" -v l="$4" -v a="$5" '
    { col[NR] = $1; len[NR] = $2; at[NR] = $3 }
    END { for (i = 2; i < NR; i++)
            if (col[i - 1] == b && col[i] == c && len[i] == l && col[i + 1] == a) print at[i] }' <<<"$1"
}

# Any run of `colour`, whatever its neighbours and length: "LENGTH START" each.
any_runs() { awk -v c="$2" '$1 == c { print $2, $3 }' <<<"$1"; }

# Each check notes what it found wrong in `problems`; it is polled until it finds
# nothing or its time runs out, and only then are the problems failures.
problems=()
sel_top="" across="" y=0 w=0 h=0
note() { problems+=("$*"); }
report() { for p in "${problems[@]}"; do fail "$p"; done; problems=(); }

# Card outlines on the whole screenshot `shot`; sets `across`, `y` and `sel_top` for the
# click that follows.
outlines_ok() {
  problems=()
  import -window "$id" "$shot" || { note "screenshot"; return 1; }
  read -r w h < <(convert "$shot" -format '%w %h' info:)
  # Down the first column of cards, 100 points in from the page margin: on the straight
  # part of every top and bottom edge (corner radii are at most 12 points).
  x=$((132 * n))
  column=$(runs "$shot" "1x${h}+${x}+0" 1)
  sel_top=$(edges "$column" "$page" "$accent" $((2 * n)) "$card" | head -n 1)
  [ -n "$sel_top" ] || note "column x=$x: no top edge of $((2 * n)) px of accent; accent runs: $(any_runs "$column" "$accent" | head -n 4 | tr '\n' ' ')"
  [ -n "$(edges "$column" "$card" "$accent" $((2 * n)) "$page")" ] || note "column x=$x: no bottom edge of $((2 * n)) px of accent"
  [ -n "$(edges "$column" "$page" "$stroke" "$n" "$card")" ] || note "column x=$x: no top edge of $n px of card_stroke; runs: $(any_runs "$column" "$stroke" | head -n 4 | tr '\n' ' ')"
  [ -n "$(edges "$column" "$card" "$stroke" "$n" "$page")" ] || note "column x=$x: no bottom edge of $n px of card_stroke"

  # Across the selected card, below its rounded corners: its two sides, then the
  # neighbour's.
  if [ -n "$sel_top" ]; then
    y=$((sel_top + 40 * n))
    across=$(runs "$shot" "${w}x1+0+${y}" 0)
    left=$(edges "$across" "$page" "$accent" $((2 * n)) "$card" | head -n 1)
    [ -n "$left" ] || note "row y=$y: no left edge of $((2 * n)) px of accent; accent runs: $(any_runs "$across" "$accent" | head -n 4 | tr '\n' ' ')"
    [ "$left" = "$((32 * n))" ] || note "row y=$y: the selected card starts at x=$left, not $((32 * n))"
    [ -n "$(edges "$across" "$card" "$accent" $((2 * n)) "$page")" ] || note "row y=$y: no right edge of $((2 * n)) px of accent"
    [ -n "$(edges "$across" "$page" "$stroke" "$n" "$card")" ] || note "row y=$y: no left edge of $n px of card_stroke; runs: $(any_runs "$across" "$stroke" | head -n 4 | tr '\n' ' ')"
    [ -n "$(edges "$across" "$card" "$stroke" "$n" "$page")" ] || note "row y=$y: no right edge of $n px of card_stroke"
  fi
  [ "${#problems[@]}" = 0 ]
}

# The empty level bar of the SATA disk's locked volume, on the screenshot `bar_shot`.
empty_bar_ok() {
  problems=()
  import -window "$id" "$bar_shot" || { note "screenshot after the click"; return 1; }
  # Its volumes E: and F: have bars partly blue; the locked K: (total 0) comes next, at
  # the same pitch. 60 points from the page margin lies inside every blue part.
  bars=$(runs "$bar_shot" "1x${h}+$((60 * n))+0" 1 | awk -v c="$blue" -v l=$((6 * n)) '$1 == c && $2 == l { print $3 }')
  read -r e f rest <<<"$(tr '\n' ' ' <<<"$bars")"
  if [ -z "${f:-}" ] || [ -n "${rest:-}" ]; then
    note "expected the blue parts of two level bars, found at y: $(tr '\n' ' ' <<<"$bars")"
    return 1
  fi
  k=$((2 * f - e))
  # The track shows (lighter than the card) and, from left of its rounded end to well
  # inside it, no pixel leans to blue.
  track=$(convert "$bar_shot" -format "%[pixel:p{$((100 * n)),$((k + 3 * n))}]" info:)
  [ "$track" != "srgb($card)" ] && [ "$track" != "srgb($page)" ] || note "no track at y=$k: $track"
  tinted=$(convert "$bar_shot" -crop "$((80 * n))x$((6 * n))+$((40 * n))+${k}" +repage txt:- |
    awk -F'[ :(),]+' 'NR > 1 && $5 - $3 > 8 { print $1 "," $2 ": " $3 "," $4 "," $5 }' | head -n 3)
  [ -z "$tinted" ] || note "empty bar at y=$k shows blue: $(tr '\n' ' ' <<<"$tinted")"
  [ "${#problems[@]}" = 0 ]
}

within 30 outlines_ok
report
[ -f "$shot" ] && echo "screenshot: $shot"

# The SATA disk is the third card of the first line (display order: system disk, then
# internal disks by number); a click selects it.
third=""
[ -n "$sel_top" ] && third=$(edges "$across" "$page" "$stroke" "$n" "$card" | sed -n 2p)
if [ -n "$third" ]; then
  xdotool mousemove --window "$id" $((third + 150 * n)) "$y" click 1
  xdotool mousemove --window "$id" $((w - 4)) $((h - 4))
  within 30 empty_bar_ok
  report
  [ -f "$bar_shot" ] && echo "screenshot: $bar_shot"
else
  fail "no third card to click"
fi

close_preview "$id"

[ "$failures" = 0 ] && echo "pixels test passed (scale $scale)"
exit $((failures > 0))
