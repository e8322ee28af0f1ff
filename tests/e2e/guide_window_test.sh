#!/usr/bin/env bash
# The guide as a user meets it, on the sample CD under Xvfb with openbox: it
# docks, shows its tips, plays sections with the commentary moving, locks and
# unlocks its menu, opens a sub-menu, walks through the site-building steps,
# and closes through its credits, giving the screen edge back.
# With ORVANE_SCREENSHOT set, also saves a picture of the guide playing the
# overview there.
set -euo pipefail
guide="$1"
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"
orvane_force_cd "$sample_cd"

# Everything below the commentary: the menu and its heading.
menu_area="850 292 160 440"

start_guide
window="$(guide_window)"
check "the guide docks on the right edge" eval '[[ "$(geometry "$window")" == "836 0 188 768" ]]'
check "it shows its main menu" area_still "$menu_area"
main_menu="$(area_sum "$menu_below_first")"

hover connect
check "a button's tip shows beside it" eval '[[ "$(windows_named Tip)" == 1 ]]'
read -r tip_x _ tip_width _ <<< "$(geometry "$(first_window_named Tip)")"
((tip_x + tip_width <= 852)) || fail "the tip covers its button: x $tip_x, width $tip_width"
xdotool mousemove 400 400
check "the tip goes when the pointer leaves" eval '[[ "$(windows_named Tip)" == 0 ]]'

click overview
check "Overview plays its clip" area_changes "$video_area"
check "the commentary scrolls with it" area_changes "$commentary_area"
if [[ -n "${ORVANE_SCREENSHOT:-}" ]]; then
  sleep 2
  screenshot "$ORVANE_SCREENSHOT"
  echo "saved $ORVANE_SCREENSHOT"
fi
click connect
check "the menu refuses while a clip plays" area_still "$menu_area"
click pause
check "pause holds the picture" area_still "$video_area"

# Against the menu before the click: on a busy machine the slide can be over
# before a first look after the click.
menu_before="$(area_sum "$menu_area")"
click connect
check "Getting Connected slides its heading up" eval '[[ "$(area_sum "$menu_area")" != "$menu_before" ]]'
check "its sub-menu then stands below the heading" area_still "$menu_area"
[[ "$(area_sum "$menu_below_first")" != "$main_menu" ]] || fail "the main menu still shows"
click connect-main-menu
check "the return button brings back the main menu" eval '[[ "$(area_sum "$menu_below_first")" == "$main_menu" ]]'

click site
check "Build a Web Site plays its first step" area_changes "$video_area"
wait_until 40 area_still "$video_area" || fail "the first step never ends"
passed "the first step plays to its end"
click site-next
check "next step plays the second step" area_changes "$video_area"
click pause
click site-main-menu
check "the main menu is back" eval '[[ "$(area_sum "$menu_below_first")" == "$main_menu" ]]'

click close
check "Close starts the credits" area_changes "$video_area"
click close
check "a second click on Close ends the program" guide_ended
check "the screen edge is given back" eval '[[ "$(work_area)" == "0,0,1024,768" ]]'
all_passed
