#!/usr/bin/env bash
# Makes docs/pictures-contact-sheet.png: every picture the skin painter drew,
# labelled: the skin parts, the transport buttons, then one row per menu button
# (pointer off, on, down, then its highlights).
# Usage: contact_sheet.sh [BUILD_FOLDER]   (default build/release, built beforehand)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
pictures="${1:-$root/build/release}/src/platform/qt/pictures"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$pictures"
sheet() {  # sheet OUTPUT TILE GEOMETRY PICTURE...
  local output="$1" tile="$2" geometry="$3"; shift 3
  montage -background '#c9d0d9' -fill '#1c2733' -font DejaVu-Sans -pointsize 10 -label '%t' "$@" \
    -tile "$tile" -geometry "$geometry" "$output"
}
sheet "$work/1.png" 5x '190x145>+6+6' skin/*.png
sheet "$work/2.png" 9x '52x30>+8+6' buttons/{rewind,play,pause}_*.png
rows=()
# Every menu button the painter drew, by index.
for index in $(ls buttons | sed -n 's/^option_\([0-9]*\)_off\.png$/\1/p' | sort -n); do
  row=(buttons/option_"$index"_{off,on,down}.png)
  for number in 1 2 3 4 5; do
    highlight="buttons/option_${index}_highlight$number.png"
    if [[ -e "$highlight" ]]; then row+=("$highlight"); else row+=(null:); fi
  done
  rows+=("${row[@]}")
done
sheet "$work/3.png" 8x '160x35>+4+4' "${rows[@]}"
convert -background '#c9d0d9' "$work/1.png" "$work/2.png" "$work/3.png" -gravity center -append \
  -define png:exclude-chunks=date,time "$root/docs/pictures-contact-sheet.png"
echo "wrote docs/pictures-contact-sheet.png"
