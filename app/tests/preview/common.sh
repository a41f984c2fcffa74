# Shared by the preview window's tests, sourced by each; close_preview reads the
# sourcing script's `xwin` and `pid`.
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Polls until `condition` holds, for at most SECONDS: a loaded machine may take long to
# start, draw or answer a key or a click.
#   within SECONDS CONDITION [ARGS...]
within() {
  local seconds=$1; shift
  local end=$(($(date +%s%N) + seconds * 1000000000))
  until "$@"; do
    [ "$(date +%s%N)" -lt "$end" ] || return 1
    sleep 0.1
  done
}

# Closes window ID as a window manager would and waits for the preview to end with 0;
# a failure is counted. Returns its exit code.
close_preview() {
  "$xwin" close "$1"
  for _ in $(seq 1 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.05; done
  if kill -0 "$pid" 2>/dev/null; then fail "still running 10 s after the close request"; kill -9 "$pid"; fi
  local rc=0
  wait "$pid" || rc=$?
  [ "$rc" = 0 ] || fail "exit code $rc"
  return "$rc"
}
