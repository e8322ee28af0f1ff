#!/usr/bin/env bash
# Installs what is needed, builds the guide and runs it on the sample CD.
# The CD is forced through a settings folder of the run's own, so a user's own
# settings and autostart entries are never touched.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release
cd_folder="$root/build/sample-cd"
if [[ -x "$root/build/release/tools/sample-cd/sample-cd" ]]; then
  "$root/build/release/tools/sample-cd/sample-cd" "$cd_folder"
fi

export XDG_CONFIG_HOME="$root/build/run/config"
mkdir -p "$XDG_CONFIG_HOME/ORVANE"
# "%2A" is how the settings file spells the "*" of the key "CD*".
printf '[Force]\nCD%%2A=%s/\n' "$cd_folder" > "$XDG_CONFIG_HOME/ORVANE/Guide.ini"

source "$root/scripts/display.sh"
orvane_start_display 1024 768
"$root/build/release/src/app/orvane-guide" "$@"
