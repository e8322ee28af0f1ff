#!/usr/bin/env bash
# Installs what is needed, builds with sanitizers and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" test
cd "$root/build/test"
# Twice as many tests as cores: the end-to-end tests mostly wait for clips.
ctest --output-on-failure -j "$(($(nproc) * 2))" --timeout 600
