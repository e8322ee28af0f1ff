#!/usr/bin/env bash
# Sourced by the end-to-end tests: a display of their own (Xvfb 1024x768 with
# openbox, unless the script sets ORVANE_E2E_OWN_DISPLAY and starts one with
# dock_display), a temporary home, runtime and settings folder in $work,
# and the processes listed in pids stopped at exit.
source "${ORVANE_SOURCE_DIR}/scripts/display.sh"
unset DISPLAY
[[ -n "${ORVANE_E2E_OWN_DISPLAY:-}" ]] || orvane_start_display 1024 768

work="$(mktemp -d)"
pids=()
orvane_end_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
  orvane_stop_display
}
trap orvane_end_session EXIT
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
mkdir -p "$XDG_CONFIG_HOME/ORVANE" "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"

fail() { echo "FAIL: $*"; exit 1; }
# Forces the guide's CD root to a folder; "%2A" is how the settings file
# spells the "*" of the key "CD*".
orvane_force_cd() { printf '[Force]\nCD%%2A=%s/\n' "$1" > "$XDG_CONFIG_HOME/ORVANE/Guide.ini"; }

# --- Docking: desktops, windows and the space docks hold ----------------------

# Waits up to five seconds for a command to succeed; fails saying $1 if it never does.
dock_wait_until() {
  local message="$1"
  shift
  for _ in $(seq 1 50); do
    "$@" && return 0
    sleep 0.1
  done
  fail "$message"
}

# An Xorg server on the dummy driver at 1024x768, whose modes, monitors and
# density the test can change, under window manager $1 (openbox, icewm,
# xfwm4, fluxbox or jwm); DISPLAY names it. Both stop when the test ends.
dock_display() {
  local manager="$1" number
  number="$(orvane_free_display_number)"
  mkdir -p "$work/xorg.conf.d"
  Xorg ":$number" -config "${ORVANE_SOURCE_DIR}/tests/support/xorg-dummy.conf" \
    -configdir "$work/xorg.conf.d" -logfile "$work/xorg.log" -noreset -nolisten tcp \
    -novtswitch -sharevts >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$number"
  dock_wait_until "Xorg did not start (see $work/xorg.log)" dock_server_answers
  if [[ "$manager" == xfwm4 ]]; then
    # xfwm4 keeps its settings in xfconf, which it reaches over a session bus
    # of the test's own; no accessibility bus comes with it.
    dbus-daemon --session --nofork --print-address=1 >"$work/bus" 2>/dev/null &
    pids+=($!)
    dock_wait_until "no session bus" test -s "$work/bus"
    DBUS_SESSION_BUS_ADDRESS="$(head -1 "$work/bus")" NO_AT_BRIDGE=1 \
      xfwm4 --compositor=off >/dev/null 2>&1 &
  else
    "$manager" >/dev/null 2>&1 &
  fi
  pids+=($!)
  dock_wait_until "$manager did not start" dock_work_area_settled
}

dock_server_answers() { xdpyinfo >/dev/null 2>&1; }

# Whether the window manager publishes a work area that stays the same for a
# moment, its own panel included.
dock_work_area_settled() {
  local before
  before="$(dock_work_area)"
  [[ -n "$before" ]] || return 1
  sleep 0.3
  [[ "$(dock_work_area)" == "$before" ]]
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

# "x,y,width,height" of the current desktop's work area; desktop $1 if given.
dock_work_area() {
  local desktop="${1:-$(xprop -root _NET_CURRENT_DESKTOP 2>/dev/null | sed -n 's/.*= \([0-9]*\)$/\1/p')}"
  xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/.*= //p' | tr -d ' ' | tr ',' '\n' |
    sed -n "$((4 * ${desktop:-0} + 1)),$((4 * ${desktop:-0} + 4))p" | paste -sd,
}
dock_wait_for_work_area() {
  for _ in $(seq 1 50); do
    [[ "$(dock_work_area)" == "$1" ]] && return 0
    sleep 0.1
  done
  fail "work area $(dock_work_area), expected $1"
}

# The first visible window named exactly $1.
dock_window_named() {
  local window
  for _ in $(seq 1 100); do
    window="$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)"
    [[ -n "$window" ]] && { echo "$window"; return 0; }
    sleep 0.1
  done
  fail "no window named '$1'"
}

# "x y width height" of a window's own rectangle on the screen.
dock_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                            /Width:/ {w=$NF} /Height:/ {h=$NF} END {print x, y, w, h}'
}
dock_wait_for_geometry() {
  for _ in $(seq 1 50); do
    [[ "$(dock_geometry "$1")" == "$2" ]] && return 0
    sleep 0.1
  done
  fail "window at $(dock_geometry "$1"), expected $2"
}

# The depths of a window's strut as "left,right,top,bottom".
dock_strut() { xprop -id "$1" _NET_WM_STRUT | sed 's/.*= //' | tr -d ' '; }

# Asks window $2 of process $1 to close, as its close button would, and waits for the process to end.
dock_close() {
  /usr/bin/python3 "${ORVANE_SOURCE_DIR}/tests/support/x11_test_client.py" close "$2"
  for _ in $(seq 1 50); do kill -0 "$1" 2>/dev/null || return 0; sleep 0.1; done
  fail "process $1 did not end when its window closed"
}

# Starts a test dock holding $2 pixels on edge $1 (see x11_test_client.py); it
# ends with the test, or with kill "$dock_pid".
dock_start_test_dock() {
  /usr/bin/python3 "${ORVANE_SOURCE_DIR}/tests/support/x11_test_client.py" dock "$1" "$2" \
    >/dev/null &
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
