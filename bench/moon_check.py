#!/usr/bin/python3
"""Checks the moon engine's new moons against an outside ephemeris (Debian python3-ephem).

For every new moon from 2000 to 2030 the ephemeris gives, find where the engine's age
wraps from about 29.5 days to 0 by bisection, and where FindLunationStart puts the
start of that lunation, and report the differences in hours.

Usage: bench/moon_check.py [path to moon_age_cli]   (default: build/bench/moon_age_cli)
"""

import pathlib
import statistics
import subprocess
import sys

try:
    import ephem
except ImportError:
    sys.exit("moon_check.py needs python3-ephem (apt-get install -y python3-ephem) and the "
             "system interpreter that package installs into, /usr/bin/python3")

DUBLIN_JD_EPOCH = 2415020.0  # ephem dates count days from 1899 December 31, 12:00
HALF_MONTH = 29.53058868 / 2


class Engine:
    def __init__(self, path):
        self.proc = subprocess.Popen([str(path)], stdin=subprocess.PIPE,
                                     stdout=subprocess.PIPE, text=True)

    def ask(self, request):
        self.proc.stdin.write(request + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline().strip()
        if answer.startswith("error"):
            raise RuntimeError(answer)
        return float(answer)

    def age(self, jd):
        return self.ask("age %.10f" % jd)

    def lunation_start(self, jd):
        return self.ask("start %.10f" % jd)

    def close(self):
        self.proc.stdin.close()
        self.proc.wait()


def age_wrap(engine, near_jd, window=2.0):
    """Instant where the engine's age falls from about a month to zero, near near_jd."""
    lo, hi = near_jd - window, near_jd + window
    if not (engine.age(lo) > HALF_MONTH and engine.age(hi) < HALF_MONTH):
        raise RuntimeError("no age wrap within %.1f days of JD %.5f" % (window, near_jd))
    while hi - lo > 1e-7:  # about 0.01 s
        mid = (lo + hi) / 2
        if engine.age(mid) > HALF_MONTH:
            lo = mid
        else:
            hi = mid
    return (lo + hi) / 2


def summary(name, diffs_hours):
    worst = max(diffs_hours, key=abs)
    print("%s: %d new moons, worst %+.2f h, median |diff| %.2f h, mean %+.2f h" % (
        name, len(diffs_hours), worst, statistics.median(abs(d) for d in diffs_hours),
        statistics.mean(diffs_hours)))


def main():
    root = pathlib.Path(__file__).resolve().parent.parent
    cli = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else root / "build/bench/moon_age_cli"
    if not cli.exists():
        sys.exit("cannot find %s: build the project first" % cli)
    engine = Engine(cli)
    age_diffs, start_diffs = [], []
    worst_age = (0.0, None)
    date = ephem.Date("2000/1/1")
    end = ephem.Date("2031/1/1")
    while True:
        date = ephem.next_new_moon(date)
        if date >= end:
            break
        jd = float(date) + DUBLIN_JD_EPOCH
        d_age = (age_wrap(engine, jd) - jd) * 24
        d_start = (engine.lunation_start(jd + HALF_MONTH) - jd) * 24
        age_diffs.append(d_age)
        start_diffs.append(d_start)
        if abs(d_age) > abs(worst_age[0]):
            worst_age = (d_age, date)
        date = ephem.Date(date + 1)
    engine.close()
    print("engine minus ephemeris, new moons of 2000 to 2030 (UT)")
    summary("age wrap (ComputeMoonState)", age_diffs)
    summary("lunation start (FindLunationStart)", start_diffs)
    print("worst age wrap at the new moon of %s UT" % worst_age[1])


if __name__ == "__main__":
    main()
