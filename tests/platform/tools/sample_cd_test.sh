#!/usr/bin/env bash
# Every clip of the sample CD, as a player sees it (ffprobe): a 160 x 120 MPEG-4
# video at 15 frames a second with MP3 sound, and a commentary whose last line
# starts before the clip ends. The stand-in installers record that they were
# started. The whole CD stays under 40 MB. The builder takes the content's
# button marks only where they name a caption their button shows.
# Usage: sample_cd_test.sh CD_CHECK SAMPLE_CD
set -euo pipefail
cd_check="$1" sample="$2"
builder="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../tools/sample-cd" && pwd)"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
clips=0
while IFS= read -r -d '' video; do
  clips=$((clips + 1))
  name="$(basename "$video" avi)"
  streams="$(ffprobe -v error -show_entries stream=codec_type,codec_name,width,height,r_frame_rate,channels \
    -of compact=nokey=1 "$video")"
  grep -qx 'stream|mpeg4|video|160|120|15/1' <<<"$streams" || fail "$name: no 160x120 MPEG-4 video at 15 fps: $streams"
  grep -qx 'stream|mp3|audio|1|0/0' <<<"$streams" || fail "$name: no mono MP3 sound: $streams"
  frames="$(ffprobe -v error -count_frames -select_streams v -show_entries stream=nb_read_frames -of csv=p=0 "$video")"
  last="$(tr -d '\r' < "$sample/scripts/${name}spe" | grep -v '^$' | tail -1 | cut -d: -f1)"
  ((last < frames)) || fail "$name: the last speech line starts at frame $last, the clip has $frames frames"
  seconds=$((frames / 15))
  ((seconds >= 5 && seconds <= 40)) || fail "$name: runs $seconds s, not 5 to 40"
done < <(find "$sample/avis" -name '*.avi' -print0)
((clips == 33)) || fail "$clips clips, wanted 33"
size_kb="$(du -sk "$sample" | cut -f1)"
((size_kb < 40000)) || fail "the CD takes $size_kb kB"

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
ORVANE_INSTALLER_LOG="$log" "$sample/ORVANE/bin/msdun13.exe"
ORVANE_INSTALLER_LOG="$log" "$sample/dornelisp/ie5setup.exe" -quiet
[[ "$(cat "$log")" == $'msdun13.exe \nie5setup.exe -quiet' ]] || fail "installers logged: $(cat "$log")"

python3 - "$cd_check" "$builder" <<'EOF' || fail "the builder takes a mark whose button shows no such caption"
import sys
sys.path.insert(0, sys.argv[2])
import commentary, sample_cd
buttons = sample_cd.menu_buttons(sys.argv[1])
sample_cd.check_button_marks(buttons, commentary.CLIPS)
wrong = commentary.Clip("wrong.", commentary.WELCOME, "Wrong", ("{6|Close Now} is the close button.",))
try:
    sample_cd.check_button_marks(buttons, [wrong])
except SystemExit as refusal:
    sys.exit(0 if "menu button 6 shows no caption 'Close Now'" in str(refusal) else 1)
sys.exit(1)
EOF

((failures == 0)) || exit 1
echo "$clips clips, each with video and sound; the CD takes $size_kb kB"
