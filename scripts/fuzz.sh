#!/usr/bin/env bash
# Builds the fuzz targets in fuzz/ with clang (libFuzzer, address and
# undefined-behaviour sanitizers), seeds them from a sample CD and runs each.
#
# Usage: fuzz.sh [--seconds S] [--runs N] [--jobs J] [--cd CD_FOLDER] [--build BUILD_FOLDER] [TARGET...]
#   --seconds S  stop each target after S seconds (default 5: a regression run)
#   --runs N     stop each target after N executions, whichever comes first
#   --jobs J     run J targets at a time (default 1)
#   --cd         the sample CD to seed from (built into build/sample-cd when missing)
# Each target keeps the inputs it found new in BUILD_FOLDER/corpus/TARGET, and
# writes an input that fails to BUILD_FOLDER/findings/. Exits 77 (skipped)
# when clang or libFuzzer is not installed, 1 on any finding.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds=5 runs=-1 jobs=1 cd_folder="" build="$root/build/fuzz" targets=()
while (($#)); do
  case "$1" in
    --seconds) seconds="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --cd) cd_folder="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    -*) echo "unknown option: $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

if ! command -v clang++ >/dev/null ||
   ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer - -o /dev/null 2>/dev/null; then
  echo "fuzzing skipped: clang++ with libFuzzer is not installed"
  exit 77
fi

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=None >/dev/null
cmake --build "$build" -j "$(nproc)"
if ((${#targets[@]} == 0)); then
  mapfile -t targets < <(find "$build" -maxdepth 1 -name 'fuzz_*' -type f -executable -printf '%f\n' | sort)
fi

if [[ -z "$cd_folder" ]]; then
  cd_folder="$root/build/sample-cd"
  [[ -d "$cd_folder" ]] || python3 "$root/tools/sample-cd/sample_cd.py" "$cd_folder"
fi

# Seeds: the sample CD's own files for each reader; for the settings, the
# shape the README shows, once as a plain file and once saved with a byte-order mark.
seeds="$build/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{fuzz_speech_file,fuzz_flash_file,fuzz_text_decoding,fuzz_numbers,fuzz_avi_frame_count,fuzz_settings_values}
cp "$cd_folder"/scripts/*.spe "$seeds/fuzz_speech_file/"
cp "$cd_folder"/flash/*.fla "$seeds/fuzz_flash_file/"
cp "$cd_folder"/scripts/*.spe "$cd_folder"/flash/*.fla "$seeds/fuzz_text_decoding/"
cp "$cd_folder"/scripts/*.spe "$cd_folder"/flash/*.fla "$seeds/fuzz_numbers/"
cp "$cd_folder"/avis/*.avi "$seeds/fuzz_avi_frame_count/"
# A whole clip of a few hundred bytes, so the mutations reach its frames.
ffmpeg -nostdin -loglevel error -f lavfi -i color=c=blue:s=16x16:d=0.3:r=10 -c:v rawvideo -pix_fmt gray \
  -f avi "$seeds/fuzz_avi_frame_count/tiny.avi" || true
printf 'AppData\nManu\nU.S. Robotics, Inc.\nForce\nCD*\n[Force]\nCD%%2A=%s/\nCD=E\n\n[AppData]\nModem=True\n' \
  "$cd_folder" > "$seeds/fuzz_settings_values/readme"
printf 'AppData\nModem\nTRUE\nForce\nCD*\n\xEF\xBB\xBF[Force]\r\nCD%%2A=%s/\r\n' \
  "$cd_folder" > "$seeds/fuzz_settings_values/readme-marked"

mkdir -p "$build/findings"
run_target() {  # run_target TARGET: fuzzes it, then writes its one-line summary to TARGET.summary
  local target="$1" corpus="$build/corpus/$1" log="$build/$1.log" rc=0
  mkdir -p "$corpus"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/$target" -max_total_time="$seconds" -runs="$runs" -timeout=10 -rss_limit_mb=2048 \
    -max_len=262144 -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
    "$corpus" "$seeds/$target" > "$log" 2>&1 || rc=$?
  local executions elapsed
  executions="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")"
  elapsed="$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log")"
  if ((rc == 0)); then
    echo "$target: ${executions:-?} executions in ${elapsed:-?} s, no finding" > "$build/$target.summary"
  else
    echo "$target: FINDING (exit $rc), see $log and $build/findings/" > "$build/$target.summary"
  fi
  return "$rc"
}

for target in "${targets[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  run_target "$target" &
done
wait || true
failed=0
for target in "${targets[@]}"; do
  cat "$build/$target.summary"
  if grep -q FINDING "$build/$target.summary"; then
    tail -n 40 "$build/$target.log"
    failed=1
  fi
done
exit "$failed"
