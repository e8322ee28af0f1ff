#!/usr/bin/env bash
# The real program under Xvfb: a second copy only says so, no CD says so, and
# neither creates the main window.
set -euo pipefail
guide="$1"
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"

# No forced root and no CD drive.
"$guide" & pids+=($!)
first_window_named "ORVANE Guide" > /dev/null
[[ "$(windows_named "The Telvarro Toolkit")" == 0 ]] || fail "main window without a CD"
answer_box "ORVANE Guide"
wait "${pids[-1]}" || fail "exit status without a CD"
passed "no CD drive gives the message and no window"

# A forced root: the window comes; a second copy only shows its message.
orvane_force_cd "$sample_cd"
start_guide
first=$guide_pid
"$guide" & second=$!; pids+=($second)
first_window_named "ORVANE Guide" > /dev/null
[[ "$(windows_named "The Telvarro Toolkit")" == 1 ]] || fail "second copy made a window"
answer_box "ORVANE Guide"
wait "$second" || fail "exit status of the second copy"
kill -0 "$first" || fail "first copy ended"
passed "second copy gives its message and no window"

# Closing the window ends the program. The docked window is a dock, which the
# window manager offers no close for: ask the window itself.
x11_client close "$(guide_window)"
check "closing the window ends the program" guide_ended
all_passed
