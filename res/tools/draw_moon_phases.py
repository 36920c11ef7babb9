#!/usr/bin/env python3
"""Draws the eight moon phase bitmaps, 183 to 190, as 50 x 50 indexed PNG files.

A white disc on black as seen from the northern hemisphere: lit on the right while
waxing, on the left while waning. The limb of the dark part is marked with white dots
so that a new moon still shows where the disc is.

Usage: draw_moon_phases.py [--out DIR] [--sheet FILE --scale N]
  --out    folder for bitmap_183.png ... bitmap_190.png (default: ../bitmaps)
  --sheet  also write the eight pictures side by side, enlarged N times, for viewing
Standard library only.
"""

import argparse
import math
import pathlib
import struct
import zlib

SIZE = 50
CENTRE = (SIZE - 1) / 2
RADIUS = 22.0  # leaves a margin for the one-pixel frame drawn around the picture
DOT_SPACING = 3.0  # pixels along the limb between dots

# The 16-colour palette of the handheld's bitmaps; the pictures use black and white.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK = 0
WHITE = 15

# Bitmap id and phase angle in degrees (0 new, 90 first quarter, 180 full, 270 last).
PHASES = [
    (186, 0),    # New Moon
    (189, 50),   # Waxing Crescent Moon
    (183, 90),   # Moon in its first quarter
    (190, 130),  # Waxing Gibbous Moon
    (184, 180),  # Full Moon
    (188, 230),  # Waning Gibbous Moon
    (185, 270),  # Moon in its last quarter
    (187, 310),  # Waning Crescent Moon
]


def is_lit(x, y, angle):
    """x to the right, y down, both in disc radii; angle in degrees."""
    half_chord = math.sqrt(max(0.0, 1 - y * y))
    terminator = math.cos(math.radians(angle)) * half_chord
    if angle <= 180:
        return x > terminator  # waxing: light grows from the right
    return -x > terminator     # waning: light shrinks towards the left


def draw(angle):
    pixels = [[BLACK] * SIZE for _ in range(SIZE)]
    for row in range(SIZE):
        for col in range(SIZE):
            dx, dy = col - CENTRE, row - CENTRE
            if math.hypot(dx, dy) <= RADIUS and is_lit(dx / RADIUS, dy / RADIUS, angle):
                pixels[row][col] = WHITE
    # Dots on the limb wherever the disc beneath them is dark; a dot touching the lit
    # part would only blur the tip of the terminator.
    lit = [row[:] for row in pixels]
    steps = int(2 * math.pi * RADIUS / DOT_SPACING)
    for i in range(steps):
        t = 2 * math.pi * i / steps
        col = round(CENTRE + (RADIUS - 0.5) * math.cos(t))
        row = round(CENTRE + (RADIUS - 0.5) * math.sin(t))
        near = [lit[r][c] for r in range(row - 1, row + 2) for c in range(col - 1, col + 2)]
        if WHITE not in near:
            pixels[row][col] = WHITE
    return pixels


def png_chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))


def write_png(path, pixels, scale=1):
    """Indexed colour, four bits per pixel, over PALETTE."""
    rows = [[v for v in row for _ in range(scale)] for row in pixels for _ in range(scale)]
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        padded = row + [0] * (len(row) % 2)
        raw.extend((padded[i] << 4) | padded[i + 1] for i in range(0, len(padded), 2))
    header = struct.pack(">IIBBBBB", width, height, 4, 3, 0, 0, 0)
    palette = b"".join(struct.pack("BBB", *c) for c in PALETTE)
    data = (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) + png_chunk(b"PLTE", palette) +
            png_chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + png_chunk(b"IEND", b""))
    pathlib.Path(path).write_bytes(data)


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", type=pathlib.Path, default=here.parent / "bitmaps")
    parser.add_argument("--sheet", type=pathlib.Path)
    parser.add_argument("--scale", type=int, default=6)
    args = parser.parse_args()
    if args.scale < 1:
        parser.error("--scale must be a whole number from 1 up")
    args.out.mkdir(parents=True, exist_ok=True)
    pictures = []
    for bitmap, angle in PHASES:
        pixels = draw(angle)
        write_png(args.out / ("bitmap_%d.png" % bitmap), pixels)
        pictures.append(pixels)
    if args.sheet:
        gap = [8] * 2  # grey gap between pictures
        sheet = [sum((p[row] + gap for p in pictures), []) for row in range(SIZE)]
        write_png(args.sheet, sheet, args.scale)


if __name__ == "__main__":
    main()
