#!/usr/bin/env bash
# The real program where a display does not answer or cannot be opened: a
# Wayland compositor that accepts and never answers, an X server that does the
# same, a DISPLAY that is garbage or names no server. Each run ends within
# seconds: the guide docks on the X server that works, or ends with status 1
# and its own message naming the display, never Qt's abort.
set -euo pipefail
guide="$1"
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"
orvane_force_cd "$sample_cd"
x_display="$DISPLAY"

# A server that accepts every connection and never says a word: on a unix
# socket at $1, or on the first free TCP port of an X display number (written
# to the file $2).
silent_server() {
  python3 -c '
import socket, sys
held = []
if sys.argv[1] == "unix":
    server = socket.socket(socket.AF_UNIX)
    server.bind(sys.argv[2])
else:
    server = socket.socket(socket.AF_INET)
    for number in range(50, 100):
        try:
            server.bind(("127.0.0.1", 6000 + number))
            break
        except OSError:
            pass
    with open(sys.argv[2], "w") as out:
        out.write(str(number))
server.listen(16)
while True:
    held.append(server.accept()[0])
' "$@" & pids+=($!)
}
silent_server unix "$XDG_RUNTIME_DIR/wayland-silent"
wait_until 5 test -S "$XDG_RUNTIME_DIR/wayland-silent" || fail "the silent compositor did not start"
silent_server tcp "$work/silent-x"
wait_until 5 test -s "$work/silent-x" || fail "the silent X server did not start"
silent_x="127.0.0.1:$(cat "$work/silent-x")"

# guide_says NAME COMMAND...: the command (the guide, in the environment it
# sets) ends by itself within 10 seconds with status 1 and the guide's own
# message naming NAME.
guide_says() {
  local name="$1" status=0 started=$SECONDS
  shift
  timeout 20 "$@" > "$work/guide.log" 2>&1 || status=$?
  ((SECONDS - started <= 10)) || fail "$name: took $((SECONDS - started)) s (status $status)"
  [[ "$status" == 1 ]] || fail "$name: status $status: $(cat "$work/guide.log")"
  ! grep -q 'Reinstalling' "$work/guide.log" || fail "$name: Qt's abort: $(cat "$work/guide.log")"
  grep -q "zwlr_layer_shell_v1" "$work/guide.log" || fail "$name: not the guide's message"
  grep -qF "\"$name\"" "$work/guide.log" || fail "$name: not named: $(cat "$work/guide.log")"
}

# A compositor that does not answer beside an X server that does: the guide
# docks on the X server.
started=$SECONDS
WAYLAND_DISPLAY=wayland-silent "$guide" > "$work/guide.log" 2>&1 & guide_pid=$!; pids+=($guide_pid)
window="$(guide_window)" || fail "no window with a compositor that does not answer: $(cat "$work/guide.log")"
wait_for_geometry "$window" "836 0 188 768"
xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DOCK || fail "not a dock"
((SECONDS - started <= 10)) || fail "docked only after $((SECONDS - started)) s"
passed "with a compositor that does not answer, the guide docks on the X server"
close_and_wait "$guide_pid" "$window"

guide_says wayland-silent env -u DISPLAY WAYLAND_DISPLAY=wayland-silent "$guide"
grep -q "does not answer" "$work/guide.log" || fail "the message does not say the compositor does not answer"
passed "with a compositor that does not answer and no X server, the guide says so"

guide_says garbage env DISPLAY=garbage "$guide"
passed "DISPLAY=garbage gives the guide's message"
guide_says :9999 env DISPLAY=:9999 "$guide"
passed "a DISPLAY with no server gives the guide's message"
guide_says :9999 env DISPLAY="$x_display" "$guide" -display :9999
passed "-display naming no server gives the guide's message, whatever DISPLAY says"
guide_says "$silent_x" env DISPLAY="$silent_x" "$guide"
passed "an X server that does not answer gives the guide's message"
guide_says garbage env DISPLAY=garbage WAYLAND_DISPLAY=wayland-silent "$guide"
grep -q "wayland-silent" "$work/guide.log" || fail "the message does not name the compositor"
passed "with neither display answering, the message names both"
all_passed
