#!/usr/bin/env bash
# Sourced: makes sure DISPLAY names a running X server with a window manager.
# With no display it starts Xvfb and openbox, stopped again when the caller exits.

# Starts an X server (the command and its arguments) on a display number it
# picks itself, so that servers started at the same moment never take the
# same one; sets ORVANE_X_PID and exports DISPLAY as ":N".
orvane_start_x_server() {
  local number_file
  number_file="$(mktemp)"
  "$@" -displayfd 3 3>"$number_file" >/dev/null 2>&1 &
  ORVANE_X_PID=$!
  for _ in $(seq 1 400); do
    [[ -s "$number_file" ]] && break
    kill -0 "$ORVANE_X_PID" 2>/dev/null || break
    sleep 0.05
  done
  local number
  number="$(head -1 "$number_file")"
  rm -f "$number_file"
  [[ -n "$number" ]] || { echo "the X server $1 did not start" >&2; return 1; }
  export DISPLAY=":$number"
}

orvane_start_display() {
  local width="${1:-1024}" height="${2:-768}"
  if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then return 0; fi
  orvane_start_x_server Xvfb -screen 0 "${width}x${height}x24" -nolisten tcp || return 1
  ORVANE_XVFB_PID=$ORVANE_X_PID
  openbox >/dev/null 2>&1 &
  ORVANE_WM_PID=$!
  # openbox is ready once it lists what it supports, activation included.
  for _ in $(seq 1 100); do
    xprop -root _NET_SUPPORTED 2>/dev/null | grep -q '_NET_ACTIVE_WINDOW' && break
    # On a busy machine openbox now and then fails to open a server that has
    # only just come up; without it nothing would ever manage a window.
    if ! kill -0 "$ORVANE_WM_PID" 2>/dev/null; then
      openbox >/dev/null 2>&1 &
      ORVANE_WM_PID=$!
    fi
    sleep 0.1
  done
  trap orvane_stop_display EXIT
}

orvane_stop_display() {
  [[ -n "${ORVANE_WM_PID:-}" ]] && kill "$ORVANE_WM_PID" 2>/dev/null
  [[ -n "${ORVANE_XVFB_PID:-}" ]] && kill "$ORVANE_XVFB_PID" 2>/dev/null
  wait 2>/dev/null || true
}
