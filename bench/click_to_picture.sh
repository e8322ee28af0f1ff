#!/usr/bin/env bash
# How fast a click answers: the released guide on the sample CD, docked under
# Xvfb with openbox, clicked on each kind of button that starts a clip (the
# Overview, Next Step and Replay Step of the site-building walk-through), in
# alternating rounds with the mpv player resuming a paused clip and starting
# cold on the same clip. Each is timed from the click (mpv: from the resume
# or the start) to the first new picture on the screen, read back from the X
# server every millisecond or two (bench/first_new_picture.py). Prints each
# round, the median, 90th percentile and largest time of each kind, and the
# guide's stages for the clicks of its first round (ORVANE_STARTUP_TRACE).
# The pointer rests on a button for a moment before it clicks, as a hand's
# does; the guide pauses its clip before the next click, as the menu is
# locked while a clip plays.
# Usage: click_to_picture.sh [rounds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-7}"
((rounds >= 7)) || { echo "at least seven rounds" >&2; exit 2; }
source "$root/bench/released_guide.sh"
orvane_force_cd "$sample_cd"
# As on a desktop: without a session bus, Qt's accessibility bridge in every
# program would first try to start one.
session_bus
clip="$sample_cd/avis/byow2.avi"
first_new_picture() { /usr/bin/python3 "$root/bench/first_new_picture.py" "$@"; }
# mpv's window, on bare screen away from the guide; mpv draws with its plain
# X11 output, in software as the guide's player does, and plays no sound, as
# the guide finds no sound server here.
mpv_area="100 100 160 120"
mpv_player=(mpv --no-config --vo=x11 --ao=null --no-border --geometry=160x120+100+100 --pause
  --input-ipc-server="$work/mpv.socket" "$clip")

# guide_click KIND CONTROL: the pointer rests on the control, then clicks it.
# Notes the time and which click of the trace it was.
guide_click() {
  local seconds
  hover "$2"
  sleep 0.4
  # shellcheck disable=SC2086
  seconds="$(first_new_picture $video_area click ${at[$2]})"
  echo "$1 $seconds $(grep -c ' click$' "$work/trace.txt")" >> "$work/all.txt"
  sleep 0.6
  click pause
  sleep 0.4
}

# Cold start, then, once it has settled, the resume of the same player.
mpv_round() {
  local seconds pid
  seconds="$(first_new_picture $mpv_area start "${mpv_player[@]}" 2>"$work/mpv.pid")"
  pid="$(cat "$work/mpv.pid")"
  echo "mpv-cold $seconds" >> "$work/all.txt"
  wait_until 5 test -S "$work/mpv.socket" || fail "mpv has no input socket"
  sleep 0.5
  echo "mpv-resume $(first_new_picture $mpv_area resume "$work/mpv.socket")" >> "$work/all.txt"
  kill "$pid"
  wait_until 5 eval '! kill -0 "$pid" 2>/dev/null' || fail "mpv did not end"
  rm -f "$work/mpv.socket"
}

ORVANE_STARTUP_TRACE="$work/trace.txt" start_guide
# Until the introduction shows and the player has settled.
sleep 2
for round in $(seq 1 "$rounds"); do
  guide_click overview overview
  click site
  # The slide, then the walk-through's first step plays until paused.
  sleep 1.5
  click pause
  sleep 0.4
  guide_click next-step site-next
  guide_click replay-step site-replay
  click site-main-menu
  sleep 0.4
  mpv_round
  awk -v round="$round" '{line = line sprintf(" %s %s", $1, $2)} END {print "round " round ":" line}' \
    <(tail -5 "$work/all.txt")
done

echo
printf '%-12s %8s %8s %8s\n' kind median_s p90_s max_s
for kind in overview next-step replay-step mpv-resume mpv-cold; do
  awk -v kind="$kind" '$1 == kind {print $2}' "$work/all.txt" | sort -g | awk -v kind="$kind" '
    {value[NR] = $1}
    END {
      median = (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2
      p90 = value[int(0.9 * NR + 0.999999)]
      printf "%-12s %8.3f %8.3f %8.3f\n", kind, median, p90, value[NR]
    }'
done

# The guide's stages after a click, in seconds from it: for the first round's
# clicks, and for the slowest click of each kind.
stages() {  # stages TITLE CLICK: the stages after the trace's CLICK-th click
  echo "$1:"
  awk -v wanted="$2" '
    $2 == "click" {click = $1; clicks++; next}
    clicks == wanted {printf "  %.3f %s\n", $1 - click, substr($0, length($1) + 2)}' "$work/trace.txt"
}
echo
echo "the guide's stages (seconds from the click):"
for kind in overview next-step replay-step; do
  read -r seconds click < <(awk -v kind="$kind" '$1 == kind {print $2, $3; exit}' "$work/all.txt")
  stages "$kind, first round ($seconds s on the screen)" "$click"
  read -r seconds click < <(awk -v kind="$kind" '$1 == kind {print $2, $3}' "$work/all.txt" | sort -g | tail -1)
  stages "$kind, slowest ($seconds s on the screen)" "$click"
done
