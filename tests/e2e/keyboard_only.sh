#!/usr/bin/env bash
# The guide with the keyboard alone under window manager $1 on an Xorg dummy
# screen: no pointer at all, and every key goes where the desktop sends it
# (xdotool key, never to a window named by the test). The guide takes the
# keyboard when it starts; a message box, the Getting Connected sub-menu and
# each of its question windows are gone through by keys, and after every box
# the keyboard is back in the guide, on the button the user was on or on
# Pause when the menu waits for a clip; the main menu comes back on its first
# button, and the guide closes by keys. The guide's focused button is read
# through the accessibility bus.
set -euo pipefail
manager="$1" guide="$2" ORVANE_E2E_OWN_DISPLAY=1
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"
dock_display "$manager"
orvane_force_cd "$sample_cd"
session_bus
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

# The guide's focused button as "name|description", through pyatspi: one
# process for the whole test, as starting Python and pyatspi for every look
# while a clip plays would keep a core busy. Each look sends a token and
# takes the answer that repeats it, so a late answer is never taken for the
# next one; the states are read afresh each time.
cat > "$work/focused.py" <<'EOF_PY'
import sys

import pyatspi
from gi.repository import GLib

pid = int(sys.argv[1])
for asked in sys.stdin:
    while GLib.MainContext.default().iteration(False):
        pass
    answer = ""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            app.clear_cache()
            found = pyatspi.findDescendant(app, lambda a: a.getState().contains(pyatspi.STATE_FOCUSED))
            if found is not None:
                description = found.description.replace("\n", " ")
                answer = f"{found.name}|{description}"
    print(f"{asked.strip()}|{answer}", flush=True)
EOF_PY
focused() {
  local look="$BASHPID-$EPOCHREALTIME" line
  echo "$look" >&"${focus_reader[1]}" || return 0
  while read -r -t 10 line <&"${focus_reader[0]}"; do
    [[ "$line" == "$look|"* ]] && { echo "${line#*|}"; return 0; }
  done
}
# Not in a pipeline: its subshells cannot reach the reader.
focused_button() {
  local answer
  answer="$(focused)"
  echo "${answer%%|*}"
}
focus_notice() {
  local answer
  answer="$(focused)"
  echo "${answer#*|}"
}
keys() { xdotool key --clearmodifiers "$@"; sleep 0.3; }
# The window that holds the keyboard, by its title.
keyboard_window() { xdotool getwindowfocus getwindowname 2>/dev/null; }
keyboard_in() { [[ "$(keyboard_window)" == "$1" ]]; }
guide_has() { keyboard_in "The Telvarro Toolkit" && [[ "$(focused_button)" == "$1" ]]; }
# Waits up to a minute for a window with that title to hold the keyboard: a
# clip plays before each question.
wait_for_keyboard_in() {
  wait_until 60 keyboard_in "$1" || fail "the keyboard is in '$(keyboard_window)', not in '$1'"
  passed "$manager: '$1' holds the keyboard"
}

"$guide" > "$work/guide.log" 2>&1 & guide_pid=$!; pids+=($guide_pid)
coproc focus_reader { exec /usr/bin/python3 "$work/focused.py" "$guide_pid" 2>/dev/null; }
pids+=($focus_reader_PID)
check "$manager: at start the guide holds the keyboard, on Overview" guide_has Overview
# Clips at twice their speed, from the keyboard too: the guide takes the
# speed key as it is let go with Ctrl and Alt still held.
for _ in $(seq 10); do xdotool keydown ctrl+alt+KP_Add keyup KP_Add keyup ctrl+alt; done

keys shift+Tab shift+Tab
check "$manager: Shift+Tab reaches Play" guide_has Play
keys space
wait_for_keyboard_in "ORVANE Guide"
keys Return
check "$manager: after OK the keyboard is back on Play" guide_has Play

keys Tab Tab
check "$manager: Tab Tab go on past Pause round to Overview" guide_has Overview
keys Down
check "$manager: Down reaches Getting Connected" guide_has "Getting Connected"
keys Return
check "$manager: the opened sub-menu has the focus on its first button" guide_has Overview
check "$manager: which is announced by the sub-menu's heading" eval '[[ "$(focus_notice)" == "Getting Connected"* ]]'

keys Down Down
check "$manager: Down Down reaches Internet Provider" guide_has "Internet Provider"
keys Return
check "$manager: Enter starts the clip and the focus goes to Pause" guide_has Pause
check "$manager: saying that the menu waits" eval '[[ "$(focus_notice)" == "The menu waits while the clip plays."* ]]'
wait_for_keyboard_in "Internet Access"
keys n
check "$manager: after answering 'Internet Access' the keyboard is back in the guide, on Pause" guide_has Pause
wait_for_keyboard_in "Free Access"
keys c
check "$manager: after answering 'Free Access' the keyboard is back in the guide, on Pause" guide_has Pause

# Round from Pause to the sub-menu's first button, then up from its last.
keys Tab
wait_until 60 guide_has Overview || fail "the menu did not come back after the clip: $(focused_button)"
keys Up Up
check "$manager: Up Up reaches Optimise" guide_has Optimise
keys Return
wait_for_keyboard_in "More Tests"
keys n
check "$manager: after answering 'More Tests' the keyboard is back in the guide" eval 'keyboard_in "The Telvarro Toolkit"'
wait_until 60 eval '[[ "$(focused_button)" == Pause || "$(focused_button)" == Optimise ]]' \
  || fail "after 'More Tests' the focus is on '$(focused_button)'"
passed "$manager: on $(focused_button)"

keys Tab
wait_until 60 guide_has Overview || fail "the menu did not come back after the clip: $(focused_button)"
keys Up
check "$manager: Up goes round to Main Menu" guide_has "Main Menu"
keys Return
check "$manager: the main menu comes back with the focus on its first button" guide_has Overview
keys Up
check "$manager: Up goes round to Close Guide" guide_has "Close Guide"
keys Return
check "$manager: the credits keep the focus on the close button" guide_has "Close Now"
keys Return
check "$manager: and Enter again closes the guide" guide_ended
all_passed
