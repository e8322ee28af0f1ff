#!/usr/bin/env bash
# Configures and builds one kind of build: "release" or "test" (sanitizers on).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
kind="${1:?usage: build.sh release|test}"
case "$kind" in
  release) flags=(-DCMAKE_BUILD_TYPE=Release -DORVANE_SANITIZE=OFF -DORVANE_TESTS=OFF) ;;
  # Line tables are all a sanitizer's report needs; full debug information
  # would cost a quarter of the test build's compile time.
  test) flags=(-DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DORVANE_SANITIZE=ON -DORVANE_TESTS=ON -DORVANE_NAMING_CHECK=ON
              -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16) ;;
  *) echo "unknown build kind: $kind" >&2; exit 2 ;;
esac
build="$root/build/$kind"
cmake -S "$root" -B "$build" -G Ninja "${flags[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)"
