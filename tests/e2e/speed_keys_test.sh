#!/usr/bin/env bash
# The hidden speed keys as a user presses them (Ctrl and Alt held, the keypad
# key pressed and let go, then Ctrl and Alt) through the standard X keyboard
# map of several layouts, which turns Ctrl+Alt with the keypad's plus and
# minus into XF86Next_VMode and XF86Prev_VMode. Ten presses of minus hold the
# clip (rate 0) and ten of plus let it run again, on each layout; at rate 2000
# the first site-building step ends in about half its time, and after ten
# presses of minus, replayed, it takes its whole time.
set -euo pipefail
guide="$1"
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"
orvane_force_cd "$sample_cd"

speed_keys() {  # speed_keys KP_Add|KP_Subtract COUNT
  xdotool windowfocus --sync "$window"
  for _ in $(seq "$2"); do xdotool keydown ctrl+alt+"$1" keyup "$1" keyup ctrl+alt; done
}
# The seconds from now until the video stops moving, to a tenth.
seconds_until_still() {
  local start last_change previous="" sum now
  start="$(date +%s.%N)" last_change="$start"
  while true; do
    sum="$(area_sum "$video_area")" now="$(date +%s.%N)"
    if [[ "$sum" != "$previous" ]]; then
      previous="$sum" last_change="$now"
    elif (($(bc <<< "$now - $last_change > 1.5"))); then
      break
    fi
    (($(bc <<< "$now - $start < 90"))) || fail "the clip never ended"
  done
  bc <<< "scale=1; ($last_change - $start) / 1"
}

frames="$(ffprobe -v error -select_streams v -show_entries stream=nb_frames -of csv=p=0 \
  "$sample_cd/avis/byow1.avi")"
clip_seconds="$(bc <<< "scale=1; $frames / 15")"

start_guide
window="$(guide_window)"
click site
check "Build a Web Site plays its first step" area_changes "$video_area"
for layout in us gb de fr; do
  setxkbmap -layout "$layout"
  [[ "$(xmodmap -pke)" =~ keycode\ +86\ =\ KP_Add[^$'\n']*XF86Next_VMode ]] ||
    fail "the $layout map does not turn Ctrl+Alt+keypad plus into XF86Next_VMode"
  speed_keys KP_Subtract 10
  check "on the $layout map ten presses of Ctrl+Alt+keypad minus hold the clip" area_still "$video_area"
  speed_keys KP_Add 10
  check "and ten of Ctrl+Alt+keypad plus let it run again" area_changes "$video_area"
done

setxkbmap -layout us
click rewind
speed_keys KP_Add 10
fast="$(seconds_until_still)"
(($(bc <<< "$fast < 0.7 * $clip_seconds"))) ||
  fail "at rate 2000 the ${clip_seconds}-second clip took $fast s"
passed "at rate 2000 the ${clip_seconds}-second clip ends after $fast s"

speed_keys KP_Subtract 10
click site-replay
slow="$(seconds_until_still)"
(($(bc <<< "$slow > 0.85 * $clip_seconds && $slow > $fast + 0.2 * $clip_seconds"))) ||
  fail "after ten presses of minus the clip took $slow s"
passed "after ten presses of Ctrl+Alt+keypad minus it takes $slow s again"
all_passed
