#!/usr/bin/env bash
# CPU time and peak memory of the whole guide, docked under Xvfb with openbox,
# playing the sample CD's "introduction." with its video, commentary and
# slider all drawing, next to the mpv command-line player with no video and no
# audio output on the same clip; alternating runs, then the means and ratios.
# The guide's figures cover its whole life: start-up, docking, the clip and
# closing; a last line gives the CPU of its playing alone.
# Usage: guide_vs_mpv.sh [rounds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-3}"
source "$root/bench/released_guide.sh"
source "$root/bench/alternate_runs.sh"
orvane_force_cd "$sample_cd"
clip="$sample_cd/avis/introduction.avi"

# CPU seconds a process has used so far.
cpu_seconds() { awk -v tick="$(getconf CLK_TCK)" '{printf "%.2f", ($14 + $15) / tick}' "/proc/$1/stat"; }

# One guide run: start, click Overview, let the clip play to its end, close.
# Also notes the CPU of the playing alone, from the click to the clip's end.
run_guide() {
  /usr/bin/time -v -o "$work/time.txt" "$guide" > "$work/guide.log" 2>&1 & timer_pid=$!
  window="$(guide_window)"
  guide_pid="$(xdotool getwindowpid "$window")"
  local before
  before="$(cpu_seconds "$guide_pid")"
  click overview
  area_changes "$video_area" || fail "the overview did not start"
  wait_until 60 area_still "$video_area" || fail "the overview never ended"
  echo "$(cpu_seconds "$guide_pid") - $before" | bc -l >> "$work/playing.txt"
  x11_client close "$window"
  wait "$timer_pid"
  time_fields "$work/time.txt"
}

run_mpv() {
  /usr/bin/time -v -o "$work/time.txt" mpv --no-config --vo=null --ao=null "$clip" >/dev/null 2>&1
  time_fields "$work/time.txt"
}

alternate_runs "$rounds" "$work"
awk '{sum += $1; n++} END {printf "the guide playing alone (from the click to the clip'"'"'s end): cpu %.2f s\n", sum / n}' \
  "$work/playing.txt"
