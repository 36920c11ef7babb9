#!/usr/bin/python3
"""Re-reads the three seed files the way the importer does and checks them,
then compares every city's zone rule, evaluated like the program (whole days,
transition days on standard time, the offset at local noon), day by day over
2026-2027 with the tz database for the city's own zone.

Exit status 1 on any format error, or when a zone is wrong on more days than
its entry in KNOWN_INEXACT allows."""

import collections
import os
import re
import sys

import tzrules

HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.dirname(HERE)

# Zones whose rule cannot follow the clock exactly: name -> days allowed wrong
# in 2026-2027 (not counting the day daylight time begins, which the program
# keeps on standard time by design).
KNOWN_INEXACT = {
    'British Columbia Standard Time': 66,
    'Alberta Standard Time': 66,
    'Manitoba Standard Time': 66,
    'Northwest Territories Standard Time': 66,
    'Cuba Standard Time': 121,
    'Morocco Standard Time': 227,
    'West Bank Standard Time': 7,
}

errors = []


def error(msg):
    errors.append(msg)


def integer(text):
    return re.fullmatch(r'-?\d+', text) is not None


def read_lines(name):
    path = os.path.join(DATA, name)
    with open(path, 'rb') as f:
        raw = f.read()
    if raw.startswith(b'\xef\xbb\xbf'):
        error('%s: starts with a byte-order mark' % name)
    if b'\r' in raw:
        error('%s: has carriage returns' % name)
    if not raw.endswith(b'\n'):
        error('%s: last line has no line feed' % name)
    text = raw.decode('utf-8')
    lines = text.split('\n')[:-1]
    for i, line in enumerate(lines, 1):
        if not line:
            error('%s:%d: empty line (the importer stops there)' % (name, i))
        # Lines are read in UTF-16 units of 1023 at most.
        if len(line.encode('utf-16-le')) // 2 > 1023:
            error('%s:%d: longer than 1023 characters' % (name, i))
    return lines


def check_phone():
    countries = {}
    for i, line in enumerate(read_lines('OrvanePhone.txt'), 1):
        f = line.split(',')
        if len(f) != 7:
            error('OrvanePhone.txt:%d: %d fields, not 7' % (i, len(f)))
            continue
        name, visa, master, idd, ndd, currency, rate = f
        if not name or re.search(r'[\[\]\\(]', name):
            error('OrvanePhone.txt:%d: bad country name %r' % (i, name))
        if name == 'Europe' and (currency != 'EURO' or not rate):
            error('OrvanePhone.txt:%d: the euro\'s record needs "EURO" and a rate' % i)
        if name in countries:
            error('OrvanePhone.txt:%d: country %s twice' % (i, name))
        if not re.fullmatch(r'\d+', idd):
            error('OrvanePhone.txt:%d: international prefix %r' % (i, idd))
        if ndd != 'None' and not re.fullmatch(r'\d+', ndd):
            error('OrvanePhone.txt:%d: national prefix %r' % (i, ndd))
        if currency == 'N/A':
            if rate:
                error('OrvanePhone.txt:%d: rate for N/A currency' % i)
        elif not re.fullmatch(r'\d+(\.\d+)?', rate) or float(rate) <= 0:
            error('OrvanePhone.txt:%d: rate %r' % (i, rate))
        countries[name] = f
    if 'Europe' not in countries:
        error('OrvanePhone.txt: no "Europe" record: the import would use its decades-old euro')
    return countries


def check_zones():
    zones = {}
    lines = read_lines('OrvaneZones.txt')
    if len(lines) > 100:
        error('OrvaneZones.txt: %d zones; the program lists 100' % len(lines))
    for i, line in enumerate(lines, 1):
        f = line.split(',')
        if len(f) != 10:
            error('OrvaneZones.txt:%d: %d fields, not 10' % (i, len(f)))
            continue
        number, std, day = f[:3]
        if not re.fullmatch(r'0|[1-9]\d*', number):
            error('OrvaneZones.txt:%d: zone number %r is not printed form' % (i, number))
            continue
        if not std or not day or re.search(r'[\[\]\\]', std + day):
            error('OrvaneZones.txt:%d: bad names' % i)
        if not all(integer(x) for x in f[3:]):
            error('OrvaneZones.txt:%d: non-integer field' % i)
            continue
        bias, dd, dw, dm, sd, sw, sm = (int(x) for x in f[3:])
        if sm == 0:
            if (dd, dw, dm, sd, sw) != (0, 0, 0, 0, 0):
                error('OrvaneZones.txt:%d: rule values without a standard month' % i)
        elif not (1 <= dd <= 5 and 1 <= sd <= 5 and 0 <= dw <= 6 and 0 <= sw <= 6
                  and 1 <= dm <= 12 and 1 <= sm <= 12):
            error('OrvaneZones.txt:%d: rule out of range' % i)
        if int(number) in zones:
            error('OrvaneZones.txt:%d: zone %s twice' % (i, number))
        zones[int(number)] = dict(std=std, rule=(bias, (dd, dw, dm), (sd, sw, sm)))
    names = collections.Counter(z['std'] for z in zones.values())
    for n, k in names.items():
        if k > 1:
            error('OrvaneZones.txt: zone name %s %d times' % (n, k))
    return zones


def check_zone_ids(zones):
    """zone_ids.tsv names, for every number once shipped, the tz zone of its reference,
    and one the tz database knows, for each zone of the zones file."""
    refs = {}
    with open(os.path.join(HERE, 'zone_numbers.tsv'), encoding='utf-8') as f:
        for line in f:
            if not line.startswith('#'):
                number, ref, _ = line.rstrip('\n').split('\t')
                refs[int(number)] = ref
    ids = {}
    for i, line in enumerate(read_lines('zone_ids.tsv'), 1):
        if line.startswith('#'):
            continue
        f = line.split('\t')
        if len(f) != 2 or not re.fullmatch(r'0|[1-9]\d*', f[0]) or int(f[0]) in ids:
            error('zone_ids.tsv:%d: not a new zone number and a tz zone' % i)
            continue
        ids[int(f[0])] = f[1]
    if ids != refs:
        error('zone_ids.tsv does not list the numbers and zones of build/zone_numbers.tsv')
    for number in zones:
        tz = ids.get(number)
        if not tz:
            error('zone %d has no tz zone in zone_ids.tsv' % number)
        elif not os.path.isfile(os.path.join('/usr/share/zoneinfo', tz)):
            error('zone_ids.tsv: %s is not in the tz database' % tz)


def check_cities(countries, zones):
    cities = {}
    for i, line in enumerate(read_lines('OrvaneCities.txt'), 1):
        where = 'OrvaneCities.txt:%d' % i
        if '[' not in line or ']' not in line.split('[', 1)[1]:
            error('%s: no [country]' % where)
            continue
        name, rest = line.split('[', 1)
        country, rest = rest.split(']', 1)
        f = rest.split(',')
        if len(f) != 6:
            error('%s: %d fields after the country, not 6' % (where, len(f)))
            continue
        lon, lat, zone, code, area, airport = f
        if re.search(r'[\]\\]', name) or ('(' in name and name != 'Kolkata (Calcutta)'):
            error('%s: bad city name %r' % (where, name))
        if name in cities:
            error('%s: city %s twice' % (where, name))
        if country not in countries:
            error('%s: country %s is not in the phone file' % (where, country))
        if not (integer(lon) and integer(lat) and integer(zone) and integer(code)):
            error('%s: non-integer field' % where)
            continue
        if not (-18000 <= int(lon) <= 18000 and -9000 <= int(lat) <= 9000):
            error('%s: position out of range' % where)
        if int(zone) not in zones:
            error('%s: zone %s does not exist' % (where, zone))
        if not re.fullmatch(r'\d*', area):
            error('%s: area code %r' % (where, area))
        if not re.fullmatch(r'[A-Z]{3}', airport):
            error('%s: airport code %r' % (where, airport))
        cities[name] = dict(country=country, lon=int(lon), lat=int(lat), zone=int(zone),
                            code=code, area=area, airport=airport, line=line)
    seattle = cities.get('Seattle, WA')
    if not seattle or seattle['line'] != 'Seattle, WA[USA]-12233,4761,%d,1,206,SEA' % \
            seattle['zone'] or zones[seattle['zone']]['std'] != 'Pacific Standard Time':
        error('Seattle, WA is missing or not the default city line')
    if cities.get('Kolkata (Calcutta)', {}).get('country') != 'India':
        error('Kolkata (Calcutta) of India is missing')
    if len(cities) < 1500:
        error('only %d cities' % len(cities))
    return cities


def compare_clocks(cities, zones):
    tz_of = {}
    with open(os.path.join(HERE, 'city_zones.tsv'), encoding='utf-8') as f:
        rows = [line.rstrip('\n').split('\t') for line in f if not line.startswith('#')]
    for name, _, tz, _, _, _ in rows[1:]:
        tz_of[name] = tz
    per_zone = collections.defaultdict(set)
    for name, c in cities.items():
        if name not in tz_of:
            error('city %s has no tz zone in city_zones.tsv' % name)
            continue
        per_zone[c['zone']].add(tz_of[name])
    print('zone  wrong days 2026-2027 (besides the daylight-start days)  tz zones')
    for number in sorted(per_zone):
        z = zones[number]
        worst = 0
        details = []
        for tz in sorted(per_zone[number]):
            bad = [m for m in tzrules.mismatches(z['rule'], tzrules.real_offsets(tz))
                   if not tzrules.is_model_day(z['rule'], *m)]
            worst = max(worst, len(bad))
            if bad:
                errs = collections.Counter(s - r for _, s, r in bad)
                details.append('%s: %d days (%s), %s..%s' % (
                    tz, len(bad), ', '.join('%+d min x%d' % kv for kv in sorted(errs.items())),
                    bad[0][0], bad[-1][0]))
        allowed = KNOWN_INEXACT.get(z['std'], 0)
        flag = '' if worst <= allowed else '  UNEXPECTED'
        print('%4d  %-40s %3d%s  %s' % (number, z['std'], worst, flag,
                                        ' '.join(sorted(per_zone[number]))))
        for d in details:
            print('        ' + d)
        if worst > allowed:
            error('zone %d %s wrong on %d days' % (number, z['std'], worst))


def main():
    countries = check_phone()
    zones = check_zones()
    check_zone_ids(zones)
    cities = check_cities(countries, zones)
    if not errors:
        compare_clocks(cities, zones)
    print('%d zones, %d cities, %d countries' % (len(zones), len(cities), len(countries)))
    for e in errors:
        print('error:', e)
    return 1 if errors else 0


if __name__ == '__main__':
    sys.exit(main())
