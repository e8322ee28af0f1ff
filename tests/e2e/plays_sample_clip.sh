#!/usr/bin/env bash
# Plays one clip with the guide's player and checks that every frame number
# was reported. The player's sound library may write to the home folder, so
# it gets a temporary one.
set -euo pipefail
player="$1" clip="$2"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
output="$(HOME="$home" XDG_RUNTIME_DIR="$home" "$player" "$clip" 2>/dev/null)"
echo "$output"
[[ "$output" =~ ^([0-9]+)\ of\ ([0-9]+)\ frame ]] || { echo "FAIL: no count"; exit 1; }
[[ "${BASH_REMATCH[1]}" == "${BASH_REMATCH[2]}" && "${BASH_REMATCH[1]}" -gt 0 ]] \
  || { echo "FAIL: frame numbers missing"; exit 1; }
echo "1 passed, 0 failed"
