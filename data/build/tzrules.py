"""Day-granular daylight-saving rules as the program evaluates them, and their
derivation from the tz database.

A rule is (bias, day, std): bias in minutes with UTC = standard time + bias;
day and std are (occurrence, weekday, month) triples, occurrence 5 meaning the
last, weekday 0 = Sunday; std month 0 means no daylight time.
"""

import datetime
import functools
import zoneinfo

FIRST_DAY = datetime.date(2026, 1, 1)
LAST_DAY = datetime.date(2027, 12, 31)
NOON = datetime.time(12, 0)


def days(first=FIRST_DAY, last=LAST_DAY):
    d = first
    while d <= last:
        yield d
        d += datetime.timedelta(days=1)


def weekday_sunday0(d):
    return (d.weekday() + 1) % 7


def month_length(year, month):
    nxt = datetime.date(year + (month == 12), month % 12 + 1, 1)
    return (nxt - datetime.date(year, month, 1)).days


@functools.lru_cache(maxsize=None)
def find_transition_day(year, month, occurrence, weekday):
    """The program's search: the n-th such weekday, 5 = the fourth when no fifth."""
    count = 0
    fourth = 0
    for day in range(1, month_length(year, month) + 1):
        if weekday_sunday0(datetime.date(year, month, day)) == weekday:
            count += 1
            if count == 4:
                fourth = day
            if count == occurrence:
                return day
    return fourth if occurrence == 5 else 0


def is_daylight(rule, local_date, utc_year):
    _, (d_occ, d_wd, d_mon), (s_occ, s_wd, s_mon) = rule
    if s_mon == 0:
        return False
    s = (s_mon, find_transition_day(utc_year, s_mon, s_occ, s_wd))
    d = (d_mon, find_transition_day(utc_year, d_mon, d_occ, d_wd))
    t = (local_date.month, local_date.day)
    if d[0] < s[0]:
        return d < t < s
    if d[0] > s[0]:
        return t > d or t < s
    return t[0] == d[0] and d[1] < t[1] < s[1]


def rule_offset(rule, local_date):
    """Offset in minutes east of UTC that the program shows at local noon."""
    bias = rule[0]
    standard = -bias
    # The program takes the rule's year from the UTC date of the moment.
    utc_noon = datetime.datetime.combine(local_date, NOON) - datetime.timedelta(minutes=standard)
    return standard + (60 if is_daylight(rule, local_date, utc_noon.year) else 0)


def noon_offset(zone, local_date):
    tz = zoneinfo.ZoneInfo(zone)
    off = datetime.datetime.combine(local_date, NOON, tzinfo=tz).utcoffset()
    return int(off.total_seconds() // 60)


def real_offsets(zone, first=FIRST_DAY, last=LAST_DAY):
    return [(d, noon_offset(zone, d)) for d in days(first, last)]


def forms_for_day(d):
    """Every (occurrence, weekday, month) that names day d."""
    wd = weekday_sunday0(d)
    occ = (d.day - 1) // 7 + 1
    out = {(occ, wd, d.month)}
    if d.day + 7 > month_length(d.year, d.month):
        out.add((5, wd, d.month))
    return out


def mismatches(rule, offsets):
    """[(date, shown, real)] for each day the rule shows another offset."""
    out = []
    for d, real in offsets:
        shown = rule_offset(rule, d)
        if shown != real:
            out.append((d, shown, real))
    return out


def is_model_day(rule, d, shown, real):
    """The day daylight time begins: the program keeps it on standard time."""
    if rule[2][2] == 0 or real - shown != 60:
        return False
    occ, wd, mon = rule[1]
    return d.month == mon and d.day == find_transition_day(d.year, mon, occ, wd)


def score(rule, offsets):
    bad = [m for m in mismatches(rule, offsets) if not is_model_day(rule, *m)]
    return (len(bad), sum(abs(s - r) for _, s, r in bad))


NO_RULE = ((0, 0, 0), (0, 0, 0))
BUILD_START = datetime.date(2027, 1, 1)


def add_years(d, n):
    """d moved by n years; 29 February becomes 28 February, as the program's QDate does."""
    try:
        return d.replace(year=d.year + n)
    except ValueError:
        return d.replace(year=d.year + n, day=28)


def canonical(rule):
    """The rule as the program reads it (a rule without daylight time has all its
    transition values 0), or None when a value is out of range."""
    bias, day, std = rule
    if abs(bias) > 1440:
        return None
    if std[2] == 0:
        return (bias,) + NO_RULE
    for occ, wd, mon in (day, std):
        if not (1 <= mon <= 12 and 1 <= occ <= 5 and 0 <= wd <= 6):
            return None
    return rule


def derive_rule(zone, start=BUILD_START, current=None):
    """The rule of the program's form closest to the zone's clock: fewest wrong days in
    the twelve months from start, then in the twelve months before, then over the eight
    years after; the model's own daylight-start day is not counted. Candidates take the
    offsets and change days of the two years around start. A current rule in canonical
    form takes part and wins a tie. The seed build starts in 2027, after the changes of
    2026; `quorlith --update-zones` makes the same choice from its own day."""
    past, end = add_years(start, -1), add_years(start, 1)
    one_day = datetime.timedelta(days=1)
    offsets = real_offsets(zone, past, end - one_day)
    later = real_offsets(zone, end, add_years(start, 9) - one_day)
    values = sorted({o for _, o in offsets})
    candidates = [(-v,) + NO_RULE for v in values]
    ups, downs = set(), set()
    for (d0, o0), (d1, o1) in zip(offsets, offsets[1:]):
        if o1 > o0:
            ups |= forms_for_day(d1)
        elif o1 < o0:
            downs |= forms_for_day(d1)
    for v in values:
        for up in sorted(ups):
            for down in sorted(downs):
                if up[2] != down[2]:
                    candidates.append((-v, up, down))
    kept = canonical(current) if current else None
    if kept:
        candidates.append(kept)
    coming = [o for o in offsets if o[0] >= start]
    before = [o for o in offsets if o[0] < start]
    best = min(candidates, key=lambda r: (score(r, coming), score(r, before), score(r, later),
                                          r != kept, r))
    return best, score(best, offsets)
