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
  awk -F': ' '
    /User time/ {user = $2}
    /System time/ {sys = $2}
    /Maximum resident set size/ {peak = $2}
    /Elapsed \(wall clock\)/ {n = split($2, part, ":"); wall = part[n] + (n > 1 ? part[n - 1] * 60 : 0)}
    END {printf "%s %s %s %.2f\n", user, sys, peak, wall}' "$work/time.txt"
}

export QT_QPA_PLATFORM=offscreen
# Keeps the sound server's runtime link out of the home folder on a machine
# with no desktop session.
export PULSE_RUNTIME_PATH="$work/pulse"
printf '%-6s %-12s %8s %8s %8s %10s %8s\n' round player user_s sys_s cpu_s peak_MiB wall_s
for round in $(seq 1 "$rounds"); do
  for who in guide mpv; do
    if [[ $who == guide ]]; then
      read -r user system peak wall < <(measure "$player" "$clip")
    else
      read -r user system peak wall < <(measure mpv --no-config --vo=null --ao=null "$clip")
    fi
    cpu=$(echo "$user + $system" | bc -l)
    printf '%-6s %-12s %8.2f %8.2f %8.2f %10.1f %8.2f\n' "$round" "$who" "$user" "$system" "$cpu" \
      "$(echo "$peak / 1024" | bc -l)" "$wall"
    echo "$who $cpu $peak" >>"$work/all.txt"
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
