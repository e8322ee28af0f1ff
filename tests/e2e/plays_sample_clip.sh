#!/usr/bin/env bash
# Plays one clip with the guide's player and checks that every frame number
# was reported, and that on a machine without a sound card the sound library
# says nothing. It needs no display; the player's sound library may write to
# the home folder, which is the session's temporary one.
set -euo pipefail
player="$1" clip="$2"
ORVANE_E2E_OWN_DISPLAY=1
source "${ORVANE_SOURCE_DIR}/tests/support/e2e_session.sh"
output="$("$player" "$clip" 2>"$work/errors")"
echo "$output"
[[ "$output" =~ ^([0-9]+)\ of\ ([0-9]+)\ frame ]] || fail "the player gave no count"
[[ "${BASH_REMATCH[1]}" == "${BASH_REMATCH[2]}" && "${BASH_REMATCH[1]}" -gt 0 ]] \
  || fail "frame numbers missing"
passed "every one of the clip's ${BASH_REMATCH[2]} frames was reported"
if ! compgen -G '/dev/snd/pcmC*p' >/dev/null; then
  if grep -q 'ALSA lib' "$work/errors"; then
    head -3 "$work/errors"
    fail "the sound library complained without a sound card"
  fi
  passed "without a sound card the sound library says nothing"
fi
all_passed
