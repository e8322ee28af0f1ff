#!/usr/bin/env bash
# How fast the guide appears: the released guide on the sample CD, docked under
# Xvfb with openbox, beside a bare Qt window built with the same flags and the
# mpv player opening a window on a still picture; alternating rounds, each timed
# from the start to the window mapped (the guide: mapped and docked), then the
# medians, the guide's ratios, and the stages of a first and a later guide
# start-up.
# Usage: startup_vs_bare_qt.sh [rounds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
rounds="${1:-7}"
((rounds >= 5)) || { echo "at least five rounds" >&2; exit 2; }
source "$root/bench/released_guide.sh"
orvane_force_cd "$sample_cd"
# As on a desktop: without a session bus, Qt's accessibility bridge in every
# program would first try to start one.
session_bus
bare="$root/build/release/bench/bare_qt_window"
convert -size 160x120 xc:gray "$work/still.png"
mapped() { /usr/bin/python3 "$root/bench/window_mapped.py" "$@"; }

printf '%-6s %-6s %8s %8s\n' round who wall_s cpu_s
for round in $(seq 1 "$rounds"); do
  for who in guide bare mpv; do
    case "$who" in
      guide) result="$(mapped --docked "$guide")" ;;
      bare) result="$(mapped "$bare")" ;;
      mpv) result="$(mapped mpv --no-config --ao=null --keep-open=yes --force-window=yes "$work/still.png")" ;;
    esac
    read -r wall cpu <<<"$result"
    printf '%-6s %-6s %8s %8s\n' "$round" "$who" "$wall" "$cpu"
    echo "$who $wall $cpu" >> "$work/all.txt"
  done
done

median() {  # median WHO COLUMN
  awk -v who="$1" -v column="$2" '$1 == who {print $column}' "$work/all.txt" | sort -g |
    awk '{value[NR] = $1} END {print (NR % 2) ? value[(NR + 1) / 2] : (value[NR / 2] + value[NR / 2 + 1]) / 2}'
}
for who in guide bare mpv; do
  printf '\nmedian %-5s wall %s s, cpu %s s' "$who" "$(median "$who" 2)" "$(median "$who" 3)"
done
echo
printf 'guide / bare Qt window: wall %.2f, cpu %.2f\n' \
  "$(echo "$(median guide 2) / $(median bare 2)" | bc -l)" \
  "$(echo "$(median guide 3) / $(median bare 3)" | bc -l)"
printf 'guide / mpv: wall %.2f\n' "$(echo "$(median guide 2) / $(median mpv 2)" | bc -l)"

# The first start on a CD waits for the player to draw the first picture; each
# later one shows the picture the guide kept from the start before.
trace() {  # trace TITLE
  echo
  echo "the stages of one guide start-up, $1 (seconds from the process's start):"
  rm -f "$work/trace.txt"
  ORVANE_STARTUP_TRACE="$work/trace.txt" mapped --docked --linger 3 "$guide" >/dev/null
  cat "$work/trace.txt"
}
rm -rf "${XDG_CACHE_HOME:-$HOME/.cache}/ORVANE"
trace "the first on this CD"
trace "the next"
