#!/usr/bin/env bash
# The guide on Wayland compositor $1 (sway, kwin, mutter or weston), headless
# with XWayland, started three ways: with Qt's Wayland backend forced, with
# nothing set (as from the desktop entry), and with QT_QPA_PLATFORM=xcb.
# It never crashes. Where it docks, it stands along the right edge at full
# height, a maximised native window and a maximised XWayland window stop
# beside it, Overview plays, and quitting gives the edge back; elsewhere it
# says what it needs, or runs as the compositor places it. Each run prints a
# "result:" line with what it measured. With ORVANE_SCREENSHOT_DIR set, each
# docked run also leaves a picture of the output there.
set -euo pipefail
compositor="$1"
guide="$2"
ORVANE_E2E_OWN_DISPLAY=1
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"
source "${ORVANE_SOURCE_DIR}/tests/e2e/wayland/compositor.sh"

# What each start gives on each compositor:
#   native   a layer surface on the right edge (the compositor's layer shell)
#   x11      an EWMH dock through XWayland
#   message  no dock to be had: the guide says what it needs
#   window   an ordinary window through XWayland, where the compositor
#            honours no X11 dock (sway tiles it, weston floats it)
declare -A expected=(
  [sway:wayland]=native [sway:default]=native [sway:xcb]=window
  [kwin:wayland]=native [kwin:default]=native [kwin:xcb]=x11
  [mutter:wayland]=message [mutter:default]=x11 [mutter:xcb]=x11
  [weston:wayland]=message [weston:default]=window [weston:xcb]=window
)
docked_width=188
docked_x=$((screen_width - docked_width))
video_area="850 15 160 120"

compositor_start "$compositor"
orvane_force_cd "$sample_cd"
maximised_start wayland
maximised_start xcb
settle_maximised_width wayland
native_free="$settled_width"
settle_maximised_width xcb
x11_free="$settled_width"
passed "$compositor: without the guide a maximised native window is $native_free px wide, an XWayland one $x11_free"

# Starts the guide with QT_QPA_PLATFORM=$1, or nothing set for "default".
start_guide_as() {
  if [[ "$1" == default ]]; then
    "$guide" > "$work/guide.log" 2>&1 &
  else
    QT_QPA_PLATFORM="$1" "$guide" > "$work/guide.log" 2>&1 &
  fi
  guide_pid=$!
  pids+=($guide_pid)
}
guide_x11_window() { xdotool search --onlyvisible --name '^The Telvarro Toolkit$' 2>/dev/null | head -1 || true; }
says_what_it_needs() { grep -q 'zwlr_layer_shell_v1' "$work/guide.log"; }
# Sets got to how the guide came up: message, x11 or window (through
# XWayland), or native once the maximised native window has made room.
read_outcome() {
  got=""
  if says_what_it_needs; then got=message; return; fi
  local window
  window="$(guide_x11_window)"
  if [[ -n "$window" ]]; then
    # A dock stands on the right edge, and the maximised XWayland window
    # makes room for it; anything else, after a few seconds, is the
    # compositor's own choice.
    if [[ "$(geometry "$window")" == "$docked_x 0 $docked_width $screen_height" &&
          "$(maximised_width xcb)" == $((x11_free - docked_width)) ]]; then
      got=x11
    elif ((++x11_looks > 30)); then
      got=window
    fi
  elif [[ "$(maximised_width wayland)" != "$native_free" ]]; then
    got=native
  fi
}
# Fails if the guide has ended: the old fault was a crash within seconds.
still_running() {
  guide_running && return
  local status=0
  wait "$guide_pid" || status=$?
  fail "the guide ended with status $status: $(cat "$work/guide.log")"
}
# A checksum of the guide's video, from its X window or from the output.
video_sum() {
  if [[ -n "$window" ]]; then
    import -window "$window" -crop "160x120+$((850 - docked_x))+15" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
  else
    compositor_area_sum "$video_area"
  fi
}
video_changes() {
  local before
  before="$(video_sum)"
  wait_until 4 eval '[[ "$(video_sum)" != "$before" ]]'
}
click_at() {  # click_at CONTROL, on the guide's own platform
  if [[ -n "$window" ]]; then click "$1"; else compositor_click ${at[$1]}; fi
}
can_click() { [[ -n "$window" || "$compositor" == sway ]]; }

for start in wayland default xcb; do
  want="${expected[$compositor:$start]}"
  start_guide_as "$start"
  x11_looks=0
  wait_until 20 eval 'read_outcome; [[ -n "$got" ]]' || fail "$compositor, $start: the guide came up as nothing known"
  [[ "$got" == "$want" ]] || fail "$compositor, $start: the guide came up as '$got', expected '$want'"
  still_running
  window="$(guide_x11_window)"
  case "$got" in
    message)
      sleep 2
      still_running
      passed "$compositor, $start: no crash; the guide says: $(head -1 "$work/guide.log")"
      echo "result: $compositor | $start | message | - | - | -"
      kill "$guide_pid"
      wait "$guide_pid" 2>/dev/null || true
      continue
      ;;
    window)
      sleep 2
      still_running
      place="$(geometry "$window")"
      passed "$compositor, $start: no crash; through XWayland the guide is an ordinary window at $place"
      echo "result: $compositor | $start | window $place | $(maximised_width wayland) | $(maximised_width xcb) | -"
      close_and_wait "$guide_pid" "$window"
      continue
      ;;
  esac

  # Docked, natively or through XWayland.
  if [[ "$got" == x11 ]]; then
    wait_for_geometry "$window" "$docked_x 0 $docked_width $screen_height"
    place="$docked_x 0 $docked_width $screen_height"
  else
    place="layer surface, right edge"
  fi
  wait_for_maximised_width wayland $((native_free - docked_width))
  wait_for_maximised_width xcb $((x11_free - docked_width))
  passed "$compositor, $start ($got): the guide stands at $place; maximised windows stop beside it: native $(maximised_width wayland), XWayland $(maximised_width xcb)"
  if [[ -n "${ORVANE_SCREENSHOT_DIR:-}" && "$compositor" =~ ^(sway|kwin)$ ]]; then
    sleep 1
    compositor_screenshot "$ORVANE_SCREENSHOT_DIR/docked-$compositor-$got.png"
    echo "saved $ORVANE_SCREENSHOT_DIR/docked-$compositor-$got.png"
  fi
  plays="-"
  if can_click; then
    click_at overview
    check "$compositor, $start ($got): Overview plays" video_changes
    plays=yes
  fi
  echo "result: $compositor | $start | $got $place | $(maximised_width wayland) | $(maximised_width xcb) | $plays"
  if can_click; then
    click_at close
    sleep 1
    click_at close
  else
    # Nothing here can press the guide's buttons: it is asked to end as
    # the session would end it.
    kill "$guide_pid"
  fi
  wait_until 10 eval '! guide_running' || fail "$compositor, $start: the guide did not end"
  wait_for_maximised_width wayland "$native_free"
  wait_for_maximised_width xcb "$x11_free"
  passed "$compositor, $start ($got): after the guide ends, maximised windows have the whole width again"
done
all_passed
