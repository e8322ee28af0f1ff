#!/usr/bin/env bash
# Sourced by the benchmarks that run the released guide on the sample CD:
# installs what is needed, builds the release and the sample CD, and starts
# an end-to-end session (tests/support/e2e_session.sh) for it. Sets guide to
# the program. The sourcing script sets root first.
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release >/dev/null
python3 "$root/tools/sample-cd/sample_cd.py" "$root/build/sample-cd" >/dev/null

export ORVANE_SOURCE_DIR="$root" ORVANE_BUILD_DIR="$root/build"
guide="$root/build/release/src/app/orvane-guide"
source "$root/tests/support/e2e_session.sh"
# Keeps the sound server's runtime link out of the home folder.
export PULSE_RUNTIME_PATH="$work/pulse"
