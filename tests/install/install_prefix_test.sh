#!/usr/bin/env bash
# Installs a build into a temporary prefix: exactly the program, its menu
# entry, its icon at every size and the README; the entry is valid and names
# the installed program and icon; the installed program answers --help and
# --version with no display, no window and no instance lock.
# Usage: install_prefix_test.sh BUILD_FOLDER VERSION
set -euo pipefail
build="$1" version="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
checks_passed=0
fail() { echo "FAIL: $*"; exit 1; }
passed() { checks_passed=$((checks_passed + 1)); echo "ok: $*"; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" > "$work/install.log"
sizes=(16 22 24 32 48 64 128 256)
expected=(bin/orvane-guide share/applications/orvane-guide.desktop share/doc/orvane-guide/README.md)
for size in "${sizes[@]}"; do expected+=("share/icons/hicolor/${size}x${size}/apps/orvane-guide.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(find "$prefix" -not -type d -printf '%P\n' | sort) \
  || fail "installed files differ (<: expected, >: installed)"
[[ -x "$prefix/bin/orvane-guide" ]] || fail "the program is not executable"
passed "installs exactly the program, the menu entry, ${#sizes[@]} icons and the README"

for size in "${sizes[@]}"; do
  found="$(identify -format '%m %wx%h opaque:%[opaque]' "$prefix/share/icons/hicolor/${size}x${size}/apps/orvane-guide.png")"
  [[ "${found,,}" == "png ${size}x${size} opaque:false" ]] || fail "icon at $size: $found"
done
passed "each icon is a PNG of its folder's size, transparent around its rounded corners"

entry="$prefix/share/applications/orvane-guide.desktop"
report="$(desktop-file-validate "$entry" 2>&1)" || fail "desktop-file-validate: $report"
[[ -z "$report" ]] || fail "desktop-file-validate says: $report"
key() { sed -n "s/^$1=//p" "$entry"; }
[[ "$(key Type)" == Application && "$(key Name)" == "ORVANE Guide" ]] || fail "type or name"
[[ -x "$prefix/bin/$(key Exec)" ]] || fail "Exec=$(key Exec) is not the installed program"
[[ -e "$prefix/share/icons/hicolor/48x48/apps/$(key Icon).png" ]] || fail "Icon=$(key Icon) is not installed"
[[ ";$(key Categories)" == *";Education;"* ]] || fail "not under Education: $(key Categories)"
passed "the menu entry is valid and starts the installed program under Education with its icon"

# No display at all: a program that made its application object would fail here.
run_installed() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$work/home" \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" "$prefix/bin/orvane-guide" "$@"
}
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
run_installed --help > "$work/help.txt" || fail "--help exit status $?"
grep -qx "Settings file: $work/config/ORVANE/Guide.ini" "$work/help.txt" || fail "--help names no settings file"
grep -q -- "^  -i " "$work/help.txt" || fail "--help leaves out -i"
grep -qx 'CD%2A=/path/to/cd/' "$work/help.txt" || fail "--help shows no CD folder"
[[ -z "$(ls -A "$work/runtime")" && ! -e "$work/config" ]] || fail "--help left a lock or settings behind"
passed "--help names the switch, this user's settings file and the CD folder key, without a display or lock"

[[ "$(run_installed --version)" == "ORVANE Guide $version" ]] || fail "--version: $(run_installed --version)"
[[ -z "$(ls -A "$work/runtime")" ]] || fail "--version left a lock behind"
passed "--version prints ORVANE Guide $version, without a display or lock"
echo "all $checks_passed checks passed"
