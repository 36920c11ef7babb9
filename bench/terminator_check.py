#!/usr/bin/python3
"""Holds World Time's day and night line against an independent ephemeris.

Needs Debian's python3-ephem (apt-get install python3-ephem) and the day_night_line_cli
tool of a build: pass its path with --cli, or it is looked for in build/ and build-rel/.

For each UTC moment, each sampled column (x = 4 .. 228) is walked from the latitude of
its first sampled row down to that of row 89, and the latitude where the sun's centre
crosses -0.8333 degrees (sunrise and sunset as the sun engine defines them; refraction
off, sea level) is found by bisection. The column's crossing as the program found it is
then compared with the row position of that latitude on the map. Columns where the
ephemeris puts no crossing between the first and the last sampled row cannot have one
and are only counted (the program must report none there either). Prints, per moment,
the worst and the mean difference in pixels and the columns each side skipped, and
exits with status 1 when any column is off by more than --tolerance pixels.
"""

import argparse
import math
import pathlib
import subprocess
import sys

import ephem

MOMENTS = [
    "2001-06-21T12:00:00",
    "2001-06-21T00:00:00",
    "2001-12-21T12:00:00",
    "2001-12-21T18:30:00",
]
SUNRISE_ALTITUDE = math.radians(-0.8333)
LAST_ROW = 89


def longitude_at(x):
    return (x - 117) * 1.6071428571428572


def latitude_at(y):
    return (57 - y) * 1.7307692307692308


def row_at(latitude):
    """The map row (fractional) of a latitude."""
    return 57 - latitude / 1.7307692307692308


def first_row(x):
    return 20 if x < 120 else 19


def find_cli(given):
    if given:
        return pathlib.Path(given)
    root = pathlib.Path(__file__).resolve().parent.parent
    for folder in ("build", "build-rel"):
        candidate = root / folder / "bench" / "day_night_line_cli"
        if candidate.exists():
            return candidate
    sys.exit("day_night_line_cli not found; build it or pass its path with --cli")


def program_lines(cli, moments):
    out = subprocess.run([str(cli)], input="\n".join(moments) + "\n", capture_output=True,
                         text=True, check=True).stdout.split("\n")
    lines = []
    for line in out[:len(moments)]:
        points = [tuple(int(v) for v in p.split(":")) for p in line.split()]
        lines.append(points)  # (x, crossing, drawn y)
    return lines


def altitude(moment, longitude, latitude):
    observer = ephem.Observer()
    observer.lon = math.radians(longitude)
    observer.lat = math.radians(latitude)
    observer.elevation = 0
    observer.pressure = 0  # no refraction: the -0.8333 degrees already allow for it
    observer.date = ephem.Date(moment.replace("-", "/").replace("T", " "))
    return ephem.Sun(observer).alt - SUNRISE_ALTITUDE


def terminator_latitude(moment, longitude, north, south, step=0.25):
    """The latitude between north and south where day turns to night or back, or None."""
    lat = north
    above = altitude(moment, longitude, lat) > 0
    while lat > south:
        nxt = max(lat - step, south)
        if (altitude(moment, longitude, nxt) > 0) != above:
            hi, lo = lat, nxt
            for _ in range(40):
                mid = (hi + lo) / 2
                if (altitude(moment, longitude, mid) > 0) == above:
                    hi = mid
                else:
                    lo = mid
            return (hi + lo) / 2
        lat = nxt
    return None


def check(moment, points, tolerance):
    differences, skipped, disagreements = [], 0, []
    for x, crossing, _ in points:
        if x > 228:
            continue
        lon = longitude_at(x)
        start = first_row(x)
        lat = terminator_latitude(moment, lon, latitude_at(start), latitude_at(LAST_ROW))
        if lat is None:
            skipped += 1
            if crossing:
                disagreements.append((x, crossing, None))
            continue
        if not crossing:
            # A crossing within a row of the band's edge may fall outside the program's rows.
            if min(abs(row_at(lat) - start), abs(row_at(lat) - LAST_ROW)) > 1:
                disagreements.append((x, 0, round(row_at(lat), 2)))
            continue
        # The program reports the first row past the terminator.
        differences.append((abs(crossing - row_at(lat)), x, crossing, row_at(lat)))
    worst = max(differences) if differences else (0, None, None, None)
    mean = sum(d[0] for d in differences) / len(differences) if differences else 0
    print(f"{moment} UTC: {len(differences)} columns compared, {skipped} beyond the sampled rows; "
          f"worst {worst[0]:.2f} px (x = {worst[1]}: row {worst[2]}, terminator at row "
          f"{worst[3] if worst[3] is None else round(worst[3], 2)}), mean {mean:.2f} px")
    for x, crossing, expected in disagreements:
        print(f"  x = {x}: program row {crossing}, ephemeris row {expected}")
    return worst[0] <= tolerance and not disagreements


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", help="path of day_night_line_cli")
    parser.add_argument("--tolerance", type=float, default=2.0, help="pixels (default 2)")
    parser.add_argument("moments", nargs="*", default=MOMENTS, help="UTC YYYY-MM-DDTHH:MM:SS")
    args = parser.parse_args()
    lines = program_lines(find_cli(args.cli), args.moments)
    ok = all([check(m, p, args.tolerance) for m, p in zip(args.moments, lines)])
    sys.exit(0 if ok else 1)


if __name__ == "__main__":
    main()
