#!/usr/bin/env bash
# The guide without a mouse, under Xvfb with openbox: it starts with the
# focus on the first menu button; Tab and Shift+Tab go
# through the menu and then the transport with a focus ring, the arrows move
# within the menu, Enter and Space press, Escape pauses; while a clip plays
# the menu shows that it waits and the ring goes from the pressed button to Pause.
set -euo pipefail
guide="$1"
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"
orvane_force_cd "$sample_cd"

# Each button's face on the screen, as "x y width height".
button_area() {
  local x y
  read -r x y <<< "${at[$1]}"
  if [[ "$1" == rewind || "$1" == play || "$1" == pause ]]; then
    echo "$((x - 26)) $((y - 15)) 52 30"
  else
    echo "$((x - 80)) $((y - 17)) 160 35"
  fi
}
face() { area_sum "$(button_area "$1")"; }
keys() { xdotool windowfocus --sync "$window" key --clearmodifiers "$@"; sleep 0.3; }
shows_focus() { [[ "$(face "$1")" != "${plain[$1]}" ]]; }
looks_plain() { [[ "$(face "$1")" == "${plain[$1]}" ]]; }

start_guide
window="$(guide_window)"
xdotool mousemove 400 400
check "the guide shows its main menu" area_still "850 292 160 440"
declare -A plain
for name in connect site ordering close rewind play pause; do plain[$name]="$(face "$name")"; done
at_start="$(face overview)"
keys Down
plain[overview]="$(face overview)"
[[ "$at_start" != "${plain[overview]}" ]] || fail "at start no focus ring shows on the first menu button"
passed "at start the focus ring is on the first menu button"
keys Up
check "Up brings it back there" shows_focus overview
keys Down Down
check "the arrow keys move it down the menu" shows_focus site
looks_plain overview || fail "the ring stayed on Overview"
keys Up Up
check "and up again" shows_focus overview
looks_plain site || fail "the ring stayed on Build a Web Site"
keys shift+Tab
check "Shift+Tab from the first button goes round to the transport's last, Pause" shows_focus pause
keys shift+Tab shift+Tab
check "and on to Rewind" shows_focus rewind
keys shift+Tab
check "and from the transport's first back into the menu's last, Close" shows_focus close
keys Tab Tab
check "Tab goes from the menu on into the transport" shows_focus play
keys Tab Tab
check "and round to the first menu button again" shows_focus overview

keys Return
check "Enter presses Overview, which plays" area_changes "$video_area"
check "while it plays the menu looks as if it waits" eval '! looks_plain connect && ! looks_plain ordering'
looks_plain close || fail "Close, which always works, looks different"
check "and the ring has moved from the waiting Overview to Pause" shows_focus pause
keys Escape
check "Escape pauses it" area_still "$video_area"
check "and the menu looks usable again" eval 'looks_plain connect && looks_plain ordering'
keys shift+Tab
check "Shift+Tab from Pause reaches Play" shows_focus play
keys space
check "Space presses Play" area_changes "$video_area"
keys Escape
check "Escape pauses again" area_still "$video_area"
all_passed
