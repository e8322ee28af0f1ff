#!/usr/bin/env bash
# Makes docs/title-cards.png: a frame from a few clips of the sample CD, two seconds in.
# Usage: title_cards.sh [CD_FOLDER]   (default build/sample-cd, built beforehand)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
cd_folder="${1:-$root/build/sample-cd}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
clips=("introduction." "getting connected hardware 1." "HWDetect3." "getting connected no modem."
       "well thats the, take 2." "byow1." "byow8." "iecom4." "credits.")
cards=()
for index in "${!clips[@]}"; do
  card="$work/$index.png"
  ffmpeg -v error -ss 2 -i "$cd_folder/avis/${clips[index]}avi" -frames:v 1 "$card"
  convert "$card" -set label "${clips[index]}" "$card"
  cards+=("$card")
done
montage -background '#c9d0d9' -fill '#1c2733' -font DejaVu-Sans -pointsize 10 "${cards[@]}" \
  -tile 3x -geometry '240x180+8+8' "$work/sheet.png"
convert "$work/sheet.png" -colors 200 -define png:exclude-chunks=date,time "PNG8:$root/docs/title-cards.png"
echo "wrote docs/title-cards.png"
