#!/usr/bin/env bash
# Installs the Debian packages that are not installed yet: those building
# needs (build-packages.txt), or with "all" (the default) also those running
# and testing need (packages.txt).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
lists=("$here/build-packages.txt")
case "${1:-all}" in
  build) ;;
  all) lists+=("$here/packages.txt") ;;
  *) echo "usage: install-deps.sh [build|all]" >&2; exit 2 ;;
esac
mapfile -t wanted < <(cat "${lists[@]}" | grep -v '^\s*#' | sed '/^\s*$/d')
missing=()
for package in "${wanted[@]}"; do
  status="$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)"
  [[ "$status" == installed ]] || missing+=("$package")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
