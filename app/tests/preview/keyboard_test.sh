#!/usr/bin/env bash
# The preview window from the keyboard (run under xvfb-run): real key events through
# XTest, seen in screenshots and in the preview's log of full scans. At the minimum
# size, so that reaching the eye button scrolls the page.
#   keyboard_test.sh XWIN PREFIX PREVIEW
# Screenshots: PREFIX-*.png; the preview's output: PREFIX.log.
set -uo pipefail
xwin=$1 prefix=$2 preview=$3
pixels="$(cd "$(dirname "$0")" && pwd)/focus_pixels.py"
# shellcheck source=common.sh
. "$(dirname "$0")/common.sh"
command -v xdotool >/dev/null || { echo "FAIL: xdotool is not installed (scripts/setup)"; exit 1; }

"$preview" 920 620 >"$prefix.log" 2>&1 &
pid=$!
finish() {
  close_preview "$id"
  [ "$failures" = 0 ] && echo "keyboard test passed"
  exit $((failures > 0))
}
id=$("$xwin" find "Veltrimar" 60) || { echo "FAIL: no window"; cat "$prefix.log"; kill "$pid"; exit 1; }

scans() { grep -c '^full scan' "$prefix.log"; }
have_scanned() { [ "$(scans)" -ge 1 ]; }
within 30 have_scanned || { fail "no full scan in the log"; finish; }
sleep "${PREVIEW_SETTLE:-2}"  # two speed samples and the page's settling
xdotool windowfocus --sync "$id" || { fail "cannot focus the window"; finish; }

# Each look takes a screenshot (`last`) and reads one fact of it.
n=0
shot() {
  n=$((n + 1))
  last="$prefix-$n.png"
  import -window "$id" "$last"
}
look_focus() { shot && now=$(python3 "$pixels" ring "$last"); }  # "X0 Y0 X1 Y1" or none
look_selected() { shot && sel=$(python3 "$pixels" selected "$last"); }  # "X Y" or none
# Presses KEY and waits until the focus highlight stands elsewhere (`now`).
move() {
  before=$now
  xdotool key "$1"
  within 5 moved || { fail "$1: the focus highlight did not move (at: $now)"; return 1; }
}
moved() { look_focus && [ "$now" != none ] && [ "$now" != "$before" ]; }

now=none
look_selected
start=$sel
echo "selected card at: $start"
[ "$start" != none ] || { fail "no selected card"; finish; }
read -r card_x card_y <<<"$start"

# Tab four times: "Abrir como administrador", "Atualizar", the first card, the second.
for i in 1 2 3 4; do move Tab || finish; echo "Tab $i: focus at $now"; done
read -r x0 y0 x1 y1 <<<"$now"
# The ring lands on whole pixels, like the cards' outlines.
ring_shape=$(python3 "$pixels" crisp "$last" "$x0" "$y0" "$x1" "$y1")
[ "$ring_shape" = ok ] || fail "the focus ring around the card is not crisp: $ring_shape"
[ "$x0" -gt $((card_x + 300)) ] && [ "$y0" -lt $((card_y + 20)) ] && [ "$y1" -gt $((card_y + 20)) ] ||
  fail "the fourth Tab is not on the card right of the selected one: $now"
xdotool key space
card_moved() { look_selected && [ "$sel" != "$start" ]; }
if within 5 card_moved; then
  read -r sel_x _ <<<"$sel"
  [ "$sel_x" -gt "$x0" ] && [ "$sel_x" -lt "$x1" ] || fail "Space selected the card at $sel, not the focused one ($now)"
  echo "Space: selected card at $sel"
else
  fail "Space did not move the selected card (still at $start)"
fi

# Shift+Tab twice: back over the first card to "Atualizar", at the right end of the header.
move shift+Tab && move shift+Tab || finish
read -r x0 y0 x1 y1 <<<"$now"
width=$(convert "$last" -format %w info:)
[ "$y1" -lt "$card_y" ] && [ "$x1" -gt $((width - 60)) ] || fail "two Shift+Tab are not on Atualizar: $now"
echo "Atualizar focused at $now"
# Only the ring marks the focus: the button keeps its own fill, not the ring's colour.
filled=$(python3 "$pixels" inside "$last" "$x0" "$y0" "$x1" "$y1")
[ "$filled" -lt 20 ] || fail "focused Atualizar is filled with the ring's colour ($filled pixels)"
# Right after a scan of the monitor's own, so that the next one it would run by itself
# is ten seconds away.
count=$(scans)
scanned_again() { [ "$(scans)" -gt "$count" ]; }
within 15 scanned_again || { fail "no full scan of the monitor's own"; finish; }
count=$(scans)
xdotool key Return
if within 5 scanned_again; then echo "Enter on Atualizar: full scan $(scans)"; else fail "Enter on Atualizar ran no full scan"; fi
count=$(scans)
xdotool key KP_Enter
if within 5 scanned_again; then echo "keypad Enter on Atualizar: full scan $(scans)"; else fail "keypad Enter on Atualizar ran no full scan"; fi

# Shift+Tab twice more: over "Abrir como administrador", round to the last widget of the
# page, the serial's eye button, far below: the page scrolls to it.
move shift+Tab && move shift+Tab || finish
read -r x0 y0 x1 y1 <<<"$now"
[ $((x1 - x0)) -lt 80 ] && [ $((y1 - y0)) -lt 40 ] && [ "$y0" -gt "$card_y" ] ||
  fail "two more Shift+Tab are not on the eye button: $now"
echo "eye button focused at $now"
# The serial's value stands just left of the button.
serial() { python3 "$pixels" region "$last" $((x0 - 260)) "$y0" 256 $((y1 - y0 + 1)); }
masked=$(serial)
xdotool key space
shown_serial() { shot && value=$(serial) && [ "$value" != "$masked" ]; }
within 5 shown_serial || fail "Space on the eye button did not show the serial"
kept=$(python3 "$pixels" ring "$last")
read -r _ ky0 _ ky1 <<<"$kept"
if [ "$kept" != none ] && [ "$ky0" = "$y0" ] && [ "$ky1" = "$y1" ]; then
  echo "Space on the eye button: the serial shows, the focus stays"
else
  fail "the eye button lost the focus when its caption changed (highlight at: $kept)"
fi
xdotool key space
masked_again() { shot && [ "$(serial)" = "$masked" ]; }
if within 5 masked_again; then
  echo "a second Space masks the serial again"
else
  fail "a second Space on the eye button did not mask the serial again"
fi

finish
