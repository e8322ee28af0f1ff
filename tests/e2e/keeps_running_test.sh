#!/usr/bin/env bash
# The guide goes on after every message it shows while it runs, on the sample
# CD under Xvfb with openbox: a clip that cannot be played, a pipe where a
# clip belongs, a full disk (a small tmpfs) and a read-only report folder each
# show their box; after OK the guide is still running and docked, and a menu
# click plays the next section. The disk cases need the right to mount
# (root); where it is missing they are skipped, saying so.
set -euo pipefail
guide="$1"
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"

# A copy of the sample CD with two clips spoiled: one holds bytes no player
# can play, the other is a pipe that never gives data.
cd_copy="$work/cd"
cp -r "$sample_cd" "$cd_copy"
head -c 4096 /dev/urandom > "$cd_copy/avis/Getting Connected Overview.avi"
rm "$cd_copy/avis/getting connected ISP overview.avi"
mkfifo "$cd_copy/avis/getting connected ISP overview.avi"
orvane_force_cd "$cd_copy"

data_folder="$HOME/.local/share"
unmount_data() { if mountpoint -q "$data_folder"; then umount "$data_folder"; fi; }
trap 'unmount_data; orvane_end_session' EXIT

# The visible box of the guide's own, whatever its title: one of its error
# boxes or a message titled "Guide".
box_shown() { xdotool search --onlyvisible --name '^(Error [0-9]+ in .*|Guide)$' 2>/dev/null | head -1; }
# Presses OK in the box once it shows within the seconds given; fails naming what was expected.
answer_the_box() {  # answer_the_box SECONDS WHAT
  local box=""
  wait_until "$1" eval 'box="$(box_shown)"; [[ -n "$box" ]]' || fail "no box for $2"
  passed "a box tells of $2: $(xdotool getwindowname "$box")"
  xdotool windowactivate --sync "$box" key --clearmodifiers Return
  wait_until 5 eval '[[ -z "$(box_shown)" ]]' || fail "the box for $2 did not close"
}
# The guide runs on, docked, and a click on a section plays its clip.
goes_on() {  # goes_on CONTROL CLIP
  local clip="$2"
  # The old fault ended the program a moment after OK.
  ! wait_until 2 guide_ended || fail "the guide ended after OK"
  passed "after OK the guide is still running"
  local window
  window="$(xdotool search --onlyvisible --name '^The Telvarro Toolkit$' | head -1)"
  check "and still docked on the right" eval '[[ -n "$window" && "$(geometry "$window")" == "836 0 188 768" && "$(work_area)" == "0,0,836,768" ]]'
  click "$1"
  check "and a click on '$1' plays \"$clip\"" eval '[[ "$(open_clip)" == "$clip" ]]'
}
# A click on the slider's track near its end ends the playing clip at once.
skip_clip() { xdotool mousemove 992 165 click 1 mousemove 400 400; }
# Skips clips until the guide shows a box.
skip_until_box() {
  local tries=0
  until [[ -n "$(box_shown)" ]]; do
    ((++tries < 60)) || fail "no box came"
    skip_clip
    sleep 1
  done
}

start_guide
click connect
check "Getting Connected shows its sub-menu" area_still "850 292 160 440"

click connect-overview
answer_the_box 10 "a clip that cannot be played"
goes_on hardware "getting connected hardware 1."
click pause

click provider
# A pipe would once have held the window for the player's whole open limit.
answer_the_box 3 "a pipe where a clip belongs"
goes_on hardware "getting connected hardware 1."

mkdir -p "$data_folder"
# A disk too small for the report folder: its copy fails half-way.
if mount -t tmpfs -o size=16k tmpfs "$data_folder" 2>/dev/null; then
  skip_until_box
  answer_the_box 1 "a report folder that does not fit on the disk"
  [[ ! -e "$data_folder/orvane" ]] || fail "a half-copied report folder was left"
  passed "no half-copied report folder is left"
  goes_on hardware "getting connected hardware 1."

  # A report folder that cannot be written to.
  unmount_data
  mount -t tmpfs -o size=1m tmpfs "$data_folder"
  cp -r "$cd_copy/ORVANE" "$data_folder/orvane"
  mount -o remount,ro "$data_folder"
  skip_until_box
  answer_the_box 1 "a read-only report folder"
  goes_on hardware "getting connected hardware 1."
  unmount_data
else
  echo "skipped: the full and read-only disks need the right to mount a tmpfs"
fi

x11_client close "$(guide_window)"
check "the guide closes when asked" guide_ended
check "and gives the screen edge back" eval '[[ "$(work_area)" == "0,0,1024,768" ]]'
all_passed
