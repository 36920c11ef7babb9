#!/usr/bin/python3
"""Compares the sun engine's sunrise and sunset with a reference ephemeris.

Needs Debian's python3-ephem (apt-get install python3-ephem), which nothing else uses,
and the sun_events_cli tool of a build: pass its path, or it is looked for in build/
and build-rel/. The reference is the sun's centre at -0.8333 degrees with refraction
off (pressure 0), at sea level, for the 15th of each month of 2026. Events that either
side says do not occur are skipped and counted. Prints the median and worst absolute
difference in minutes per band of absolute latitude.
"""

import argparse
import datetime
import math
import pathlib
import statistics
import subprocess
import sys

import ephem

CITIES = [
    # name, latitude, longitude (degrees, north and east positive)
    ("Singapore", 1.35, 103.82), ("Quito", -0.18, -78.47), ("Nairobi", -1.29, 36.82),
    ("Bogota", 4.71, -74.07), ("Lagos", 6.52, 3.38), ("Jakarta", -6.21, 106.85),
    ("Lima", -12.05, -77.04), ("Darwin", -12.46, 130.84), ("Bangkok", 13.76, 100.50),
    ("Dakar", 14.72, -17.47), ("Manila", 14.60, 120.98), ("Kingston", 17.97, -76.79),
    ("Mumbai", 19.08, 72.88), ("Mexico City", 19.43, -99.13),
    ("Honolulu", 21.31, -157.86), ("Hong Kong", 22.32, 114.17), ("Rio de Janeiro", -22.91, -43.17),
    ("Johannesburg", -26.20, 28.05), ("Cairo", 30.04, 31.24), ("Sydney", -33.87, 151.21),
    ("Santiago", -33.45, -70.67), ("Buenos Aires", -34.60, -58.38), ("Los Angeles", 34.05, -118.24),
    ("Tokyo", 35.68, 139.69), ("Auckland", -36.85, 174.76), ("Athens", 37.98, 23.73),
    ("Lisbon", 38.72, -9.14), ("Beijing", 39.90, 116.40),
    ("Madrid", 40.42, -3.70), ("New York", 40.71, -74.01), ("Chicago", 41.88, -87.63),
    ("Rome", 41.90, 12.50), ("Wellington", -41.29, 174.78), ("Hobart", -42.88, 147.33),
    ("Christchurch", -43.53, 172.64), ("Seattle", 47.61, -122.33), ("Paris", 48.86, 2.35),
    ("Vancouver", 49.28, -123.12), ("London", 51.51, -0.13), ("Stanley", -51.69, -57.86),
    ("Berlin", 52.52, 13.40), ("Punta Arenas", -53.16, -70.91), ("Dublin", 53.35, -6.26),
    ("Ushuaia", -54.80, -68.30),
    ("Copenhagen", 55.68, 12.57), ("Moscow", 55.76, 37.62), ("Edinburgh", 55.95, -3.19),
    ("Stockholm", 59.33, 18.07), ("Oslo", 59.91, 10.75), ("Helsinki", 60.17, 24.94),
    ("Anchorage", 61.22, -149.90), ("Reykjavik", 64.15, -21.94), ("Nuuk", 64.18, -51.69),
    ("Fairbanks", 64.84, -147.72), ("Murmansk", 68.97, 33.09), ("Tromso", 69.65, 18.96),
]
BANDS = [(0, 20), (20, 40), (40, 55), (55, 70.01)]
YEAR = 2026


def find_cli(given):
    if given:
        return pathlib.Path(given)
    root = pathlib.Path(__file__).resolve().parent.parent
    for folder in ("build", "build-rel"):
        candidate = root / folder / "bench" / "sun_events_cli"
        if candidate.exists():
            return candidate
    sys.exit("sun_events_cli not found; build it or pass its path")


def reference(lat, lon, zone, year, month, day):
    """Sunrise and sunset around the day's transit, decimal hours of the zone's clock."""
    observer = ephem.Observer()
    observer.lat, observer.lon = str(lat), str(lon)
    observer.elevation = 0
    observer.pressure = 0
    observer.horizon = str(-0.8333)
    midnight = datetime.datetime(year, month, day) - datetime.timedelta(hours=zone)
    start = ephem.Date(midnight)
    sun = ephem.Sun()
    transit = observer.next_transit(sun, start=start)
    try:
        rise = observer.previous_rising(sun, start=transit, use_center=True)
        set_ = observer.next_setting(sun, start=transit, use_center=True)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return None
    return (rise - start) * 24.0, (set_ - start) * 24.0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("cli", nargs="?", help="path of the sun_events_cli tool")
    cli = find_cli(parser.parse_args().cli)

    cases = []
    for name, lat, lon in CITIES:
        zone = round(lon / 15.0)
        for month in range(1, 13):
            cases.append((name, lat, lon, zone, month))
    request = "".join(f"{lon} {lat} {zone} {YEAR} {month} 15\n" for _, lat, lon, zone, month in cases)
    answer = subprocess.run([str(cli)], input=request, capture_output=True, text=True, check=True)
    lines = answer.stdout.splitlines()
    if len(lines) != len(cases):
        sys.exit(f"expected {len(cases)} answers, got {len(lines)}")

    rows = {band: {"rise": [], "set": [], "skipped": 0, "disagree": 0, "cities": set()}
            for band in BANDS}
    worst = {band: (0.0, "") for band in BANDS}
    for (name, lat, lon, zone, month), line in zip(cases, lines):
        band = next(b for b in BANDS if b[0] <= abs(lat) < b[1])
        rows[band]["cities"].add(name)
        engine = line.split()
        ref = reference(lat, lon, zone, YEAR, month, 15)
        if engine[0] == "-" or ref is None:
            rows[band]["skipped"] += 1
            # One side sees the sun rise that day and the other does not.
            if (engine[0] == "-") != (ref is None):
                rows[band]["disagree"] += 1
            continue
        rise = (float(engine[0]) - ref[0]) * 60.0
        set_ = (float(engine[1]) - ref[1]) * 60.0
        rows[band]["rise"].append(abs(rise))
        rows[band]["set"].append(abs(set_))
        for diff in (rise, set_):
            if abs(diff) > abs(worst[band][0]):
                worst[band] = (diff, f"{name} {YEAR}-{month:02d}-15")

    print(f"Sunrise and sunset against ephem {ephem.__version__}, 15th of each month of {YEAR}")
    print("| latitude band (N or S) | cities | days | skipped (disagree) | sunrise median / worst | sunset median / worst | worst case |")
    print("|---|---|---|---|---|---|---|")
    for band in BANDS:
        r = rows[band]
        label = f"{band[0]}-{math.floor(band[1])}"
        if not r["rise"]:
            print(f"| {label} | {len(r['cities'])} | 0 | {r['skipped']} ({r['disagree']}) | - | - | - |")
            continue
        print(f"| {label} | {len(r['cities'])} | {len(r['rise'])} | {r['skipped']} ({r['disagree']}) "
              f"| {statistics.median(r['rise']):.2f} / {max(r['rise']):.2f} "
              f"| {statistics.median(r['set']):.2f} / {max(r['set']):.2f} "
              f"| {worst[band][0]:+.2f} min, {worst[band][1]} |")
    print("Differences in minutes (engine minus reference); days on which either side has no "
          "sunrise or sunset are skipped.")


if __name__ == "__main__":
    main()
