#!/usr/bin/env bash
# The guide docked under window manager $1 on an Xorg dummy screen: a bar on
# each edge stands beside the manager's own panel and stays there once its
# own strip is in the work area too; the guide stands clear of the space the
# manager's own panel and other docks reserve, goes
# back to the edge when its neighbour on the edge quits, follows changes of
# the screen's size, is on every virtual desktop, stands where its strut says
# at 144 and 192 dots an inch, and on two monitors of different heights stays
# within the right one.
set -euo pipefail
manager="$1"
guide="$2"
ORVANE_E2E_OWN_DISPLAY=1
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"
dock_display "$manager"
orvane_force_cd "$sample_cd"

start_guide() {
  "$guide" >/dev/null 2>&1 & guide_pid=$!
  pids+=($guide_pid)
  window="$(first_window_named "The Telvarro Toolkit")"
}
# Fields of a work area "x,y,width,height".
field() { echo "$1" | cut -d, -f"$2"; }

# What the manager's own panel (icewm, jwm and fluxbox have one) leaves free.
panel_area="$(work_area)"
left="$(field "$panel_area" 1)"
top="$(field "$panel_area" 2)"
width="$(field "$panel_area" 3)"
height="$(field "$panel_area" 4)"

demo="${ORVANE_BUILD_DIR}/tools/dock-demo/dock-demo"
for edge in left top right bottom; do
  case "$edge" in
    left) place="$left $top 188 $height" area="$((left + 188)),$top,$((width - 188)),$height" ;;
    top) place="0 $top 1024 188" area="$left,$((top + 188)),$width,$((height - 188))" ;;
    right) place="$((left + width - 188)) $top 188 $height" area="$left,$top,$((width - 188)),$height" ;;
    bottom) place="0 $((top + height - 188)) 1024 188" area="$left,$top,$width,$((height - 188))" ;;
  esac
  "$demo" --caption "On the $edge" --edge "$edge" >/dev/null 2>&1 & demo_pid=$!; pids+=($demo_pid)
  bar="$(first_window_named "On the $edge")"
  wait_for_work_area "$area"
  dock_wait_until "the work area did not settle with a bar on the $edge" work_area_settled
  [[ "$(geometry "$bar")" == "$place" ]] || fail "on the $edge the bar stands at $(geometry "$bar"), not $place"
  passed "$manager: a bar on the $edge edge stands at $place, beside the panel's space ($panel_area)"
  close_and_wait "$demo_pid" "$bar"
  wait_for_work_area "$panel_area"
done

dock_start_test_dock right 50
wait_for_work_area "0,$top,974,$height"
start_guide
wait_for_geometry "$window" "786 $top 188 $height"
passed "$manager: the guide stands beside a dock on its edge and clear of the panel's space ($panel_area)"

kill "$dock_pid"
wait_for_geometry "$window" "836 $top 188 $height"
wait_for_work_area "0,$top,836,$height"
passed "$manager: when the dock beside it quits, the guide goes back to the edge"

desktops="$(xprop -root _NET_NUMBER_OF_DESKTOPS | sed 's/.*= //')"
for desktop in $(seq 0 $((desktops - 1))); do
  [[ "$(work_area "$desktop")" == "0,$top,836,$height" ]] ||
    fail "desktop $desktop keeps the work area $(work_area "$desktop")"
  xdotool set_desktop "$desktop"
  dock_wait_until "the guide is not on desktop $desktop" \
    eval "xwininfo -id $window | grep -q IsViewable"
done
xdotool set_desktop 0
passed "$manager: the guide is on all $desktops desktops, and each one's work area leaves it its strip"

for mode in 800x600 1280x1024 1024x768; do
  dock_screen_mode "$mode"
  width="${mode%x*}"
  dock_wait_until "the guide did not follow the screen to $mode: $(geometry "$window")" \
    eval "[[ \"\$(geometry $window | cut -d' ' -f1,3)\" == '$((width - 188)) 188' ]]"
  dock_wait_until "the guide's strut $(dock_strut "$window") does not match its place" \
    eval "[[ \"\$(dock_strut $window)\" == 0,188,0,0 ]]"
  passed "$manager: on a screen changed to $mode the guide stands at its right edge, x = $((width - 188))"
done

dock_two_monitors
dock_wait_until "the guide is not on the right monitor: $(geometry "$window")" \
  eval "[[ \"\$(geometry $window | cut -d' ' -f1)\" == 2116 ]]"
# The place and the strut settle in more than one step after the move: the
# strut must come to cover exactly the rows the guide stands on.
strut_spans_the_guide() {
  read -r _ y _ h <<< "$(geometry "$window")"
  partial="$(xprop -id "$window" _NET_WM_STRUT_PARTIAL | sed 's/.*= //' | tr -d ' ')"
  [[ "$partial" == "0,188,0,0,0,0,$y,$((y + h - 1)),0,0,0,0" ]]
}
wait_until 5 strut_spans_the_guide || fail "partial strut $partial for the guide at y = $y, height $h"
((y >= 0 && y + h <= 768)) || fail "the guide reaches below the right monitor: $y + $h"
passed "$manager: on two monitors the guide stands within the right one's 768 px, its strut spanning only that"
close_and_wait "$guide_pid" "$window"

dock_screen_mode 2048x1536
for dpi in 144 192; do
  dock_dpi "$dpi"
  start_guide
  wide=$((2820 * dpi / 1440))
  dock_wait_until "at $dpi dpi the guide stands at $(geometry "$window")" \
    eval "[[ \"\$(geometry $window | cut -d' ' -f1,3)\" == '$((2048 - wide)) $wide' ]]"
  [[ "$(dock_strut "$window")" == "0,$wide,0,0" ]] || fail "strut $(dock_strut "$window")"
  passed "$manager: at $dpi dpi the guide is $wide px wide at x = $((2048 - wide)), where its strut is"
  close_and_wait "$guide_pid" "$window"
done
all_passed
