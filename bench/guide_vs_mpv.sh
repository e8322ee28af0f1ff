#!/usr/bin/env bash
# CPU time and peak memory of the whole guide, docked under Xvfb with openbox,
# playing the sample CD's "introduction." with its video, commentary and
# slider all drawing, next to the mpv command-line player with no video and no
# audio output on the same clip; alternating runs, then the means and ratios.
# The guide's figures cover its whole life: start-up, docking, the clip and
# closing. Usage: guide_vs_mpv.sh [rounds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-3}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release >/dev/null
python3 "$root/tools/sample-cd/sample_cd.py" "$root/build/sample-cd" >/dev/null

export ORVANE_SOURCE_DIR="$root" ORVANE_BUILD_DIR="$root/build"
guide="$root/build/release/src/app/orvane-guide"
source "$root/tests/support/e2e_session.sh"
orvane_force_cd "$sample_cd"
clip="$sample_cd/avis/introduction.avi"
# Keeps the sound server's runtime link out of the home folder.
export PULSE_RUNTIME_PATH="$work/pulse"

# Prints "user system peak_kib" from a /usr/bin/time -v report.
times_of() {
  awk -F': ' '/User time/ {user = $2} /System time/ {sys = $2}
              /Maximum resident set size/ {peak = $2} END {print user, sys, peak}' "$1"
}

# One guide run: start, click Overview, let the clip play to its end, close.
run_guide() {
  /usr/bin/time -v -o "$work/time.txt" "$guide" > "$work/guide.log" 2>&1 & timer_pid=$!
  window="$(guide_window)"
  guide_pid="$(xdotool getwindowpid "$window")"
  click overview
  area_changes "$video_area" || fail "the overview did not start"
  wait_until 60 area_still "$video_area" || fail "the overview never ended"
  x11_client close "$window"
  wait "$timer_pid"
  times_of "$work/time.txt"
}

run_mpv() {
  /usr/bin/time -v -o "$work/time.txt" mpv --no-config --vo=null --ao=null "$clip" >/dev/null 2>&1
  times_of "$work/time.txt"
}

printf '%-6s %-6s %8s %8s %8s %10s\n' round player user_s sys_s cpu_s peak_MiB
for round in $(seq 1 "$rounds"); do
  for who in guide mpv; do
    read -r user system peak < <("run_$who")
    cpu=$(echo "$user + $system" | bc -l)
    printf '%-6s %-6s %8.2f %8.2f %8.2f %10.1f\n' "$round" "$who" "$user" "$system" "$cpu" \
      "$(echo "$peak / 1024" | bc -l)"
    echo "$who $cpu $peak" >> "$work/all.txt"
  done
done
awk '
  {cpu[$1] += $2; peak[$1] += $3; n[$1]++}
  END {
    printf "\nmeans over %d rounds: guide cpu %.2f s, peak %.1f MiB; mpv cpu %.2f s, peak %.1f MiB\n",
      n["guide"], cpu["guide"] / n["guide"], peak["guide"] / n["guide"] / 1024,
      cpu["mpv"] / n["mpv"], peak["mpv"] / n["mpv"] / 1024
    printf "ratio guide/mpv: cpu %.2f, peak memory %.2f\n",
      cpu["guide"] / cpu["mpv"], peak["guide"] / peak["mpv"]
  }' "$work/all.txt"
