#!/usr/bin/env bash
# Sourced by the end-to-end tests: a display of their own (Xvfb 1024x768 with
# openbox), a temporary home, runtime and settings folder in $work, and the
# processes listed in pids stopped at exit.
source "${ORVANE_SOURCE_DIR}/scripts/display.sh"
unset DISPLAY
orvane_start_display 1024 768

work="$(mktemp -d)"
pids=()
orvane_end_session() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
  orvane_stop_display
}
trap orvane_end_session EXIT
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" HOME="$work/home"
# The sample CD's stand-in installers say here that they were started.
export ORVANE_INSTALLER_LOG="$work/installers.log"
mkdir -p "$XDG_CONFIG_HOME/ORVANE" "$XDG_RUNTIME_DIR" "$HOME"
chmod 700 "$XDG_RUNTIME_DIR"

fail() { echo "FAIL: $*"; exit 1; }
# Forces the guide's CD root to a folder; "%2A" is how the settings file
# spells the "*" of the key "CD*".
orvane_force_cd() { printf '[Force]\nCD%%2A=%s/\n' "$1" > "$XDG_CONFIG_HOME/ORVANE/Guide.ini"; }
# The sample CD that the test build made (the CTest fixture "sample_cd").
sample_cd="${ORVANE_BUILD_DIR}/sample-cd"
