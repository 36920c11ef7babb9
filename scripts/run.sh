#!/usr/bin/env bash
# Set-up, build and start the program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" build -DQUORLITH_TESTS=OFF -DQUORLITH_BENCH=OFF
exec "$root/build/quorlith" "$@"
