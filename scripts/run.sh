#!/usr/bin/env bash
# Set up, build and start the editor; arguments go to the editor (files, switches).
set -euo pipefail
ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$ROOT/scripts/setup.sh"
exec "${BUILD_DIR:-$ROOT/build}/norvane" "$@"
