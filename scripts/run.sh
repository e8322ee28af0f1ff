#!/usr/bin/env bash
# Installs what is needed, builds the guide and runs it on the sample CD.
# The CD is forced through a settings folder of the run's own, so a user's own
# settings and autostart entries are never touched.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" release
export XDG_CONFIG_HOME="$root/build/run/config"
mkdir -p "$XDG_CONFIG_HOME/ORVANE"
# A product CD in a drive is found by the guide itself; without one, the sample
# CD is built (or found built) and forced as the only CD root.
real_cd=""
while IFS= read -r mount_point; do
  if [[ -e "$mount_point/ORVANE" || -e "$mount_point/orvane" ]]; then real_cd="$mount_point"; break; fi
done < <(findmnt -rn -t iso9660,udf -o TARGET 2>/dev/null || true)
if [[ -n "$real_cd" ]]; then
  echo "Playing from the CD in $real_cd"
  : > "$XDG_CONFIG_HOME/ORVANE/Guide.ini"
else
  cd_folder="$root/build/sample-cd"
  python3 "$root/tools/sample-cd/sample_cd.py" "$cd_folder"
  # The sample CD's stand-in installers log their starts here instead of in the home folder.
  export ORVANE_INSTALLER_LOG="$root/build/run/installers.log"
  # "%2A" is how the settings file spells the "*" of the key "CD*".
  printf '[Force]\nCD%%2A=%s/\n' "$cd_folder" > "$XDG_CONFIG_HOME/ORVANE/Guide.ini"
fi

source "$root/scripts/display.sh"
# The guide finds its own way to dock on an X11 or a Wayland session, the
# same way as from the menu; a virtual display is only for a machine with
# neither.
[[ -n "${WAYLAND_DISPLAY:-}" ]] || orvane_start_display 1024 768
"$root/build/release/src/app/orvane-guide" "$@" &
guide=$!
# Ending the run ends the guide, and the display's own exit handler stops the display.
trap 'kill "$guide" 2>/dev/null' INT TERM HUP
wait "$guide"
