#!/usr/bin/env python3
"""Draws the program icon: a globe, lit from a sun that rises behind it.

Input: the JSON of land_rings.js (the globe shows the real continents).
Output: icon 128 (256 x 256) and the desktop's hicolor sizes.
Each size is rendered on its own, supersampled, so small sizes stay crisp.
"""

import json
import math
import os
import sys

import pngfile

SIZES = (16, 32, 48, 64, 128, 256)

# Land mask on a plate carree grid, cells per degree.
GRID = 4

# Geometry in units of the icon's side.
GLOBE_X, GLOBE_Y, GLOBE_R = 0.43, 0.57, 0.41
SUN_X, SUN_Y = 0.76, 0.25
# Sun radius and rays by icon size: at the smallest sizes rays turn to fuzz,
# so the disc grows instead.
SUN_BY_SIZE = ((24, 0.2, 0), (48, 0.16, 8), (10000, 0.15, 12))
# The globe faces the Atlantic: Africa, Europe and the Americas.
CENTRE_LON, CENTRE_LAT = math.radians(-25.0), math.radians(22.0)
LIGHT = (0.55, 0.55, 0.63)  # towards the sun: right, up, out of the picture

OCEAN = (0x1F, 0x6E, 0xD4)
LAND = (0x3C, 0xA8, 0x3A)
RIM = (0x0B, 0x2B, 0x5E)
SUN_CORE = (0xFF, 0xE6, 0x40)
SUN_EDGE = (0xFF, 0xA8, 0x00)
SUN_OUTLINE = (0xC8, 0x64, 0x00)


def land_mask(rings):
    """mask[row][col]: is the cell centred at that latitude/longitude land?"""
    cols, rows = 360 * GRID, 180 * GRID
    edges = []
    for ring in rings:
        for shift in (-360, 0, 360):
            pts = [((lon + shift + 180) * GRID, (90 - lat) * GRID) for lon, lat in ring]
            edges.extend((x0, y0, x1, y1) for (x0, y0), (x1, y1) in zip(pts, pts[1:]) if y0 != y1)
    mask = []
    for row in range(rows):
        yc = row + 0.5
        crossings = sorted(
            x0 + (yc - y0) * (x1 - x0) / (y1 - y0) for x0, y0, x1, y1 in edges if (y0 <= yc < y1) or (y1 <= yc < y0)
        )
        line = bytearray(cols)
        for start, end in zip(crossings[0::2], crossings[1::2]):
            for col in range(max(0, math.ceil(start - 0.5)), min(cols, math.ceil(end - 0.5))):
                line[col] = 1
        mask.append(line)
    return mask


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def scale(c, f):
    return tuple(min(255.0, v * f) for v in c)


class Icon:
    def __init__(self, mask):
        self.mask = mask
        self.sun_r, self.rays = SUN_BY_SIZE[-1][1:]
        norm = math.sqrt(sum(v * v for v in LIGHT))
        self.light = tuple(v / norm for v in LIGHT)

    def globe(self, nx, ny, rim_width):
        """Colour at a point of the globe disc, nx and ny in -1..1 (y up)."""
        rho2 = nx * nx + ny * ny
        if math.sqrt(rho2) > 1.0 - rim_width:
            return RIM
        nz = math.sqrt(max(0.0, 1.0 - rho2))
        lat = math.asin(nz * math.sin(CENTRE_LAT) + ny * math.cos(CENTRE_LAT))
        lon = CENTRE_LON + math.atan2(nx, nz * math.cos(CENTRE_LAT) - ny * math.sin(CENTRE_LAT))
        col = int(((math.degrees(lon) + 180.0) % 360.0) * GRID) % (360 * GRID)
        row = min(180 * GRID - 1, int((90.0 - math.degrees(lat)) * GRID))
        base = LAND if self.mask[row][col] else OCEAN
        lx, ly, lz = self.light
        lit = max(0.0, nx * lx + ny * ly + nz * lz)
        return scale(base, 0.6 + 0.6 * lit)

    def sun(self, dx, dy, outline_width):
        """Colour of the sun and its rays at an offset from its centre, or None."""
        d = math.hypot(dx, dy) / self.sun_r
        if d <= 1.0:
            if d > 1.0 - outline_width:
                return SUN_OUTLINE
            return mix(SUN_CORE, SUN_EDGE, d * d)
        if self.rays and 1.25 <= d <= 1.85:
            phase = (math.atan2(dy, dx) * self.rays / (2 * math.pi)) % 1.0
            # Rays taper from the disc outwards.
            half = 0.28 * (1.85 - d) / 0.6
            if abs(phase - 0.5) < half:
                return SUN_EDGE
        return None

    def sample(self, u, v, pixel):
        gx, gy = (u - GLOBE_X) / GLOBE_R, (GLOBE_Y - v) / GLOBE_R
        if gx * gx + gy * gy <= 1.0:
            # At least a pixel of rim at every size, so the globe keeps its edge.
            return self.globe(gx, gy, max(pixel / GLOBE_R, 0.025)) + (255,)
        colour = self.sun(u - SUN_X, v - SUN_Y, max(pixel / self.sun_r, 0.06))
        return None if colour is None else colour + (255,)

    def render(self, size):
        self.sun_r, self.rays = next(s[1:] for s in SUN_BY_SIZE if size <= s[0])
        n = 8 if size <= 64 else 4
        pixel = 1.0 / size
        image = []
        for y in range(size):
            row = []
            for x in range(size):
                acc = [0.0, 0.0, 0.0, 0.0]
                for j in range(n):
                    for i in range(n):
                        c = self.sample((x + (i + 0.5) / n) * pixel, (y + (j + 0.5) / n) * pixel, pixel)
                        if c is not None:
                            for k in range(3):
                                acc[k] += c[k]
                            acc[3] += 1
                if acc[3] == 0:
                    row.append((0, 0, 0, 0))
                else:
                    alpha = acc[3] / (n * n)
                    row.append(tuple(int(acc[k] / acc[3] + 0.5) for k in range(3)) + (int(alpha * 255 + 0.5),))
            image.append(row)
        return image


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: draw_icon.py LAND_RINGS.json ICON_DIRECTORY")
    with open(sys.argv[1], encoding="utf-8") as f:
        rings = [r["ring"] for r in json.load(f)["rings"]]
    icon = Icon(land_mask(rings))
    out = sys.argv[2]
    for size in SIZES:
        image = icon.render(size)
        folder = os.path.join(out, "hicolor", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        pngfile.write_rgba(os.path.join(folder, "quorlith.png"), image)
        if size == 256:
            pngfile.write_rgba(os.path.join(out, "icon_128.png"), image)


if __name__ == "__main__":
    main()
