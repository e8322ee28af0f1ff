#!/usr/bin/env bash
# Plays one clip with the guide's player and checks that every frame number
# was reported, and that on a machine without a sound card the sound library
# says nothing. The player's sound library may write to the home folder, so
# it gets a temporary one.
set -euo pipefail
player="$1" clip="$2"
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
output="$(HOME="$home" XDG_RUNTIME_DIR="$home" "$player" "$clip" 2>"$home/errors")"
echo "$output"
[[ "$output" =~ ^([0-9]+)\ of\ ([0-9]+)\ frame ]] || { echo "FAIL: no count"; exit 1; }
[[ "${BASH_REMATCH[1]}" == "${BASH_REMATCH[2]}" && "${BASH_REMATCH[1]}" -gt 0 ]] \
  || { echo "FAIL: frame numbers missing"; exit 1; }
checked=1
if ! compgen -G '/dev/snd/pcmC*p' >/dev/null; then
  if grep -q 'ALSA lib' "$home/errors"; then
    echo "FAIL: the sound library complained without a sound card:"
    head -3 "$home/errors"
    exit 1
  fi
  checked=2
fi
echo "$checked passed, 0 failed"
