#!/usr/bin/env bash
# Configures and builds into the folder given (default: build), passing extra
# CMake options through.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
dir=${1:-build}
shift || true
cmake -S "$root" -B "$root/$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$root/$dir" -j "${QUORLITH_JOBS:-$(nproc)}"
