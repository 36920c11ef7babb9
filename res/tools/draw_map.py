#!/usr/bin/env python3
"""Draws bitmap 177, the 240 x 120 world map: coastlines in black on white.

Input: the JSON of land_rings.js. The projection is the one the program uses to
place its markers, so a city's marker lands on its coast:
x = trunc(lon * 28/45 + 117), y = trunc(57 - lat * 26/45).

The land is first rasterised as a coverage mask (a pixel is land when at least
half of it is), and the outline is the land pixels next to open water. Tracing
the coastline polylines directly clogs fjords and archipelagos with black
clumps at 1.6 degrees a pixel; the mask gives one clean pixel of outline.
Islands too small to survive the mask are drawn from their coastline instead.
"""

import json
import math
import sys

import pngfile

WIDTH, HEIGHT = 240, 120
X_PER_DEGREE = 0.6222222222222222
Y_PER_DEGREE = 0.5777777777777777
# Columns of longitude -180 and +180; the last row above the south pole.
WEST_EDGE, EAST_EDGE = 5, 229
LAST_ROW = 108

SAMPLES = 4  # per pixel side
LAND_SAMPLES = SAMPLES * SAMPLES // 2
SMALL_ISLAND = 3.0  # square pixels

WHITE, BLACK = 15, 0


def map_x(lon):
    return math.floor(lon * X_PER_DEGREE + 117)


def map_y(lat):
    return math.floor(57 - lat * Y_PER_DEGREE)


def shifted_copies(points):
    """Shifts of 360 degrees under which an unwrapped ring shows on the map."""
    lons = [p[0] for p in points]
    return [s for s in (-360, 0, 360) if max(lons) + s >= -180 and min(lons) + s <= 180]


def coverage(rings):
    """Per pixel, how many of its SAMPLES^2 sample points lie on land."""
    edges = []
    for ring in rings:
        for shift in shifted_copies(ring):
            pts = [((lon + shift) * X_PER_DEGREE + 117, 57 - lat * Y_PER_DEGREE) for lon, lat in ring]
            edges.extend(
                (x0, y0, x1, y1) for (x0, y0), (x1, y1) in zip(pts, pts[1:]) if y0 != y1
            )
    counts = [[0] * WIDTH for _ in range(HEIGHT)]
    for sample_row in range(HEIGHT * SAMPLES):
        yc = (sample_row + 0.5) / SAMPLES
        # Even-odd over all rings at once: holes (the Caspian) come out as water.
        crossings = sorted(
            x0 + (yc - y0) * (x1 - x0) / (y1 - y0)
            for x0, y0, x1, y1 in edges
            if (y0 <= yc < y1) or (y1 <= yc < y0)
        )
        row = counts[sample_row // SAMPLES]
        for start, end in zip(crossings[0::2], crossings[1::2]):
            first = max(0, math.ceil(start * SAMPLES - 0.5))
            last = min(WIDTH * SAMPLES - 1, math.ceil(end * SAMPLES - 0.5) - 1)
            for sample_col in range(first, last + 1):
                row[sample_col // SAMPLES] += 1
    return counts


def area(ring):
    """Area in square pixels of the projected ring."""
    pts = [(lon * X_PER_DEGREE, lat * Y_PER_DEGREE) for lon, lat in ring]
    return abs(sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(pts, pts[1:]))) / 2


def line(plot, x0, y0, x1, y1):
    """Bresenham: the thinnest 8-connected run between two pixels."""
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx = 1 if x0 < x1 else -1
    sy = 1 if y0 < y1 else -1
    err = dx + dy
    while True:
        plot(x0, y0)
        if x0 == x1 and y0 == y1:
            return
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def on_map(x, y):
    return WEST_EDGE <= x <= EAST_EDGE and 0 <= y <= LAST_ROW


def draw(rings):
    counts = coverage([r["ring"] for r in rings])
    land = [[on_map(x, y) and counts[y][x] >= LAND_SAMPLES for x in range(WIDTH)] for y in range(HEIGHT)]
    pixels = [[WHITE] * WIDTH for _ in range(HEIGHT)]

    # Off the map counts as land, so land running into the map's edge (the
    # antimeridian, the south pole) gets no outline there.
    def water(x, y):
        return on_map(x, y) and not land[y][x]

    for y in range(HEIGHT):
        for x in range(WIDTH):
            if land[y][x] and any(water(nx, ny) for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))):
                pixels[y][x] = BLACK

    def plot(x, y):
        if on_map(x, y):
            pixels[y][x] = BLACK

    for r in rings:
        if area(r["ring"]) >= SMALL_ISLAND:
            continue
        for coast in r["coasts"]:
            for shift in shifted_copies(coast):
                pts = [(map_x(lon + shift), map_y(lat)) for lon, lat in coast]
                plot(*pts[0])
                for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
                    line(plot, x0, y0, x1, y1)
    return pixels


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: draw_map.py LAND_RINGS.json OUTPUT.png")
    with open(sys.argv[1], encoding="utf-8") as f:
        rings = json.load(f)["rings"]
    pngfile.write_indexed(sys.argv[2], draw(rings), pngfile.VGA16)


if __name__ == "__main__":
    main()
