#!/usr/bin/env bash
# Sourced by the end-to-end tests: a display of their own (Xvfb 1024x768 with
# openbox), a temporary home, runtime and settings folder in $work, the
# processes listed in pids stopped at exit, and the helpers the scripts share
# for waiting, checking, looking at the screen and driving the guide.
source "${ORVANE_SOURCE_DIR}/scripts/display.sh"
unset DISPLAY
orvane_start_display 1024 768

work="$(mktemp -d)"
pids=()
checks_passed=0
orvane_end_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
  orvane_stop_display
}
trap orvane_end_session EXIT
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
# The sample CD's stand-in installers say here that they were started.
export ORVANE_INSTALLER_LOG="$work/installers.log"
mkdir -p "$XDG_CONFIG_HOME/ORVANE" "$XDG_RUNTIME_DIR" "$HOME/Desktop"
chmod 700 "$XDG_RUNTIME_DIR"

fail() { echo "FAIL: $*"; exit 1; }
# Counts a check that held and says what it was.
passed() {
  checks_passed=$((checks_passed + 1))
  echo "ok: $*"
}
# The last line of a script: how many checks held, as counted.
all_passed() { echo "all $checks_passed checks passed"; }

# wait_until SECONDS COMMAND...: true once the command succeeds, tried every
# tenth of a second; false when the time is up. An eval'd command sees the
# caller's locals.
wait_until() {
  local tries=$(($1 * 10)); shift
  until "$@"; do
    ((--tries > 0)) || return 1
    sleep 0.1
  done
}
# check DESCRIPTION COMMAND...: the command must succeed within 10 seconds.
check() {
  local description="$1"; shift
  wait_until 10 "$@" || fail "$description"
  passed "$description"
}

# Forces the guide's CD root to a folder; "%2A" is how the settings file
# spells the "*" of the key "CD*".
orvane_force_cd() { printf '[Force]\nCD%%2A=%s/\n' "$1" > "$XDG_CONFIG_HOME/ORVANE/Guide.ini"; }
# Adds a line to a section of the guide's settings file.
orvane_setting() {  # orvane_setting SECTION KEY VALUE
  python3 - "$XDG_CONFIG_HOME/ORVANE/Guide.ini" "$@" <<'EOF'
import configparser, sys
path, section, key, value = sys.argv[1:]
settings = configparser.RawConfigParser()
settings.optionxform = str
settings.read(path)
if not settings.has_section(section):
    settings.add_section(section)
settings.set(section, key, value)
with open(path, "w") as out:
    settings.write(out, space_around_delimiters=False)
EOF
}
# The sample CD that the test build made (the CTest fixture "sample_cd").
sample_cd="${ORVANE_BUILD_DIR}/sample-cd"

x11_client() { /usr/bin/python3 "${ORVANE_SOURCE_DIR}/tests/support/x11_test_client.py" "$@"; }
windows_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l; }
# The first visible window with that exact title, waiting up to 10 seconds.
first_window_named() {
  local name="$1" window=""
  wait_until 10 eval 'window="$(xdotool search --onlyvisible --name "^$name\$" 2>/dev/null | head -1)"; [[ -n "$window" ]]' \
    || fail "no window named '$name'"
  echo "$window"
}
guide_window() { first_window_named "The Telvarro Toolkit"; }
# "x y width height" of a window's outer rectangle on the screen.
geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                            /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
work_area() { xprop -root _NET_WORKAREA | sed 's/.*= //' | cut -d, -f1-4 | tr -d ' '; }
# Presses Return in the first box with that title.
answer_box() {
  local box
  box="$(first_window_named "$1")"
  xdotool windowactivate --sync "$box" key --clearmodifiers Return
}
# Presses an access key (Alt and a letter) in the first window with that title.
press_access_key() {  # press_access_key TITLE LETTER
  local window
  window="$(first_window_named "$1")"
  xdotool windowactivate --sync "$window" key --clearmodifiers "alt+$2"
}

# Starts the guide with the given arguments and waits for its window.
start_guide() {
  "$guide" "$@" > "$work/guide.log" 2>&1 & guide_pid=$!; pids+=($guide_pid)
  guide_window > /dev/null
}
guide_running() { kill -0 "$guide_pid" 2>/dev/null; }
# The clip the guide has open: the video file its player holds, by clip name.
open_clip() {
  find "/proc/$guide_pid/fd" -lname '*.avi' -printf '%l\n' 2>/dev/null | head -1 | sed 's|.*/||; s|avi$||'
}
# Writes each clip the guide opens, one a line, to the file, from now until
# the session ends.
record_clips() {  # record_clips FILE
  (
    last=""
    while true; do
      clip="$(open_clip)"
      if [[ -n "$clip" && "$clip" != "$last" ]]; then echo "$clip" >> "$1"; last="$clip"; fi
      sleep 0.1
    done
  ) & pids+=($!)
}
guide_ended() { ! guide_running; }

# Where the guide's controls stand on a 1024 x 768 screen with the guide
# docked on the right: the centre of each, in screen pixels.
declare -A at=(
  [overview]="929 359" [connect]="929 443" [site]="929 528" [ordering]="929 612" [close]="929 696"
  [connect-overview]="929 395" [hardware]="929 472" [provider]="929 549" [optimise]="929 626"
  [connect-main-menu]="929 703"
  [site-next]="929 429" [site-replay]="929 546" [site-main-menu]="929 663"
  [rewind]="869 198" [play]="929 198" [pause]="989 198"
)
# The video and the commentary, as "x y width height" on the screen.
video_area="850 15 160 120"
commentary_area="850 222 161 60"

click() {  # click CONTROL: a click on a control of the guide, by its name in "at"
  # shellcheck disable=SC2086
  xdotool mousemove ${at[$1]} click 1
  xdotool mousemove 400 400
}
hover() {
  # shellcheck disable=SC2086
  xdotool mousemove ${at[$1]}
}
# A checksum of what the screen shows in an area ("x y width height").
area_sum() {
  local x y w h
  read -r x y w h <<< "$1"
  import -window root -crop "${w}x${h}+${x}+${y}" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}
# True when the area shows something else within two seconds.
area_changes() {
  local area="$1" before
  before="$(area_sum "$area")"
  wait_until 2 eval '[[ "$(area_sum "$area")" != "$before" ]]'
}
# True when the area shows the same for a second.
area_still() {
  local before
  before="$(area_sum "$1")"
  sleep 1
  [[ "$(area_sum "$1")" == "$before" ]]
}
screenshot() { import -window root "$1"; }
