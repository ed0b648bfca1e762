#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds into build/.
# Sourced or run by run.sh and test.sh; safe to run again.
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD_DIR=${BUILD_DIR:-$ROOT/build}

mapfile -t wanted < <(grep -v '^\s*#' "$ROOT/scripts/debian-packages.txt" | grep -v '^\s*$')
missing=()
for p in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq "${missing[@]}"
fi

# Scintilla comes as source from Debian's archive, fetched once into a cache folder.
scintilla=$(bash "$ROOT/scripts/scintilla-source.sh")

# Warnings are errors in CI (NORVANE_WERROR=ON, as .ci/run sets it, or CI=true); benchmarks
# (NORVANE_BUILD_BENCH=ON) and the sanitizer build (NORVANE_SANITIZE=ON) only when asked for.
extra=(-DSCINTILLA_SOURCE_DIR="$scintilla")
{ [ "${NORVANE_WERROR:-}" = "ON" ] || [ "${CI:-}" = "true" ]; } && extra+=(-DNORVANE_WERROR=ON)
[ "${NORVANE_BUILD_BENCH:-}" = "ON" ] && extra+=(-DNORVANE_BUILD_BENCH=ON)
[ "${NORVANE_SANITIZE:-}" = "ON" ] && extra+=(-DNORVANE_SANITIZE=ON)
cmake -S "$ROOT" -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" "${extra[@]}" >/dev/null
cmake --build "$BUILD_DIR" -j"$(nproc)"
