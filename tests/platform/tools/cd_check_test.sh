#!/usr/bin/env bash
# cd-check on a copy of the sample CD: the sound copy passes, names matched in
# any letter case, and a broken copy has each of its faults named with its file and line.
# A fault on every line of a file is summed up, in little memory, and --wrap
# shows its lines as they are decided, and --buttons lists the menu buttons.
# Usage: cd_check_test.sh CD_CHECK SAMPLE_CD
set -euo pipefail
cd_check="$1" sample="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expect() {  # expect EXIT_CODE OUTPUT_FILE MESSAGE...: the exit code, and each message on a line of its own
  local code="$1" output="$2"; shift 2
  [[ "$code" == "$(cat "$output.rc")" ]] || fail "exit code $(cat "$output.rc"), wanted $code"
  local message
  for message in "$@"; do grep -qxF -- "$message" "$output" || fail "no line: $message"; done
}

repeated() {  # repeated COUNT LINE: the line, COUNT times
  { yes -- "$2" || true; } | head -n "$1"
}

check() {  # check FOLDER OUTPUT_FILE: runs cd-check, keeping its output and exit code (124: it hung)
  local rc=0
  timeout 120 "$cd_check" "$1" > "$2" || rc=$?
  echo "$rc" > "$2.rc"
}

cp -r "$sample" "$work/cd"
check "$work/cd" "$work/sound"
expect 0 "$work/sound" "cd-check: 0 error(s), 0 warning(s) in $work/cd"

# The product CD's file system ignores letter case; so does the check.
mv "$work/cd/avis" "$work/cd/AVIS"
mv "$work/cd/ORVANE/bin" "$work/cd/ORVANE/Bin"
check "$work/cd" "$work/cases"
expect 0 "$work/cases" "cd-check: 0 error(s), 0 warning(s) in $work/cd"

# A broken copy: a missing clip, cues out of order, an unreadable speech line,
# a missing installer and a template without one placeholder.
rm "$work/cd/AVIS/byow3.avi"
flash="$work/cd/flash/introduction.fla"
mapfile -t cues < <(grep -v '^//' "$flash" | tr -d '\r')
first="${cues[0]%%:*}" second="${cues[1]%%:*}"
{ printf '// swapped\r\n'; printf '%s\r\n' "${cues[1]}" "${cues[0]}" "${cues[@]:2}"; } > "$flash"
speech="$work/cd/scripts/credits.spe"
sed -i '3s/.*/this line has lost its frame\r/' "$speech"
rm "$work/cd/dornelisp/ie5setup.exe"
sed -i 's/\*\*\*ISP\*\*\*/provider/' "$work/cd/flash/TelvarroToolkitReport.fla"

check "$work/cd" "$work/broken"
expect 1 "$work/broken" \
  'avis/byow3.avi: error: missing: the video of clip "byow3."' \
  "flash/introduction.fla:3: error: a cue at frame $first after a cue at frame $second never flashes: cues must come in rising frame order" \
  "error: the guide cannot load it: No colon after the frame in $speech, line 3" \
  'dornelisp/ie5setup.exe: error: missing: the free-access installer' \
  'flash/TelvarroToolkitReport.fla: error: the placeholder "***ISP***" is on no line: the report would not show it' \
  "cd-check: 5 error(s), 0 warning(s) in $work/cd"

# Speech lines at one frame, and lines beyond the clip's end.
printf '10:first\r\n10:second\r\n\r\n99999:late\r\n' > "$work/cd/scripts/byow1.spe"
check "$work/cd" "$work/speech"
frames="$(grep -o 'ends ([0-9]* frames)' "$work/speech" | head -1 | tr -dc 0-9)"
expect 1 "$work/speech" \
  'scripts/byow1.spe:2: error: frame 10 is the frame of the line before: the commentary would stop scrolling here' \
  "scripts/byow1.spe:4: error: starts at frame 99999, after the clip ends ($frames frames)"

# Files that are no plain files, or too large, or a video cut short: each is
# named with the reason, and nothing hangs or aborts.
rm "$work/cd/scripts/byow2.spe" "$work/cd/scripts/byow4.spe" "$work/cd/flash/byow5.fla"
mkfifo "$work/cd/scripts/byow2.spe"
ln -s /dev/zero "$work/cd/scripts/byow4.spe"
mkdir "$work/cd/flash/byow5.fla"
truncate -s 17M "$work/cd/scripts/byow6.spe"
head -c 5000 "$sample/avis/byow7.avi" > "$work/cd/AVIS/byow7.avi"
check "$work/cd" "$work/special"
expect 1 "$work/special" \
  "error: the guide cannot load it: Cannot read $work/cd/scripts/byow2.spe: it is a pipe, a device or a socket, not a file" \
  "error: the guide cannot load it: Cannot read $work/cd/scripts/byow4.spe: it is a pipe, a device or a socket, not a file" \
  "error: the guide cannot load it: Cannot read $work/cd/flash/byow5.fla: it is a folder, not a file" \
  "error: the guide cannot load it: Cannot read $work/cd/scripts/byow6.spe: it is larger than 16777216 bytes, the most a text file may hold"
frames="$(grep -o 'byow7.avi: error: the video is cut short: the file holds [0-9]* of its [0-9]* frames' "$work/special" |
  grep -o 'of its [0-9]*' | tr -dc 0-9)"
[[ -n "$frames" && "$frames" -gt 0 ]] || fail "the video cut short is not named: $(grep byow7 "$work/special")"

# Clips padded after their data, as some disc images are: 100 MB of zero
# bytes, and 20 GB that are only a hole in the file. The walk ends with the
# clip's data, so both check as the clips they hold, at once.
cp -r "$sample" "$work/padded"
head -c $((100 * 1024 * 1024)) /dev/zero >> "$work/padded/avis/introduction.avi"
truncate -s +20G "$work/padded/avis/credits.avi"
check "$work/padded" "$work/padding"
expect 0 "$work/padding" "cd-check: 0 error(s), 0 warning(s) in $work/padded"
rm -rf "$work/padded"

# Commentary wider than its box: the sentence as one line is named with its
# clip, line and width; broken by --wrap it fits, each line measured the
# same way, and the lines joined give the sentence back.
sentence="The ORVANE Guide was made by the ORVANE Guide team, with thanks to everyone who helped."
printf '10:Short.\r\n20:%s\r\n' "$sentence" > "$work/cd/scripts/byow1.spe"
check "$work/cd" "$work/wide"
grep -qE '^scripts/byow1\.spe:2: warning: line 2 of clip "byow1\." is [0-9]+ pixels wide, wider than the commentary box.s 149: the box cuts it$' \
  "$work/wide" || fail "no warning about the wide line: $(grep byow1 "$work/wide")"
grep -q 'byow1\.spe:1:' "$work/wide" && fail "the short line is named as wide"
mapfile -t wrapped < <(printf '%s\n' "$sentence" | "$cd_check" --wrap)
[[ "${wrapped[-1]}" == "" ]] || fail "the wrapped sentence does not end with an empty line"
unset 'wrapped[-1]'
((${#wrapped[@]} >= 3)) || fail "the sentence took ${#wrapped[@]} line(s)"
[[ "${wrapped[*]}" == "$sentence" ]] || fail "the wrapped lines say: ${wrapped[*]}"
{ for k in "${!wrapped[@]}"; do printf '%d:%s\r\n' "$((10 * (k + 1)))" "${wrapped[k]}"; done; } > "$work/cd/scripts/byow1.spe"
check "$work/cd" "$work/fitted"
grep -q 'byow1\.spe:.*pixels wide' "$work/fitted" && fail "a wrapped line is still too wide: $(grep byow1 "$work/fitted")"

# A file at fault on every line: of each kind a few findings are shown, and
# once the file is done one line says how many more there were; the totals
# count them all. FILE|LINE|ERRORS|MORE|MORE: every line of the file is LINE,
# at fault in two ways (a speech file's first line has no line before it), and
# the findings of each way left unshown.
lines=20000
cp -r "$sample" "$work/many"
while IFS='|' read -r file line errors more1 more2; do
  repeated "$lines" "$line" > "$work/many/$file"
  check "$work/many" "$work/many.out"
  expect 1 "$work/many.out" "$file: error: and $more1 more like this" "$file: error: and $more2 more like this" \
    "cd-check: $errors error(s), 0 warning(s) in $work/many"
  shown="$(grep -c "^$file" "$work/many.out" || true)"
  ((shown <= 12)) || fail "$file is named on $shown lines"
  cp "$sample/$file" "$work/many/$file"
done <<EOF
scripts/byow1.spe|-1:|$((2 * lines - 1))|$((lines - 5))|$((lines - 6))
flash/byow1.fla|0:99|$((2 * lines))|$((lines - 5))|$((lines - 5))
EOF

# Findings are not kept: 250,000 bad cues check within a memory cap that
# keeping their 500,000 findings would pass. AddressSanitizer reserves more
# address space than any such cap, so in a build with it the sanitizer's own
# limit on resident memory stands in, with no quarantine of freed memory.
repeated 250000 '0:99' > "$work/many/flash/byow1.fla"
if [[ "$(ldd "$cd_check")" == *libasan* ]]; then
  ASAN_OPTIONS="${ASAN_OPTIONS:-}:quarantine_size_mb=0:hard_rss_limit_mb=100" check "$work/many" "$work/capped"
else
  (ulimit -v $((115 * 1024)); check "$work/many" "$work/capped")
fi
expect 1 "$work/capped" "cd-check: 500000 error(s), 0 warning(s) in $work/many"
rm -rf "$work/many"

# --wrap shows a line as soon as the word after it shows it full: the first
# lines of a sentence come out while the rest of it has not arrived.
mkfifo "$work/wrap.in" "$work/wrap.out"
timeout 60 "$cd_check" --wrap < "$work/wrap.in" > "$work/wrap.out" &
wrapping=$!
exec {to}> "$work/wrap.in" {from}< "$work/wrap.out"
printf 'word %.0s' {1..500} >&"$to"
if IFS= read -r -t 20 -u "$from" first; then
  [[ "$first" =~ ^word( word)+$ ]] || fail "--wrap's first line is: $first"
else
  fail "--wrap showed nothing while its input went on"
fi
exec {to}>&-
cat <&"$from" > /dev/null
exec {from}<&-
wait "$wrapping" || fail "--wrap exited $?"

# No folder at all, and a wrong call.
check "$work/nothing" "$work/none"
expect 1 "$work/none" "error: $work/nothing is not a folder"
rc=0; "$cd_check" >/dev/null 2>&1 || rc=$?
[[ "$rc" == 2 ]] || fail "a call without a folder exits $rc, wanted 2"

# The menu buttons by index, with their captions; the close button with its second face's.
mapfile -t buttons < <("$cd_check" --buttons)
((${#buttons[@]} == 16)) || fail "--buttons lists ${#buttons[@]} buttons, wanted 16"
[[ "${buttons[0]}" == $'0\tOverview' ]] || fail "--buttons, first line: ${buttons[0]}"
[[ "${buttons[4]}" == $'4\tClose Guide\tClose Now' ]] || fail "--buttons, close button: ${buttons[4]}"
[[ "${buttons[15]}" == $'15\tMain Menu' ]] || fail "--buttons, last line: ${buttons[15]}"

if ((failures)); then
  echo "--- output on the broken copy:"; cat "$work/broken"
  exit 1
fi
echo "cd-check names every fault"
