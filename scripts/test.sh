#!/usr/bin/env bash
# Set-up, build and the whole test suite (unit and end-to-end, offscreen).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
dir=${QUORLITH_BUILD_DIR:-build}
"$root/scripts/build.sh" "$dir" ${QUORLITH_CMAKE_ARGS:-}
cd "$root/$dir"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "${QUORLITH_JOBS:-$(nproc)}" --timeout 600
