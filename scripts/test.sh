#!/usr/bin/env bash
# Installs what is needed, builds with sanitizers and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/install-deps.sh" build
# What only the tests need installs while the compiler runs: on a fresh
# machine that is minutes of downloading and unpacking the build need not
# wait for. It yields the processor and the disk to the build, whose longest
# chain of steps decides when the tests can start.
mkdir -p "$root/build"
install_log="$root/build/install-deps.log"
nice -n 19 ionice -c 3 "$root/scripts/install-deps.sh" all > "$install_log" 2>&1 &
installing=$!
built=0
"$root/scripts/build.sh" test || built=$?
installed=0
wait "$installing" || installed=$?
if ((installed != 0)); then
  cat "$install_log" >&2
  exit "$installed"
fi
((built == 0)) || exit "$built"
cd "$root/build/test"
# Twice as many tests as cores: the end-to-end tests mostly wait for clips.
ctest --output-on-failure -j "$(($(nproc) * 2))" --timeout 600
