#!/usr/bin/env bash
# Sourced: makes sure DISPLAY names a running X server with a window manager.
# With no display it starts Xvfb and openbox, stopped again when the caller exits.

# Prints the number of a display that no X server holds.
orvane_free_display_number() {
  local number
  for number in $(seq 90 140); do
    [[ -e "/tmp/.X11-unix/X$number" || -e "/tmp/.X$number-lock" ]] || break
  done
  echo "$number"
}

orvane_start_display() {
  local width="${1:-1024}" height="${2:-768}"
  if [[ -n "${DISPLAY:-}" ]] && xdpyinfo >/dev/null 2>&1; then return 0; fi
  local number
  number="$(orvane_free_display_number)"
  Xvfb ":$number" -screen 0 "${width}x${height}x24" -nolisten tcp >/dev/null 2>&1 &
  ORVANE_XVFB_PID=$!
  export DISPLAY=":$number"
  for _ in $(seq 1 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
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
