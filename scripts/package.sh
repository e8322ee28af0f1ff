#!/usr/bin/env bash
# Builds the release build and makes the Debian package from its install
# rules into build/package; prints the package's path.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" >&2
"$root/scripts/build.sh" release >&2
rm -f "$root"/build/package/*.deb
cpack -G DEB --config "$root/build/release/CPackConfig.cmake" -B "$root/build/package" >&2
ls "$root"/build/package/*.deb
