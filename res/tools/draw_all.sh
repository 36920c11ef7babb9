#!/bin/sh
# Redraws every bitmap and icon in res/ from the scripts beside this file.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
res=$(dirname "$here")
cd "$here"
[ -d node_modules/world-atlas ] || npm ci --no-audit --no-fund
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
node land_rings.js > "$work/land.json"
python3 draw_map.py "$work/land.json" "$res/bitmaps/bitmap_177.png"
python3 draw_toolbar.py "$res/bitmaps/bitmap_128.png"
python3 draw_swatches.py "$res/icons"
python3 draw_icon.py "$work/land.json" "$res/icons"
