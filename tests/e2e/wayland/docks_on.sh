#!/usr/bin/env bash
# The guide on Wayland compositor $1 (sway, kwin, mutter or weston), headless
# with XWayland, started three ways: with Qt's Wayland backend forced, with
# nothing set (as from the desktop entry), and with QT_QPA_PLATFORM=xcb.
# It never crashes. Where it docks, it stands along the right edge at full
# height, a maximised native window and a maximised XWayland window stop
# beside it, Overview plays (pressed through XWayland, or natively on sway
# with a virtual pointer: headless KWin gives a test no pointer over a native
# surface), and ending gives the edge back; elsewhere it says what it needs,
# or runs as the compositor places it. Natively on sway the video is opaque
# over the desktop, the panel takes the keyboard after a click, and it
# follows its output to a new size. Each run prints a
# "result:" line with what it measured. With ORVANE_SCREENSHOT_DIR set, the
# docked runs on sway and KWin leave the compositor's picture of them there.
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
  # Emptied here, not by the background start's redirection, which may come
  # after the first look at it: the last start's message would be read.
  : > "$work/guide.log"
  # The start-up trace says when the first clip is open, so its first
  # picture is on the screen soon after.
  : > "$work/trace"
  export ORVANE_STARTUP_TRACE="$work/trace"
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
    # A dock through XWayland makes room too, and its window may show a
    # moment after: native only when none has shown for a while.
    if ((++native_looks > 10)); then got=native; fi
  fi
}
# Whether the guide is running: a crashed child stays a zombie until it is
# waited for, and kill -0 still reaches that.
guide_alive() {
  local state
  state="$(ps -o stat= -p "$guide_pid" 2>/dev/null || true)"
  [[ -n "$state" && "$state" != Z* ]]
}
# Fails if the guide has ended: the old fault was a crash within seconds.
still_running() {
  guide_alive && return
  local status=0
  wait "$guide_pid" || status=$?
  fail "the guide ended with status $status: $(cat "$work/guide.log")"
}
# A checksum of the guide's video, from its X window (the root window of
# XWayland shows nothing).
video_sum() {
  local x y w h
  read -r x y w h <<< "$video_area"
  import -window "$window" -crop "${w}x${h}+$((x - docked_x))+$y" rgb:- 2>/dev/null | md5sum | cut -d' ' -f1
}
# The buttons are pressed through XWayland, or on sway's native surfaces
# with a pointer of the test's own (the virtual-pointer protocol); KWin
# headless gives a test no pointer over a native surface.
can_click() { [[ -n "$window" || "$compositor:$got" == sway:native ]]; }
native_click() {  # native_click CONTROL
  local x y
  read -r x y <<< "${at[$1]}"
  "$ORVANE_BUILD_DIR/tests/virtual_pointer" "$((x - 836 + docked_x))" "$y" "$screen_width" "$screen_height" click ||
    fail "$compositor: no virtual pointer"
}
click_guide() { if [[ -n "$window" ]]; then click "$1"; else native_click "$1"; fi; }
# The video as the compositor shows it.
native_video_sum() {
  local x y w h
  read -r x y w h <<< "$video_area"
  grim -g "$((docked_x + x - 836)),$y ${w}x$h" - | md5sum | cut -d' ' -f1
}
playing() {
  local before
  before="$(if [[ -n "$window" ]]; then video_sum; else native_video_sum; fi)"
  wait_until 4 eval '[[ "$(if [[ -n "$window" ]]; then video_sum; else native_video_sum; fi)" != "$before" ]]'
}
# The transport buttons as the compositor shows them, the keyboard's ring
# among them.
native_transport_sum() { grim -g "$((docked_x + 14)),180 160x40" - | md5sum | cut -d' ' -f1; }

# How much bluer than red an area ("WxH+X+Y") of a picture is, on average:
# about 0.15 to 0.2 on the guide's navy face, 0 on a grey window.
blueness() { convert "$1" -crop "$2" +repage -format '%[fx:mean.b-mean.r]' info:; }
# Whether the picture shows the guide's face in the strip along the right
# edge, down to its top and bottom rows, and an ordinary window left of it.
shows_guide_on_right() {
  local strip="${docked_width}x$screen_height+$docked_x+0"
  local top="${docked_width}x4+$docked_x+0" bottom="${docked_width}x4+$docked_x+$((screen_height - 4))"
  local left="${docked_width}x$screen_height+$((docked_x - 2 * docked_width))+0"
  awk -v s="$(blueness "$1" "$strip")" -v t="$(blueness "$1" "$top")" \
      -v b="$(blueness "$1" "$bottom")" -v l="$(blueness "$1" "$left")" \
      'BEGIN { exit !(s > 0.1 && t > 0.1 && b > 0.1 && l < 0.05) }'
}

for start in wayland default xcb; do
  want="${expected[$compositor:$start]}"
  start_guide_as "$start"
  x11_looks=0
  native_looks=0
  # A sanitized build on a busy machine takes a while to show its window.
  wait_until 60 eval 'read_outcome; [[ -n "$got" ]] || ! guide_alive' ||
    fail "$compositor, $start: the guide came up as nothing known: $(cat "$work/guide.log")"
  still_running
  [[ "$got" == "$want" ]] || fail "$compositor, $start: the guide came up as '$got', expected '$want'"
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
  wait_for_maximised_width wayland $((native_free - docked_width))
  wait_for_maximised_width xcb $((x11_free - docked_width))
  if [[ "$got" == x11 ]]; then
    wait_for_geometry "$window" "$docked_x 0 $docked_width $screen_height"
    place="$docked_x 0 $docked_width $screen_height"
    if [[ -n "${ORVANE_SCREENSHOT_DIR:-}" && "$compositor" == kwin ]]; then
      sleep 1
      compositor_screenshot "$ORVANE_SCREENSHOT_DIR/docked-$compositor-$start.png"
    fi
  else
    # A layer surface has no place a client can ask for: the compositor's
    # own picture shows where it stands.
    sleep 1
    compositor_screenshot "$work/docked.png"
    shows_guide_on_right "$work/docked.png" || fail "$compositor, $start: the guide is not along the right edge"
    place="$docked_x 0 $docked_width $screen_height (seen)"
    [[ -z "${ORVANE_SCREENSHOT_DIR:-}" ]] || cp "$work/docked.png" "$ORVANE_SCREENSHOT_DIR/docked-$compositor-$start.png"
  fi
  passed "$compositor, $start ($got): the guide stands at $place; maximised windows stop beside it: native $(maximised_width wayland), XWayland $(maximised_width xcb)"
  if [[ "$compositor:$got" == sway:native ]]; then
    # The video as the compositor shows it, over the green desktop: opaque,
    # so none of the green shows through (the title card is red and blue;
    # washed out, its green would be near 1).
    wait_until 60 grep -q "first clip opened" "$work/trace" || fail "$compositor, $start: no clip opened"
    sleep 1.5
    read -r x y w h <<< "$video_area"
    grim -g "$((docked_x + x - 836)),$y ${w}x$h" "$work/video.png"
    green="$(convert "$work/video.png" -format '%[fx:mean.g]' info:)"
    awk -v g="$green" 'BEGIN { exit !(g < 0.5) }' ||
      fail "$compositor, $start: the desktop shows through the video (mean green $green)"
    passed "$compositor, $start ($got): the video is opaque over a green desktop (mean green $green)"
    sway_command output HEADLESS-1 mode 1280x1024 >/dev/null
    wait_for_maximised_width wayland $((native_free + 1280 - screen_width - docked_width))
    compositor_screenshot "$work/larger.png"
    [[ "$(identify -format %h "$work/larger.png")" == 1024 ]] &&
      awk -v s="$(blueness "$work/larger.png" "${docked_width}x1024+$((1280 - docked_width))+0")" \
        'BEGIN { exit !(s > 0.1) }' || fail "$compositor, $start: the guide did not follow the output to 1280x1024"
    passed "$compositor, $start ($got): on an output changed to 1280x1024 the guide stands along its whole right edge"
    sway_command output HEADLESS-1 mode "${screen_width}x$screen_height" >/dev/null
    wait_for_maximised_width wayland $((native_free - docked_width))
  fi
  plays="-"
  if can_click; then
    click_guide overview
    check "$compositor, $start ($got): Overview plays" playing
    plays=yes
  fi
  if [[ "$compositor:$got" == sway:native ]]; then
    # A click on the panel gives it the keyboard (on compositors without
    # focus on demand, while the pointer stays over it); a Tab typed then
    # moves the ring along the transport (the menu waits while the clip plays).
    read -r x y <<< "${at[pause]}"
    "$ORVANE_BUILD_DIR/tests/virtual_pointer" "$((x - 836 + docked_x))" "$y" "$screen_width" "$screen_height" \
      click 6 &
    sleep 2
    transport_before="$(native_transport_sum)"
    wtype -k Tab
    check "$compositor, $start ($got): Tab typed on the keyboard reaches the panel" \
      eval '[[ "$(native_transport_sum)" != "$transport_before" ]]'
  fi
  echo "result: $compositor | $start | $got $place | $(maximised_width wayland) | $(maximised_width xcb) | $plays"
  if can_click; then
    click_guide close
    sleep 1
    click_guide close
  else
    # Ended as the session would end it.
    kill "$guide_pid"
  fi
  wait_until 10 eval '! guide_alive' || fail "$compositor, $start: the guide did not end"
  wait_for_maximised_width wayland "$native_free"
  wait_for_maximised_width xcb "$x11_free"
  passed "$compositor, $start ($got): after the guide ends, maximised windows have the whole width again"
done
all_passed
