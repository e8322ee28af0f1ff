#!/usr/bin/env bash
# The docking object with every edge and floating allowed, on Xvfb 1024x768
# with openbox, through the dock demo: the inner border of a docked bar sizes
# it, a drag to the top edge docks it there and one to the middle floats it
# with a frame; an auto-hide bar on the left hides
# to a strip, comes out under the pointer and goes again once another window
# is active and the pointer has left; a second auto-hide bar on that edge is
# told there is one already and docks as an ordinary bar. The guide, dragged
# anywhere, goes back to the right edge.
set -euo pipefail
guide="$1"
demo="${ORVANE_BUILD_DIR}/tools/dock-demo/dock-demo"
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"
orvane_force_cd "$sample_cd"

"$demo" --caption Demo & demo_pid=$!; pids+=($demo_pid)
window="$(first_window_named Demo)"
wait_for_geometry "$window" "836 0 188 768"
# Its frame is 4 px deep; the inner one, on the left, sizes it.
dock_drag 837 384 737 384
wait_for_geometry "$window" "736 0 288 768"
wait_for_work_area 0,0,736,768
passed "the bar's inner border sizes it, and the work area follows"
dock_drag 1022 300 900 300
wait_for_geometry "$window" "736 0 288 768"
passed "its outer border does not"

dock_drag 930 384 512 2
wait_for_geometry "$window" "0 0 1024 188"
wait_for_work_area 0,188,1024,580
passed "dragged to the top edge, the bar docks there and the work area loses 188 px at the top"

dock_drag 512 94 512 384
wait_for_work_area 0,0,1024,768
dock_wait_until "no frame around the floating bar" \
  eval "xprop -id $window _NET_FRAME_EXTENTS | grep -q '= [1-9]'"
xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_NORMAL || fail "still a dock"
passed "dragged to the middle, the bar floats as an ordinary window with a frame and reserves nothing"
close_and_wait "$demo_pid" "$window"

xterm -geometry 60x20+300+200 -title Elsewhere -e sleep 600 & pids+=($!)
elsewhere="$(first_window_named Elsewhere)"
"$demo" --caption Hider --edge left --auto-hide & hider_pid=$!; pids+=($hider_pid)
hider="$(first_window_named Hider)"
wait_for_geometry "$hider" "-186 0 188 768"
wait_for_work_area 0,0,1024,768
passed "an auto-hide bar on the left hides with a 2 px strip on the screen and reserves nothing"
xdotool windowactivate --sync "$elsewhere"
xdotool mousemove 1 384
wait_for_geometry "$hider" "0 0 188 768"
passed "the pointer on the strip slides it in"
xdotool mousemove 600 400
wait_for_geometry "$hider" "-186 0 188 768"
passed "with another window active, the pointer leaving slides it out"

"$demo" --caption Second --edge left --auto-hide > "$work/second.txt" & second_pid=$!
pids+=($second_pid)
box="$(dock_dialog_named Second)"
grep -q "^message: There is already an auto hidden window on this edge.$" "$work/second.txt" ||
  fail "the second auto-hide bar said: $(cat "$work/second.txt")"
xdotool windowactivate --sync "$box" key Return
second="$(first_window_named Second)"
wait_for_geometry "$second" "0 0 188 768"
wait_for_work_area 188,0,836,768
wait_for_geometry "$hider" "-186 0 188 768"
passed "a second auto-hide bar on the left is told there is one already and docks as an ordinary bar"
close_and_wait "$second_pid" "$second"
close_and_wait "$hider_pid" "$hider"

"$guide" & guide_pid=$!; pids+=($guide_pid)
window="$(first_window_named "The Telvarro Toolkit")"
wait_for_geometry "$window" "836 0 188 768"
dock_drag 930 384 300 300
wait_for_geometry "$window" "836 0 188 768"
wait_for_work_area 0,0,836,768
passed "the guide, dragged to the middle, stays on the right edge"
all_passed
