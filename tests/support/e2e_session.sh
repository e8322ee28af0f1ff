#!/usr/bin/env bash
# Sourced by the end-to-end tests: a display of their own (Xvfb 1024x768 with
# openbox, unless the script sets ORVANE_E2E_OWN_DISPLAY and starts one with
# dock_display), a temporary home, runtime, settings and cache folder in
# $work, the processes listed in pids stopped at exit, and the helpers the
# scripts share for waiting, checking, looking at the screen and driving the
# guide.
source "${ORVANE_SOURCE_DIR}/scripts/display.sh"
unset DISPLAY
[[ -n "${ORVANE_E2E_OWN_DISPLAY:-}" ]] || orvane_start_display 1024 768

work="$(mktemp -d)"
pids=()
checks_passed=0
orvane_end_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  orvane_stop_display
  # A program started for the test on its bus (xfwm4's settings daemon) may
  # still be writing under $work while it ends: try again rather than fail a
  # test whose checks all held.
  for _ in 1 2 3 4 5 6 7 8 9 10; do
    rm -rf "$work" 2>/dev/null && return 0
    sleep 0.2
  done
  echo "warning: could not remove $work" >&2
}
trap orvane_end_session EXIT
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime" \
  HOME="$work/home"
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

# Starts a bus of the test's own, stopped when the test ends; sets
# bus_address to reach it.
start_bus() {
  dbus-daemon --session --nofork --print-address=1 >"$work/bus" 2>/dev/null &
  pids+=($!)
  wait_until 5 test -s "$work/bus" || fail "no session bus"
  bus_address="$(head -1 "$work/bus")"
}
# A session bus of the session's own, as every desktop session has; the
# programs started afterwards find it in DBUS_SESSION_BUS_ADDRESS.
session_bus() {
  start_bus
  export DBUS_SESSION_BUS_ADDRESS="$bus_address"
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
# "x,y,width,height" of the current desktop's work area; desktop $1 if given.
work_area() {
  local desktop="${1:-$(xprop -root _NET_CURRENT_DESKTOP 2>/dev/null | sed -n 's/.*= \([0-9]*\)$/\1/p')}"
  xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ' | tr ',' '\n' |
    sed -n "$((4 * ${desktop:-0} + 1)),$((4 * ${desktop:-0} + 4))p" | paste -sd,
}
wait_for_work_area() {
  local expected="$1"
  wait_until 5 eval '[[ "$(work_area)" == "$expected" ]]' || fail "work area $(work_area), expected $expected"
}
wait_for_geometry() {  # wait_for_geometry WINDOW "x y width height"
  local window="$1" expected="$2"
  wait_until 5 eval '[[ "$(geometry "$window")" == "$expected" ]]' \
    || fail "window at $(geometry "$window"), expected $expected"
}

# Asks window $2 of process $1 to close, as its close button would, and waits for the process to end.
close_and_wait() {
  local pid="$1"
  x11_client close "$2"
  wait_until 5 eval '! kill -0 "$pid" 2>/dev/null' || fail "process $pid did not end when its window closed"
}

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
# Never fails: a descriptor that closes while find walks the folder, or find cut
# short by head, would otherwise end a caller running under set -e.
open_clip() {
  { find "/proc/$guide_pid/fd" -lname '*.avi' -printf '%l\n' 2>/dev/null || true; } | head -1 |
    sed 's|.*/||; s|avi$||'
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
# The menu below its first button, which holds the keyboard's ring while the
# guide has the focus (it takes it at start).
menu_below_first="850 430 160 302"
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

# An HTTP server on 127.0.0.1 for the script's life, answering with the
# Python request handler class Handler read from standard input (http.server,
# sys and time imported; the arguments given here in sys.argv[1:]); sets
# http_address to its address.
http_servers=0
http_server() {
  local port_file="$work/http-port-$((++http_servers))" handler
  handler="$(cat)"
  python3 -c "import http.server, sys, time
$handler
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
with open('$port_file', 'w') as out:
    out.write(str(server.server_port))
server.serve_forever()" "$@" & pids+=($!)
  wait_until 10 test -s "$port_file" || fail "the HTTP server on 127.0.0.1 did not start"
  http_address="http://127.0.0.1:$(cat "$port_file")/"
}

# --- Docking: desktops, windows and the space docks hold ----------------------

# Waits up to five seconds for a command to succeed; fails saying $1 if it never does.
dock_wait_until() {
  local message="$1"
  shift
  wait_until 5 "$@" || fail "$message"
}

# An Xorg server on the dummy driver at 1024x768, whose modes, monitors and
# density the test can change, under window manager $1 (openbox, icewm,
# xfwm4, fluxbox or jwm); DISPLAY names it. Both stop when the test ends.
dock_display() {
  local manager="$1"
  mkdir -p "$work/xorg.conf.d"
  orvane_start_x_server Xorg -config "${ORVANE_SOURCE_DIR}/tests/support/xorg-dummy.conf" \
    -configdir "$work/xorg.conf.d" -logfile "$work/xorg.log" -noreset -nolisten tcp \
    -novtswitch -sharevts || fail "Xorg did not start (see $work/xorg.log)"
  pids+=($ORVANE_X_PID)
  dock_wait_until "Xorg did not start (see $work/xorg.log)" dock_server_answers
  if [[ "$manager" == xfwm4 ]]; then
    # xfwm4 keeps its settings in xfconf, which it reaches over a session bus
    # of the test's own; no accessibility bus comes with it.
    start_bus
    DBUS_SESSION_BUS_ADDRESS="$bus_address" NO_AT_BRIDGE=1 xfwm4 --compositor=off >/dev/null 2>&1 &
  else
    "$manager" >/dev/null 2>&1 &
  fi
  pids+=($!)
  dock_wait_until "$manager did not start" work_area_settled
}

dock_server_answers() { xdpyinfo >/dev/null 2>&1; }

# Whether the window manager publishes a work area that stays the same for a
# moment, its own panel included.
work_area_settled() {
  local before
  before="$(work_area)"
  [[ -n "$before" ]] || return 1
  sleep 0.3
  [[ "$(work_area)" == "$before" ]]
}

# Gives the dummy screen one monitor in mode $1 (for example 800x600).
dock_screen_mode() {
  xrandr --output DUMMY1 --off --output DUMMY0 --mode "$1" --pos 0x0 >/dev/null 2>&1 ||
    fail "no screen mode $1"
}

# Two monitors side by side: 1280x1024 on the left, 1024x768 on the right.
dock_two_monitors() {
  xrandr --addmode DUMMY1 1024x768 >/dev/null 2>&1 || true
  xrandr --output DUMMY0 --mode 1280x1024 --pos 0x0 --output DUMMY1 --mode 1024x768 --pos 1280x0 \
    >/dev/null 2>&1 || fail "no second monitor"
}

# The screen's density for programs that start from now on (Xft.dpi).
dock_dpi() { echo "Xft.dpi: $1" | xrdb -merge; }

# The depths of a window's strut as "left,right,top,bottom".
dock_strut() { xprop -id "$1" _NET_WM_STRUT | sed 's/.*= //' | tr -d ' '; }

# Starts a test dock holding $2 pixels on edge $1 (see x11_test_client.py); it
# ends with the test, or with kill "$dock_pid".
dock_start_test_dock() {
  # Not through x11_client: $! must be the dock itself, not a subshell.
  /usr/bin/python3 "${ORVANE_SOURCE_DIR}/tests/support/x11_test_client.py" dock "$1" "$2" >/dev/null &
  dock_pid=$!
  pids+=($dock_pid)
}

# Drags with the primary button from ($1, $2) to ($3, $4), in a few steps as a hand would.
dock_drag() {
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  local step
  for step in 1 2 3 4; do
    xdotool mousemove $(($1 + ($3 - $1) * step / 4)) $(($2 + ($4 - $2) * step / 4))
    sleep 0.15
  done
  xdotool mouseup 1
}

# The window named $1 that is a dialog, such as a message box with its owner's caption.
dock_dialog_named() {
  local window
  for _ in $(seq 1 100); do
    for window in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG &&
        { echo "$window"; return 0; }
    done
    sleep 0.1
  done
  fail "no dialog named '$1'"
}
