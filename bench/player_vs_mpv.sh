#!/usr/bin/env bash
# CPU time and peak memory of playing one 10-second clip with the guide's
# player (bench/play_clip, picture drawn offscreen) next to the mpv
# command-line player with no video and no audio output, side by side in one
# run, alternating, with the ratios. Usage: player_vs_mpv.sh [rounds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-3}"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release >/dev/null
player="$root/build/release/bench/play_clip"
source "$root/bench/alternate_runs.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
clip="$work/ten_seconds.avi"
# Made as the sample CD's clips are: AVI, MPEG-4 Part 2 at 160 x 120 and a
# constant 15 frames a second, mono MP3.
ffmpeg -hide_banner -loglevel error -y \
  -f lavfi -i testsrc=size=160x120:rate=15:duration=10 \
  -f lavfi -i sine=frequency=440:sample_rate=22050:duration=10 \
  -c:v mpeg4 -r 15 -c:a libmp3lame -ac 1 "$clip"

# Prints "user system peak_kib wall" of one run of the command.
measure() {
  /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>"$work/stderr.txt" || {
    cat "$work/stderr.txt" >&2
    return 1
  }
  time_fields "$work/time.txt"
}
run_guide() { measure "$player" "$clip"; }
run_mpv() { measure mpv --no-config --vo=null --ao=null "$clip"; }

export QT_QPA_PLATFORM=offscreen
# Keeps the sound server's runtime link out of the home folder on a machine
# with no desktop session.
export PULSE_RUNTIME_PATH="$work/pulse"
alternate_runs "$rounds" "$work"
