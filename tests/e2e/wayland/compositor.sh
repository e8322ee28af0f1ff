#!/usr/bin/env bash
# Sourced by the Wayland end-to-end tests after e2e_session.sh (with
# ORVANE_E2E_OWN_DISPLAY set): one compositor, headless, on a 1024x768 output
# with XWayland, and the helpers to run programs on it, to read what it
# shows and to drive its pointer. After compositor_start, WAYLAND_DISPLAY
# (a full path), DISPLAY and XAUTHORITY name its Wayland socket and its
# XWayland server for every program the test starts.

screen_width=1024
screen_height=768
# sway will not run as root: it runs as this user, made for the test.
wayland_user=orvane-wayland
# KWin's binary carries a file capability (CAP_SYS_RESOURCE) that a sandbox
# may not grant; a copy without it runs anywhere. KWin only takes its own
# window-system plugin in a program named kwin_wayland.
kwin_copy() {
  mkdir -p "$work/kwin"
  cp /usr/bin/kwin_wayland "$work/kwin/kwin_wayland"
  echo "$work/kwin/kwin_wayland"
}

# Starts compositor $1 (sway, kwin, mutter or weston) and waits until its
# Wayland socket and its XWayland display are known.
compositor_start() {
  compositor="$1"
  compositor_dir="$(mktemp -d /tmp/orvane-wayland.XXXXXX)"
  chmod 700 "$compositor_dir"
  trap 'orvane_end_session; rm -rf "$compositor_dir"' EXIT
  # A program the compositor starts in its session tells where XWayland is,
  # and stays (Mutter ends with it) until the test stops it by its number.
  # sway's XWayland lets in its own user's programs only: root's too, then.
  local let_root_in=":"
  [[ "$compositor" == sway ]] && let_root_in="xhost +si:localuser:root"
  printf '%s\n' "$let_root_in" \
    "echo \"\$DISPLAY \$\$ \$XAUTHORITY\" > $compositor_dir/x11" 'exec sleep 100000' \
    > "$compositor_dir/report.sh"
  local report="sh $compositor_dir/report.sh"
  # The session's bus, for the compositor and every program of the session:
  # without one, libdbus would fork a launcher from the guide, and a fork of
  # a sanitized program with threads can hang in the allocator.
  session_bus
  case "$compositor" in
    sway)
      id "$wayland_user" >/dev/null 2>&1 ||
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$wayland_user"
      chown "$wayland_user" "$compositor_dir"
      # The two maximised windows go to workspaces of their own, or sway
      # would tile them side by side.
      cat > "$compositor_dir/config" <<SWAY
output HEADLESS-1 mode ${screen_width}x${screen_height} position 0 0
# A green desktop shows through anything drawn not quite opaque.
output HEADLESS-1 bg #00ff00 solid_color
xwayland enable
assign [app_id="maximised_window"] workspace 1
assign [class="maximised_window"] workspace 2
exec $report
SWAY
      env -i PATH="$PATH" XDG_RUNTIME_DIR="$compositor_dir" WLR_BACKENDS=headless \
        WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        setpriv --reuid="$wayland_user" --regid="$wayland_user" --clear-groups \
        sway -c "$compositor_dir/config" > "$work/compositor.log" 2>&1 &
      ;;
    kwin)
      # A test's compositor: its screenshots and input need no permission.
      env XDG_RUNTIME_DIR="$compositor_dir" \
        KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
        "$(kwin_copy)" --virtual --width "$screen_width" --height "$screen_height" --xwayland \
        --no-lockscreen --no-global-shortcuts --no-kactivities --socket wayland-orvane \
        "$report" > "$work/compositor.log" 2>&1 &
      ;;
    mutter)
      env XDG_RUNTIME_DIR="$compositor_dir" \
        mutter --headless --wayland --virtual-monitor "${screen_width}x${screen_height}" \
        --wayland-display wayland-orvane -- $report > "$work/compositor.log" 2>&1 &
      ;;
    weston)
      env XDG_RUNTIME_DIR="$compositor_dir" weston --backend=headless-backend.so \
        --width="$screen_width" --height="$screen_height" --xwayland --socket=wayland-orvane \
        --idle-time=0 > "$work/compositor.log" 2>&1 &
      ;;
    *) fail "no compositor $compositor" ;;
  esac
  compositor_pid=$!
  pids+=($compositor_pid)
  wait_until 30 compositor_socket_ready || fail "$compositor did not start (see $(cat "$work/compositor.log"))"
  export WAYLAND_DISPLAY
  WAYLAND_DISPLAY="$(compositor_socket)"
  if [[ "$compositor" == weston ]]; then
    wait_until 30 grep -q 'xserver listening on display' "$work/compositor.log" || fail "weston has no XWayland"
    echo "$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/compositor.log") -" \
      > "$compositor_dir/x11"
  fi
  wait_until 30 test -s "$compositor_dir/x11" || fail "$compositor started no XWayland: $(tail -5 "$work/compositor.log")"
  local x11
  read -r -a x11 < "$compositor_dir/x11"
  export DISPLAY="${x11[0]}"
  [[ "${x11[1]}" == - ]] || pids+=("${x11[1]}")
  if [[ -n "${x11[2]:-}" ]]; then export XAUTHORITY="${x11[2]}"; else unset XAUTHORITY; fi
  # The session a user of this desktop has.
  export XDG_SESSION_TYPE=wayland
  unset QT_QPA_PLATFORM
}

compositor_socket() {
  find "$compositor_dir" -maxdepth 1 -type s -name 'wayland-*' | head -1
}
compositor_socket_ready() { [[ -n "$(compositor_socket)" ]]; }

# sway's own command line, as its user, on its socket.
sway_command() {
  SWAYSOCK="$(find "$compositor_dir" -maxdepth 1 -type s -name 'sway-ipc.*' | head -1)" swaymsg "$@"
}

# Starts a window that asks to be maximised, on platform $1 (wayland or xcb),
# writing the sizes it is given to $work/maximised-$1.
maximised_start() {
  QT_QPA_PLATFORM="$1" "$ORVANE_BUILD_DIR/tests/maximised_window" > "$work/maximised-$1" 2>&1 &
  pids+=($!)
}
# The width the maximised window of platform $1 has now.
maximised_width() { sed -n 's/^size \([0-9]*\) .*/\1/p' "$work/maximised-$1" 2>/dev/null | tail -1; }
wait_for_maximised_width() {  # wait_for_maximised_width PLATFORM WIDTH
  local platform="$1" width="$2"
  wait_until 30 eval '[[ "$(maximised_width "$platform")" == "$width" ]]' ||
    fail "the maximised $platform window is $(maximised_width "$platform") px wide, expected $width"
}
# Waits until the maximised window of platform $1 keeps one width for a
# second, and sets settled_width to it.
settle_maximised_width() {
  local tries
  for tries in $(seq 1 15); do
    settled_width="$(maximised_width "$1")"
    sleep 1
    [[ -n "$settled_width" && "$(maximised_width "$1")" == "$settled_width" ]] && return
  done
  fail "the maximised $1 window never settled: $(cat "$work/maximised-$1")"
}

# Saves a picture of the whole output to $1 through the compositor's own means.
compositor_screenshot() {
  case "$compositor" in
    sway) grim "$1" ;;
    kwin)
      /usr/bin/python3 "${ORVANE_SOURCE_DIR}/tests/e2e/wayland/kwin_screenshot.py" "$1" ;;
    *) fail "no screenshot on $compositor" ;;
  esac
}
