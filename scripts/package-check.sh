#!/usr/bin/env bash
# Builds the Debian package, installs it with apt-get as a user would, starts
# the installed guide through its menu entry on the sample CD under Xvfb with
# openbox, checks that it docks, then purges the package and every package
# apt brought in with it, so the machine's packages end as they were.
# Run by hand, as root: it changes the system's packages while it runs, which
# no test may do.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
deb="$(bash "$root/scripts/package.sh" | tail -1)"
package="$(dpkg-deb -f "$deb" Package)"
if dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null | grep -qx installed; then
  echo "$package is installed already; remove it first" >&2
  exit 1
fi
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) kB, $(dpkg-deb -f "$deb" Installed-Size) kB installed"
echo "depends: $(dpkg-deb -f "$deb" Depends)"
unexpected="$(dpkg-deb -c "$deb" | awk '{print $NF}' | grep -v '/$' | grep -Ev \
  '^\./usr/(bin/orvane-guide|share/applications/orvane-guide\.desktop|share/icons/hicolor/[0-9]+x[0-9]+/apps/orvane-guide\.png|share/doc/orvane-guide/README\.md)$' || true)"
[[ -z "$unexpected" ]] || { echo "FAIL: the package holds more than the guide: $unexpected"; exit 1; }
echo "ok: the package holds only the program, its menu entry, icons and README"

# The sample CD, as run.sh builds it, before anything is installed.
python3 "$root/tools/sample-cd/sample_cd.py" "$root/build/sample-cd"

# What apt adds is taken from the installed packages just before and just
# after its install, so that only those are purged again.
installed_packages() { dpkg-query -W -f='${db:Status-Status} ${Package}:${Architecture}\n' | sed -n 's/^installed //p' | sort; }
packages_before="$(installed_packages)"
added=""
remove_added() {
  [[ -n "$added" ]] || added="$(comm -13 <(echo "$packages_before") <(installed_packages))"
  [[ -n "$added" ]] || return 0
  # shellcheck disable=SC2086
  DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=600 $added > /dev/null
  local left
  left="$(comm -12 <(echo "$added") <(installed_packages))"
  [[ -z "$left" ]] || { echo "FAIL: still installed: $left"; exit 1; }
  echo "ok: purged $package and what apt brought in with it"
}
trap remove_added EXIT
(cd "$(dirname "$deb")" && DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=600 \
  "./$(basename "$deb")") > "$root/build/package/apt-install.log"
added="$(comm -13 <(echo "$packages_before") <(installed_packages))"
echo "apt installed $(wc -l <<< "$added") packages: $(tr '\n' ' ' <<< "$added")"

# The guide on a display of its own, in a home of its own; the session's end
# stops what it started, then the packages go.
export ORVANE_SOURCE_DIR="$root" ORVANE_BUILD_DIR="$root/build"
source "$root/tests/support/e2e_session.sh"
trap 'orvane_end_session; remove_added' EXIT
orvane_force_cd "$sample_cd"
entry=/usr/share/applications/orvane-guide.desktop
# The guide inherits the launcher's output: its log goes with the session.
DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" gio launch "$entry" > "$work/guide.log" 2>&1
window="$(guide_window)"
guide_pid="$(xdotool getwindowpid "$window")"
pids+=("$guide_pid")
[[ "$(readlink "/proc/$guide_pid/exe")" == /usr/bin/orvane-guide ]] || fail "the menu entry started $(readlink "/proc/$guide_pid/exe")"
passed "the menu entry starts the installed guide, /usr/bin/orvane-guide"
check "the guide docks on the right edge: the work area ends at x = 836" eval '[[ "$(work_area)" == 0,0,836,768 ]]'
xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DOCK || fail "not a dock"
passed "its window is a dock"
check "it opens the introduction from the sample CD" eval '[[ "$(open_clip)" == introduction. ]]'
x11_client close "$window"
check "closing its window ends it" guide_ended
all_passed
