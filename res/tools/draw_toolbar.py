#!/usr/bin/env python3
"""Draws bitmap 128, the toolbar strip: five 16 x 16 buttons, 80 x 16 in all.

Button order: phone information, quick dial, shopping (clothing sizes), units
conversion, time information. 16 colours; magenta is the see-through key.
"""

import sys

import pngfile

# One letter per colour of the 4-bit palette; '.' is see-through.
COLOURS = {
    "K": (0x00, 0x00, 0x00),
    "r": (0x80, 0x00, 0x00),
    "g": (0x00, 0x80, 0x00),
    "y": (0x80, 0x80, 0x00),
    "b": (0x00, 0x00, 0x80),
    "m": (0x80, 0x00, 0x80),
    "c": (0x00, 0x80, 0x80),
    "L": (0xC0, 0xC0, 0xC0),
    "D": (0x80, 0x80, 0x80),
    "R": (0xFF, 0x00, 0x00),
    "G": (0x00, 0xFF, 0x00),
    "Y": (0xFF, 0xFF, 0x00),
    "B": (0x00, 0x00, 0xFF),
    ".": (0xFF, 0x00, 0xFF),
    "C": (0x00, 0xFF, 0xFF),
    "W": (0xFF, 0xFF, 0xFF),
}
SEE_THROUGH = pngfile.VGA16.index(COLOURS["."])

PHONE_INFORMATION = """
.KKK............
KDLDK.....bbbb..
KDDDDK...bBBBBb.
KDDDK...bBBWWBBb
.KDK....bBBBBBBb
.KDK....bBBWWBBb
.KDK....bBBWWBBb
.KDDK...bBBWWBBb
..KDDK...bBWWBb.
...KDDK...bbbb..
....KDDKK...KK..
.....KDDDKKKDLK.
......KKDDDDDDDK
........KKDDDDK.
..........KKKK..
................
"""

QUICK_DIAL = """
................
..KKKKKKKKKKKK..
.KRRRRRRRRRRRRK.
KRRRRKKKKKKRRRRK
KRRRK......KRRRK
.KKK.KKKKKK.KKK.
....KrrrrrrK....
...KRRRRRRRRK...
..KRWWRWWRWWRK..
..KRRRRRRRRRRK..
..KRWWRWWRWWRK..
..KRRRRRRRRRRK..
..KRWWRWWRWWRK..
..KRRRRRRRRRRK..
..KrrrrrrrrrrK..
...KKKKKKKKKK...
"""

SHOPPING = """
................
....KKK..KKK....
..KKBBBKKBBBKK..
.KBBBBBBBBBBBBK.
KBBBBBBKKBBBBBBK
KBBBBBBBBBBBBBBK
KBBBKBBBBBBKBBBK
.KKKKBBBBBBKKKK.
....KBBBBBBK....
....KBBBBBBK....
....KBBBBBBK....
....KBBBBBBK....
....KBBBBBBK....
....KBBBBBBK....
....KKKKKKKK....
................
"""

UNITS = """
................
................
................
................
KKKKKKKKKKKKKKKK
KYKYKYKYKYKYKYYK
KYKYKYKYKYKYKYYK
KYKYYYKYYYKYYYYK
KYKYYYKYYYKYYYYK
KYYYYYYYYYYYYYYK
KyyyyyyyyyyyyyyK
KKKKKKKKKKKKKKKK
................
................
................
................
"""

TIME_INFORMATION = """
.......RR.......
..R....RR....R..
...R........R...
......RRRR......
.....RYYYYR.....
....RYYYYYYR....
...RYYYYYYYYR...
RR.RYYYYYYYYR.RR
..RYYYYYYYYYYR..
..RYYYYYYYYYYR..
KKKKKKKKKKKKKKKK
bbbbbbbbbbbbbbbb
bBBBBBBbbBBBBBBb
bbbbbbbbbbbbbbbb
bbbBBBBBBBBBBbbb
................
"""

BUTTONS = [PHONE_INFORMATION, QUICK_DIAL, SHOPPING, UNITS, TIME_INFORMATION]


def cells(picture):
    rows = picture.strip("\n").split("\n")
    if len(rows) != 16 or any(len(r) != 16 for r in rows):
        raise ValueError("a button is 16 x 16")
    return [[pngfile.VGA16.index(COLOURS[ch]) for ch in r] for r in rows]


def strip():
    buttons = [cells(b) for b in BUTTONS]
    return [[px for b in buttons for px in b[y]] for y in range(16)]


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: draw_toolbar.py OUTPUT.png")
    pngfile.write_indexed(sys.argv[1], strip(), pngfile.VGA16, transparent=SEE_THROUGH)


if __name__ == "__main__":
    main()
