#!/usr/bin/env bash
# The real program under Xvfb: a second copy only says so, no CD says so, and
# neither creates the main window.
set -euo pipefail
guide="$1"
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"

windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
answer_box() {
  local box
  box="$(xdotool search --onlyvisible --name "^ORVANE Guide\$" | head -1)"
  xdotool windowactivate --sync "$box" key --clearmodifiers Return
}
wait_for_window() {
  for _ in $(seq 1 100); do
    [[ "$(windows_named "$1")" -ge 1 ]] && return 0
    sleep 0.1
  done
  echo "FAIL: no window named '$1'"; return 1
}

# No forced root and no CD drive.
"$guide" & pids+=($!)
wait_for_window "ORVANE Guide"
[[ "$(windows_named "The Telvarro Toolkit")" == 0 ]] || fail "main window without a CD"
answer_box
wait "${pids[-1]}" || fail "exit status without a CD"
echo "ok: no CD drive gives the message and no window"

# A forced root: the window comes; a second copy only shows its message.
orvane_force_cd "$sample_cd"
"$guide" & first=$!; pids+=($first)
wait_for_window "The Telvarro Toolkit"
"$guide" & second=$!; pids+=($second)
wait_for_window "ORVANE Guide"
[[ "$(windows_named "The Telvarro Toolkit")" == 1 ]] || fail "second copy made a window"
answer_box
wait "$second" || fail "exit status of the second copy"
kill -0 "$first" || fail "first copy ended"
echo "ok: second copy gives its message and no window"

# Closing the window ends the program. The docked window is a dock, which the
# window manager offers no close for: ask the window itself.
xdotool search --onlyvisible --name "^The Telvarro Toolkit\$" | head -1 \
  | xargs /usr/bin/python3 "${ORVANE_SOURCE_DIR}/tests/support/x11_test_client.py" close
for _ in $(seq 1 50); do kill -0 "$first" 2>/dev/null || break; sleep 0.1; done
! kill -0 "$first" 2>/dev/null || fail "closing the window did not end the program"
echo "ok: closing the window ends the program"
echo "3 passed, 0 failed"
