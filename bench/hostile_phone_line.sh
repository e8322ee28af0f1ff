#!/usr/bin/env bash
# The released guide's telephone-line test against two hostile lines on
# 127.0.0.1, docked under Xvfb with openbox: one answers with a body that never
# ends, the other with a header line of 100 MB. For each: the seconds from the
# start of the tests to the report that says the line works (the test's own
# limit is 30 seconds), and the guide's peak memory over its whole run.
# Usage: hostile_phone_line.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/bench/released_guide.sh"
report_page="$HOME/.local/share/orvane/TelvarroToolkitReport.htm"

# A line on 127.0.0.1 that answers every request in the manner given
# ("endless-body" or "long-header"); sets line_address.
hostile_line() {
  http_server "$1" <<'EOF'
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        chunk = b"x" * 65536
        try:
            if sys.argv[1] == "endless-body":
                self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n\r\n")
                while True:
                    self.wfile.write(chunk)
            else:
                self.wfile.write(b"HTTP/1.1 200 OK\r\nX-Long: ")
                for _ in range(100 * 1024 * 1024 // len(chunk)):
                    self.wfile.write(chunk)
                self.wfile.write(b"\r\n\r\n")
        except (BrokenPipeError, ConnectionResetError):
            pass
    def log_message(self, *args):
        pass
EOF
  line_address="$http_address"
}

skip_clip() { xdotool mousemove 992 165 click 1 mousemove 400 400; }
window_shown() { [[ "$(windows_named "$1")" == 1 ]]; }

printf '%-14s %22s %16s\n' "line" "tests to report (s)" "peak memory (MB)"
for manner in endless-body long-header; do
  rm -rf "$HOME/.local/share/orvane"
  orvane_force_cd "$sample_cd"
  hostile_line "$manner"
  orvane_setting Network PhoneTestAddress "$line_address"
  start_guide -i
  # The getting-connected menu slides in first.
  wait_until 10 area_still "850 292 160 440" || fail "the menu never settled"
  click optimise
  tries=0
  until window_shown "More Tests"; do
    ((++tries < 60)) || fail "the further tests were never offered"
    skip_clip
    sleep 1
  done
  press_access_key "More Tests" c
  started="$(date +%s.%N)"
  wait_until 60 grep -qs "Yes, your telephone line is working" "$report_page" ||
    fail "the report never said the line works ($manner)"
  seconds="$(echo "$(date +%s.%N) - $started" | bc -l)"
  peak="$(awk '/^VmHWM:/ {printf "%.0f", $2 / 1024}' "/proc/$guide_pid/status")"
  printf '%-14s %22.1f %16s\n' "$manner" "$seconds" "$peak"
  x11_client close "$(guide_window)"
  wait_until 10 guide_ended || fail "the guide did not end"
done
