#!/usr/bin/env bash
# The guide as a screen reader sees it: under Xvfb with a session bus of the
# test's own and the accessibility bus (at-spi2-core), a pyatspi client reads
# the guide's tree: the main buttons by name with their tips as descriptions,
# the slider, the commentary as read-only text whose line changes while
# Overview plays, the menu disabled meanwhile; and pressing Overview through
# its accessible action plays its section. The application is named ORVANE
# Guide and its window is a frame. A button's focused state follows Tab; a
# button is named by the caption its face shows, so the close button is
# "Close Now" during the credits; a message box is an alert, after whose OK
# the focus is back on the button it was on.
set -euo pipefail
guide="$1"
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"
orvane_force_cd "$sample_cd"

session_bus
# Qt joins the accessibility bus only when asked or when a screen reader runs.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

cat > "$work/reader.py" <<'EOF_PY'
import subprocess
import sys
import time

import pyatspi

guide_pid, mode, window = int(sys.argv[1]), sys.argv[2], sys.argv[3]
MAIN_BUTTONS = ["Overview", "Getting Connected", "Build a Web Site", "Add Ordering", "Close Guide"]
OVERVIEW_TIP = "Overview : What's in the various sections\nRunning time about 3 mins"


def ok(text):
    print(f"ok: {text}", flush=True)


def fail(text):
    print(f"FAIL: {text}", flush=True)
    sys.exit(1)


def guide_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == guide_pid:
            return app
    return None


def find(root, role, name=None):
    return pyatspi.findDescendant(root, lambda a: a.getRole() == role and (name is None or a.name == name))


def wait_for(what, probe, seconds=20):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        value = probe()
        if value:
            return value
        time.sleep(0.2)
    fail(what)


app = wait_for("the guide never joined the accessibility bus", guide_app)
if mode == "box":
    box = wait_for("no message box on the accessibility bus", lambda: pyatspi.findDescendant(
        app, lambda a: a.getRole() in (pyatspi.ROLE_ALERT, pyatspi.ROLE_DIALOG) and a.name == "ORVANE Guide"))
    text = find(box, pyatspi.ROLE_LABEL, "Please select a section to play videos.")
    if text is None:
        fail("the message box does not say its message")
    ok(f"a message box is an {box.getRoleName()} named ORVANE Guide saying its message")
    sys.exit(0)
if mode == "after-box":
    wait_for("after the box the focus is not back on Overview", lambda: pyatspi.findDescendant(
        app, lambda a: a.name == "Overview" and a.getState().contains(pyatspi.STATE_FOCUSED)), 10)
    ok("after the box's OK the focus is back on Overview, where it was")
    sys.exit(0)
if mode == "close":
    close = find(app, pyatspi.ROLE_PUSH_BUTTON, "Close Guide")
    actions = close.queryAction()
    actions.doAction([actions.getName(i) for i in range(actions.nActions)].index("Press"))
    wait_for("the close button is not named Close Now during the credits",
             lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Close Now"), 10)
    ok("pressed, Close Guide starts the credits and is named Close Now, as its face says")
    sys.exit(0)
if app.name != "ORVANE Guide":
    fail(f"the application is named {app.name!r}")
ok("the application is named ORVANE Guide")
if find(app, pyatspi.ROLE_FRAME, "The Telvarro Toolkit") is None:
    fail("the guide's window is no frame named The Telvarro Toolkit")
ok("the guide's window is a frame named by its title")
overview = wait_for("no push button named Overview", lambda: find(app, pyatspi.ROLE_PUSH_BUTTON, "Overview"))
for name in MAIN_BUTTONS:
    button = find(app, pyatspi.ROLE_PUSH_BUTTON, name)
    if button is None or not button.getState().contains(pyatspi.STATE_SHOWING):
        fail(f"no push button named {name} on the screen")
ok("the five main buttons are push buttons named " + ", ".join(MAIN_BUTTONS))
if overview.description != OVERVIEW_TIP:
    fail(f"Overview is described as {overview.description!r}")
ok("Overview's description is its tip")
connect = find(app, pyatspi.ROLE_PUSH_BUTTON, "Getting Connected")
subprocess.run(["xdotool", "windowfocus", "--sync", window, "key", "Tab"], check=True)
wait_for("Getting Connected is not focused after Tab", lambda: connect.getState().contains(pyatspi.STATE_FOCUSED), 10)
ok("after Tab, Getting Connected is focused")
for name in ("Rewind", "Play", "Pause"):
    if find(app, pyatspi.ROLE_PUSH_BUTTON, name) is None:
        fail(f"no transport button named {name}")
ok("the transport buttons are named Rewind, Play and Pause")
slider = find(app, pyatspi.ROLE_SLIDER, "Position")
if slider is None or slider.queryValue().maximumValue != 100:
    fail("no slider named Position going to 100")
ok("the slider is a slider with its position")
commentary = find(app, pyatspi.ROLE_TEXT, "Commentary")
if commentary is None or commentary.getState().contains(pyatspi.STATE_EDITABLE):
    fail("no read-only text named Commentary")
ok("the commentary is read-only text")

actions = overview.queryAction()
names = [actions.getName(i) for i in range(actions.nActions)]
if "Press" not in names:
    fail(f"Overview's actions are {names}")
actions.doAction(names.index("Press"))
ok("Overview pressed through its accessible action")

wait_for("the menu stays enabled while Overview plays",
         lambda: not connect.getState().contains(pyatspi.STATE_ENABLED), 10)
ok("while it plays Getting Connected is not enabled")
lines = []
end = time.monotonic() + 15
while time.monotonic() < end and len(lines) < 3:
    text = commentary.queryText().getText(0, -1)
    if text and (not lines or lines[-1] != text):
        lines.append(text)
    time.sleep(0.2)
if len(lines) < 3:
    fail(f"the commentary's text did not change while Overview played: {lines}")
ok("the commentary's line changes while Overview plays: " + " / ".join(lines))
EOF_PY
# Runs the pyatspi client in a mode and counts the checks it reports.
reader() {
  local line
  while IFS= read -r line; do
    case "$line" in
      ok:*) passed "${line#ok: }" ;;
      *) fail "${line#FAIL: }" ;;
    esac
  done < <(/usr/bin/python3 "$work/reader.py" "$guide_pid" "$1" "$(guide_window)" 2>&1 || echo "FAIL: the pyatspi client ended with an error")
}

start_guide
click play
reader box
answer_box "ORVANE Guide"
reader after-box
reader tree
check "Overview's section, the introduction, plays" eval '[[ "$(open_clip)" == introduction. ]]'
check "its video moves" area_changes "$video_area"
reader close
all_passed
