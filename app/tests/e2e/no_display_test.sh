#!/usr/bin/env bash
# Without any display the window cannot open: one "Error: " line and exit code 1.
set -uo pipefail
err=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$1" 2>&1 >/dev/null)
rc=$?
echo "exit code $rc, standard error: $err"
[ "$rc" = 1 ] || { echo "FAIL: exit code $rc"; exit 1; }
[[ "$err" == "Error: "* ]] || { echo "FAIL: no \"Error: \" line"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || { echo "FAIL: more than one line"; exit 1; }
