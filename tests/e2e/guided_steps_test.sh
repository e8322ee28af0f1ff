#!/usr/bin/env bash
# The guided steps as a user goes through them on the sample CD under Xvfb
# with openbox: the hardware section with a modem forced found, the provider
# section's free-access offer answered by access keys, the installer it
# starts, the return with -i, and a test run during which the test clip
# keeps moving while the menu refuses. The telephone line is a server on
# 127.0.0.1 that takes its time to answer.
# With ORVANE_SCREENSHOT_DIR set, also saves a question window beside the
# guide and the report page there.
set -euo pipefail
guide="$1"
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"
orvane_force_cd "$sample_cd"

menu_area="850 292 160 440"
report_page="$HOME/.local/share/orvane/TelvarroToolkitReport.htm"
report_shortcut="$HOME/Desktop/TelvarroToolkitReport.url"
settings_file="$XDG_CONFIG_HOME/ORVANE/Guide.ini"
run_once_entry="$XDG_CONFIG_HOME/autostart/orvane-guide-run-once-Guide.desktop"

# A telephone line on 127.0.0.1 that answers any request after the given
# number of seconds; sets phone_address to its address.
phone_line() {  # phone_line SECONDS
  http_server "$1" <<'EOF'
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        time.sleep(float(sys.argv[1]))
        self.send_response(200)
        self.end_headers()
        self.wfile.write(b"connected")
    def log_message(self, *args):
        pass
EOF
  phone_address="$http_address"
}
phone_line 3
orvane_setting Network PhoneTestAddress "$phone_address"
orvane_setting Force Modem TRUE

# A click on the slider's track near its end: the playing clip jumps to its
# last frames and ends, so the guide moves on without a wait. The slider
# refuses while the test clip plays: that clip runs its course.
skip_clip() { xdotool mousemove 992 165 click 1 mousemove 400 400; }
skip_until() {
  local tries=0
  until "$@"; do
    ((++tries < 90)) || fail "no sign of: $*"
    skip_clip
    sleep 1
  done
}
# The clips opened since the last call, one a line.
clips_file="$work/clips.txt"
clips_since() { cat "$clips_file"; : > "$clips_file"; }
window_shown() { [[ "$(windows_named "$1")" == 1 ]]; }

start_guide
touch "$clips_file"
record_clips "$clips_file"
click connect
check "Getting Connected shows its sub-menu" area_still "$menu_area"
connect_menu="$(area_sum "$menu_below_first")"

clips_since > /dev/null
click hardware
skip_until test -f "$report_page"
hardware_clips="$(clips_since | tr '\n' '|')"
[[ "$hardware_clips" == "getting connected hardware 1.|HWDetect3.|getting connected found modem 1.|HWDetect3.|getting connected found modem 2.|" ]] \
  || fail "the hardware section played: $hardware_clips"
passed "the hardware section with a modem forced found plays the test clip twice and both found-modem clips"
check "the report page holds what the tests found" grep -q "Toolkit has not detected a modem" "$report_page"
check "the report page says the telephone line is not known to work" \
  grep -q "No, your telephone line is not working" "$report_page"
check "the report's shortcut is on the desktop" \
  grep -qx "URL=file://$HOME/.local/share/orvane/TelvarroToolkitReport.htm"$'\r' "$report_shortcut"
check "the forced modem applied once and was removed" eval '! grep -q "^Modem=" <(sed -n "/^\[Force\]/,/^\[/p" "$settings_file")'

click provider
skip_until window_shown "Internet Access"
press_access_key "Internet Access" n
skip_until window_shown "Free Access"
if [[ -n "${ORVANE_SCREENSHOT_DIR:-}" ]]; then
  screenshot "$ORVANE_SCREENSHOT_DIR/question-beside-guide.png"
fi
press_access_key "Free Access" m
check "more about free access tells where the report is" window_shown "Guide"
answer_box "Guide"
press_access_key "Free Access" c
check "the offer closes" eval '! window_shown "Free Access"'
check "asking for more about free access is stored" grep -qx "FreeAccess=True" "$settings_file"
[[ ! -e "$run_once_entry" && ! -e "$ORVANE_INSTALLER_LOG" ]] || fail "closing the offer started something"

click provider
skip_until window_shown "Internet Access"
press_access_key "Internet Access" n
skip_until window_shown "Free Access"
press_access_key "Free Access" n
check "free access now starts the installer from the CD" grep -qs "ie5setup.exe" "$ORVANE_INSTALLER_LOG"
check "and registers the guide to come back with -i" grep -qs "^Exec=.*orvane-guide.*-i" "$run_once_entry"
if [[ -n "${ORVANE_SCREENSHOT_DIR:-}" ]]; then
  cp "$report_page" "$ORVANE_SCREENSHOT_DIR/report-page.htm"
fi

click optimise
skip_until window_shown "More Tests"
press_access_key "More Tests" c
check "the further tests start behind the test clip" area_changes "$video_area"
during_run="$(area_sum "$menu_area")"
check "the test clip keeps moving while the line is tested" area_changes "$video_area"
click connect-main-menu
check "a menu click during the tests does nothing" eval '[[ "$(area_sum "$menu_area")" == "$during_run" ]]'
check "the tests end and the report follows" eval 'grep -q "Yes, your telephone line is working" "$report_page"'

x11_client close "$(guide_window)"
check "the guide closes" guide_ended
# A line that takes longer than the test's own time limit to answer.
phone_line 120
orvane_setting Network PhoneTestAddress "$phone_address"
start_guide -i
check "started with -i the guide opens on the getting-connected sub-menu" \
  eval '[[ "$(area_sum "$menu_below_first")" == "$connect_menu" ]]'

click optimise
skip_until window_shown "More Tests"
press_access_key "More Tests" c
check "the further tests wait on a silent line" area_changes "$video_area"
x11_client close "$(guide_window)"
wait_until 5 guide_ended || fail "the guide did not end while its tests were waiting"
passed "closing the guide during a test run ends it at once"
check "and gives the screen edge back" eval '[[ "$(work_area)" == "0,0,1024,768" ]]'
all_passed
