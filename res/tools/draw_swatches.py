#!/usr/bin/env python3
"""Draws icons 194 to 205: 32 x 32 swatches of the eleven display colours.

Each swatch has a one-pixel black frame, so that white shows in a white list.
Icon 196 has no colour and is not drawn.
"""

import os
import sys

import pngfile

SIZE = 32
SWATCHES = {
    194: (0x00, 0x00, 0xFF),  # BLUE
    195: (0xFF, 0x00, 0x00),  # RED
    197: (0x00, 0x80, 0x00),  # GREEN
    198: (0x00, 0x00, 0x00),  # BLACK
    199: (0xFF, 0xFF, 0xFF),  # WHITE
    200: (0x80, 0x80, 0x80),  # GRAY
    201: (0xC0, 0xC0, 0xC0),  # LIGHT GRAY
    202: (0x80, 0x00, 0x00),  # DARK RED
    203: (0xFF, 0xFF, 0x00),  # YELLOW
    204: (0x00, 0xFF, 0x00),  # LIGHT GREEN
    205: (0x00, 0x00, 0x80),  # DARK BLUE
}


def swatch(colour):
    fill = pngfile.VGA16.index(colour)
    frame = pngfile.VGA16.index((0, 0, 0))
    edge = (0, SIZE - 1)
    return [[frame if x in edge or y in edge else fill for x in range(SIZE)] for y in range(SIZE)]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_swatches.py ICON_DIRECTORY")
    for icon, colour in SWATCHES.items():
        path = os.path.join(sys.argv[1], "icon_%d.png" % icon)
        pngfile.write_indexed(path, swatch(colour), pngfile.VGA16)


if __name__ == "__main__":
    main()
