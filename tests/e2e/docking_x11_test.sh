#!/usr/bin/env bash
# The guide docked on a real window manager (Xvfb 1024x768 + openbox): it takes
# the right edge's strip from the work area, stands beside a dock that is
# already there, and gives the strip back when it exits.
# With ORVANE_SCREENSHOT set, also saves a picture of the docked guide beside
# a maximised terminal there.
set -euo pipefail
guide="$1"
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"
orvane_force_cd "$sample_cd"

# Alone on the screen.
"$guide" & guide_pid=$!; pids+=($guide_pid)
window="$(guide_window)"
wait_for_work_area 0,0,836,768
wait_for_geometry "$window" "836 0 188 768"
xprop -id "$window" _NET_FRAME_EXTENTS | grep -q '= 0, 0, 0, 0' || fail "the guide has a frame"
xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR || fail "taskbar entry"
xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DOCK || fail "not a dock"
! xprop -id "$window" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "kept above other windows"
passed "the guide docks on the right, 188 px wide, as tall as the work area, no frame or taskbar entry, not on top"

if [[ -n "${ORVANE_SCREENSHOT:-}" ]]; then
  xterm -geometry 80x24+40+40 -title "Terminal" \
    -e sh -c 'echo "A maximised window stops beside the docked guide."; exec sleep 600' & pids+=($!)
  x11_client maximize "$(first_window_named Terminal)"
  sleep 1
  import -window root "$ORVANE_SCREENSHOT"
  echo "saved $ORVANE_SCREENSHOT"
fi

close_and_wait "$guide_pid" "$window"
wait_for_work_area 0,0,1024,768
passed "the work area is whole again after the guide exits"

# Beside a dock that already holds 50 px of the right edge.
dock_start_test_dock right 50
wait_for_work_area 0,0,974,768
"$guide" & guide_pid=$!; pids+=($guide_pid)
window="$(guide_window)"
wait_for_work_area 0,0,786,768
wait_for_geometry "$window" "786 0 188 768"
passed "beside another dock the guide stands at x = 786"

# A dock that comes later on the top edge changes the work area: the guide
# asks for its space again and stands below it.
dock_start_test_dock top 30
wait_for_work_area 0,30,786,738
wait_for_geometry "$window" "786 30 188 738"
passed "a later dock on the top edge moves the guide below it"
close_and_wait "$guide_pid" "$window"
wait_for_work_area 0,30,974,738
passed "the other docks keep their strips after the guide exits"
all_passed
