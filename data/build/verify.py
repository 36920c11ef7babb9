#!/usr/bin/python3
"""Checks every fact of the seed files against a source the build did not take it
from (the tables of verify/, written by build.py from those sources), each with
its tolerance, and prints what each check found. A disagreement fails unless
verify_exceptions.tsv lists it, for the value shipped, with a reason; an entry
there that no longer matches a disagreement fails too, so the table stays true.

Needs only Python, the committed tables and, for the clock check, the tz
database of the version recorded in verify/versions.tsv (on another version
that check is skipped and says so, unless --any-version).

Usage: verify.py [--data DIR] [--any-version] [--summary]
"""

import argparse
import collections
import datetime
import difflib
import os
import re
import sys

import check
import sources as S
import tzrules

POSITION_KM = 25
AIRPORT_REACH_KM = 80
RANK_REACH_KM = 60
RATE_TOLERANCE = 0.02
YEAR = (datetime.date(2027, 1, 1), datetime.date(2027, 12, 31))
TYPE_RANK = {'large_airport': 0, 'medium_airport': 1, 'small_airport': 2}
CHECKS = ('position', 'clock', 'airport', 'area', 'currency', 'coverage')


def read(name):
    return S.read_tsv(os.path.join('verify', name))


def base_name(city):
    """The name a gazetteer files a city under: no region suffix ("Seattle, WA"),
    no former name in brackets."""
    return S.fold(re.sub(r'\s*\(.*\)$', '', city.split(',')[0]))


def named(want, place):
    """Whether a geocoder's description names the place: the name as words of it,
    or one word spelt nearly alike (Ahmednagar, Aizawal)."""
    if ' %s ' % want in ' %s ' % place:
        return True
    return ' ' not in want and any(len(w) > 4 and alike(want, w) for w in place.split())


def alike(a, b):
    """Spelt nearly alike; quick_ratio bounds ratio from above at a fraction of its cost."""
    m = difflib.SequenceMatcher(None, a, b)
    return m.quick_ratio() >= 0.85 and m.ratio() >= 0.85


class Verifier:
    def __init__(self, any_version=False):
        self.found = collections.defaultdict(list)   # check -> [(subject, value, text)]
        self.checked = collections.Counter()
        self.unsettled = collections.defaultdict(list)
        self.notes = []
        self.alias = {}
        self.any_version = any_version
        check.errors.clear()
        self.countries = check.check_phone()
        self.zones = check.check_zones()
        self.cities = check.check_cities(self.countries, self.zones)
        if check.errors:
            raise SystemExit('verify: the seed files do not read back: ' + check.errors[0])
        self.iso2 = {r['city']: r['country'] for r in S.read_tsv('city_zones.tsv')}
        self.region_name = {r['region']: r['name'] for r in read('regions.tsv')}
        self.region_of = {v: k for k, v in self.region_name.items()}
        self.names_in = collections.defaultdict(dict)
        for name, c in self.cities.items():
            self.names_in[c['country']][base_name(name)] = c
        self.versions = {r['source']: r['version'] for r in read('versions.tsv')}

    def disagree(self, check_name, subject, value, text, alias=None):
        """alias: a (subject, value) that an exception may name instead, such as a
        zone record for all its cities."""
        self.found[check_name].append((subject, str(value), text))
        if alias:
            self.alias[(check_name, subject, str(value))] = (check_name,) + alias

    # ------------------------------------------------------------ position

    def positions(self):
        by_name = collections.defaultdict(list)
        for p in read('places.tsv'):
            for n in {S.fold(p['name']), S.fold(p['ascii'])}:
                by_name[(n, p['country'])].append(p)
        for name, c in sorted(self.cities.items()):
            self.checked['position'] += 1
            cc = self.iso2.get(name, '')
            keys = {base_name(name)} | {S.fold(x) for x in re.findall(r'\((.*)\)', name)}
            cands = [p for k in keys for p in by_name.get((k, cc), [])]
            value = '%d,%d' % (c['lon'], c['lat'])
            if not cands:
                self.unsettled['position'].append(name)
                continue
            d, p = min((S.km(c['lat'] / 100, c['lon'] / 100, float(p['lat']), float(p['lon'])), i, p)
                       for i, p in enumerate(cands))[0::2]
            if d > POSITION_KM:
                self.disagree('position', name, value, '%.0f km from %s (%s %s)' % (
                    d, p['name'], p['lat'], p['lon']))

    # ------------------------------------------------------------ clock

    def clocks(self):
        if S.tz_version() != self.versions.get('tzdata') and not self.any_version:
            self.notes.append('clock: tz database %s, not %s as recorded: not checked' % (
                S.tz_version(), self.versions.get('tzdata')))
            return
        lookup = {r['city']: r for r in read('zone_lookup.tsv')}
        real = {}
        bad_days = {}  # (zone record, tz zone): the days they disagree, for all its cities
        for name, c in sorted(self.cities.items()):
            self.checked['clock'] += 1
            row = lookup.get(name)
            if not row or (int(row['lat']), int(row['lon'])) != (c['lat'], c['lon']):
                self.disagree('clock', name, '', 'no zone lookup for the shipped position '
                              '(the tables are older than the cities file)')
                continue
            tz = row['tz'].split(' ')[0]
            if not tz:
                self.unsettled['clock'].append(name)
                continue
            if tz not in real:
                real[tz] = tzrules.real_offsets(tz, *YEAR)
            zone = self.zones[c['zone']]
            if (c['zone'], tz) not in bad_days:
                bad_days[(c['zone'], tz)] = [
                    m for m in tzrules.mismatches(zone['rule'], real[tz])
                    if not tzrules.is_model_day(zone['rule'], *m)]
            bad = bad_days[(c['zone'], tz)]
            if bad:
                errs = collections.Counter(s - r for _, s, r in bad)
                self.disagree('clock', name, '%s %s %d' % (zone['std'], tz, len(bad)),
                              '%s against %s: %d days (%s), %s..%s' % (
                                  zone['std'], tz, len(bad),
                                  ', '.join('%+d min' % k for k in sorted(errs)),
                                  bad[0][0], bad[-1][0]),
                              alias=(zone['std'], '%s %d' % (tz, len(bad))))

    # ------------------------------------------------------------ airport

    def airports(self):
        ports = {r['code']: r for r in read('airports.tsv')}
        second = {r['code']: r for r in read('airports_second.tsv')}
        abroad = {r['city'] for r in S.read_tsv('airport_exceptions.tsv')}
        ranked = collections.defaultdict(list)  # country: its ports that could rank first
        for q in ports.values():
            if q['scheduled'] == 'yes' and q['type'] in TYPE_RANK:
                ranked[q['country']].append((q, float(q['lat']), float(q['lon'])))
        for name, c in sorted(self.cities.items()):
            self.checked['airport'] += 1
            code, cc = c['airport'], self.iso2.get(name, '')
            lat, lon = c['lat'] / 100, c['lon'] / 100
            p = ports.get(code)
            if not p:
                self.disagree('airport', name, code, '%s is not in the newest list' % code)
                continue
            if p['type'] not in TYPE_RANK or p['scheduled'] != 'yes':
                self.disagree('airport', name, code, '%s is %s, scheduled service: %s' % (
                    code, p['type'].replace('_', ' '), p['scheduled']))
                continue
            s = second.get(code)
            if not s:
                self.disagree('airport', name, code, '%s is not in the second list' % code)
            elif s['country'] != p['country'] or \
                    S.km(float(s['lat']), float(s['lon']), float(p['lat']), float(p['lon'])) > 25:
                self.disagree('airport', name, code, 'the two lists place %s apart' % code)
            dist = S.km(lat, lon, float(p['lat']), float(p['lon']))
            if name in abroad:
                continue
            if p['country'] != cc or dist > AIRPORT_REACH_KM:
                self.disagree('airport', name, code, '%s is in %s, %.0f km away' % (
                    code, p['country'], dist))
                continue

            better = [q for q, q_lat, q_lon in ranked[cc]
                      if TYPE_RANK[q['type']] < TYPE_RANK[p['type']] and
                      abs(q_lat - lat) < 1 and S.km(lat, lon, q_lat, q_lon) <= RANK_REACH_KM]
            if better:
                best = min(better, key=lambda q: (TYPE_RANK[q['type']], S.km(
                    lat, lon, float(q['lat']), float(q['lon']))))
                self.disagree('airport', name, code, '%s (%s) ranks before %s (%s): %s' % (
                    best['code'], best['type'].split('_')[0], code, p['type'].split('_')[0],
                    best['name']))

    # ------------------------------------------------------------ area code

    def areas(self):
        geo = {r['city']: r for r in read('geocoder.tsv')}
        for name, c in sorted(self.cities.items()):
            if not c['area']:
                continue
            self.checked['area'] += 1
            row = geo.get(name)
            if not row or row['area'] != c['area']:
                self.disagree('area', name, c['area'], 'no geocoder row for this code '
                              '(the tables are older than the cities file)')
                continue
            places = [S.fold(p.rsplit('=', 1)[0]) for p in row['places'].split(' | ') if p]
            if not places:
                self.unsettled['area'].append(name)
                continue
            want = base_name(name)
            if any(named(want, p) for p in places):
                continue
            # A code that the geocoder gives to another shipped city of the
            # country is that city's; one it files under a region settles nothing.
            top = places[0]
            others = [n for n, o in self.names_in[c['country']].items()
                      if n != want and named(n, top) and S.km(
                          c['lat'] / 100, c['lon'] / 100, o['lat'] / 100, o['lon'] / 100) > 60]
            if others:
                self.disagree('area', name, c['area'], 'the geocoder calls %s%s %s' % (
                    c['code'], c['area'], row['places']))
            else:
                self.unsettled['area'].append(name)

    # ------------------------------------------------------------ currency

    def currencies(self):
        iso = collections.defaultdict(list)
        for r in read('iso_4217.tsv'):
            iso[r['name']].append(r['code'])
        second = {r['country']: r['currencies'].split() for r in read('countries_second.tsv')}
        pegs = S.read_tsv('verify_pegs.tsv')
        euro = float(self.countries['Europe'][6])
        code_of = {}
        for name, f in sorted(self.countries.items()):
            currency, rate = f[5], f[6]
            if currency == 'N/A' or name == 'Europe':
                continue
            self.checked['currency'] += 1
            if currency != currency.strip() or '  ' in currency:
                self.disagree('currency', name, currency, 'stray blank in %r' % currency)
                continue
            # iso-codes writes the typographic apostrophe the build makes plain.
            codes = iso.get(currency) or iso.get(currency.replace("'", '\u2019'))
            if not codes:
                self.disagree('currency', name, currency, '%r is no ISO 4217 name' % currency)
                continue
            region = self.region_of.get(name)
            given = second.get(region, [])
            code = next((k for k in codes if k in given), codes[0])
            code_of[code] = (name, float(rate))
            if region in second and code not in given:
                self.disagree('currency', name, currency, '%s: the second source gives %s' % (
                    code, ' '.join(second[region]) or 'none'))
            if not 1e-7 <= float(rate) <= 10:
                self.disagree('currency', name, rate, 'rate %s US dollars is implausible' % rate)
        for p in pegs:
            if p['code'] not in code_of:
                continue
            name, rate = code_of[p['code']]
            anchor = {'USD': 1.0, 'EUR': euro}.get(p['anchor']) or \
                code_of.get(p['anchor'], (None, None))[1]
            if anchor is None:
                continue
            want = anchor / float(p['units'])
            if abs(rate / want - 1) > RATE_TOLERANCE:
                self.disagree('currency', name, '%s' % rate, '%s at %s US dollars, not the '
                              'peg of %s per %s (%.6g)' % (p['code'], rate, p['units'],
                                                           p['anchor'], want))

    # ------------------------------------------------------------ coverage

    def coverage(self):
        cities_of = collections.defaultdict(dict)
        for name, c in self.cities.items():
            cities_of[self.iso2.get(name, '')][base_name(name)] = c
        capital = {r['country']: r['capital'] for r in read('countries_second.tsv')}
        for r in S.read_tsv('verify_un_members.tsv'):
            cc = r['region']
            self.checked['coverage'] += 1
            if cc not in self.region_name or not cities_of.get(cc):
                self.disagree('coverage', cc, '', 'UN member without a city')
                continue
            cap = capital.get(cc, '')
            if cap and S.fold(cap) not in cities_of[cc]:
                self.disagree('coverage', cc, cap, 'capital %s is not shipped' % cap)
        # A place over a million in both gazetteers must ship; one that only the
        # second counts so is not settled.
        million = {(self.region_of.get(r['country']), S.fold(r['city']))
                   for r in S.read_tsv('million_cities.tsv')}
        for p in read('places.tsv'):
            if int(p['population']) < 1000000:
                continue
            self.checked['coverage'] += 1
            near = [c for c in cities_of.get(p['country'], {}).values()
                    if S.km(c['lat'] / 100, c['lon'] / 100, float(p['lat']), float(p['lon']))
                    <= POSITION_KM]
            if near or S.fold(p['name']) in cities_of.get(p['country'], {}):
                continue
            if (p['country'], S.fold(p['name'])) in million or \
                    (p['country'], S.fold(p['ascii'])) in million:
                self.disagree('coverage', '%s %s' % (p['country'], p['name']), p['population'],
                              'a place of a million in both gazetteers with no shipped city '
                              'within %d km' % POSITION_KM)
            else:
                self.unsettled['coverage'].append('%s %s (%s)' % (p['country'], p['name'],
                                                                   p['population']))
        names = set(self.cities)
        for r in S.read_tsv('travel_places.tsv'):
            self.checked['coverage'] += 1
            if r['name'] not in names:
                self.disagree('coverage', r['name'], '', 'travel place not shipped')

    # ------------------------------------------------------------ all

    def run(self):
        self.positions()
        self.clocks()
        self.airports()
        self.areas()
        self.currencies()
        self.coverage()
        listed = {}
        for r in S.read_tsv('verify_exceptions.tsv'):
            key = (r['check'], r['subject'], r['value'])
            if key in listed:
                self.notes.append('verify_exceptions.tsv lists %s twice' % (key,))
            if not r['reason'].strip():
                self.notes.append('verify_exceptions.tsv: %s has no reason' % (key,))
            listed[key] = r['reason']
        used = set()
        self.failures = []
        self.excepted = collections.Counter()
        for name in CHECKS:
            for subject, value, text in self.found[name]:
                key = (name, subject, value)
                key = key if key in listed else self.alias.get(key, key)
                if key in listed:
                    used.add(key)
                    self.excepted[name] += 1
                else:
                    self.failures.append('%s: %s [%s]: %s' % (name, subject, value, text))
        ran = {k for k in CHECKS if self.checked[k]}
        for key in sorted(set(listed) - used):
            if key[0] in ran:
                self.failures.append('verify_exceptions.tsv: %s %s [%s] no longer disagrees'
                                     % key)
        self.failures += [n for n in self.notes if n.startswith('verify_exceptions')]
        return not self.failures

    def report(self, detail=True):
        out = ['Verification against second sources (verify.py): tzdata %s, phone metadata '
               '%s and %s' % (self.versions.get('tzdata'), self.versions.get('google-libphonenumber'),
                              self.versions.get('python3-phonenumbers')),
               '', '%-10s %8s %11s %8s %10s' % ('check', 'checked', 'disagreeing', 'listed',
                                                  'unsettled')]
        for name in CHECKS:
            out.append('%-10s %8d %11d %8d %10d' % (name, self.checked[name],
                                                    len(self.found[name]), self.excepted[name],
                                                    len(self.unsettled[name])))
        out += [''] + self.notes
        if detail:
            for name in CHECKS:
                if self.found[name]:
                    out.append('')
                    out.append('%s: disagreements (listed ones with their reason in '
                               'verify_exceptions.tsv)' % name)
                    out += ['  %s [%s]: %s' % f for f in self.found[name]]
                if self.unsettled[name]:
                    out.append('')
                    out.append('%s: not settled (no entry of that name in the second source): '
                               '%d' % (name, len(self.unsettled[name])))
                    out.append('  ' + ', '.join(self.unsettled[name]))
        return '\n'.join(out) + '\n'


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--data', help='folder of the seed files (default: data/)')
    ap.add_argument('--any-version', action='store_true',
                    help='check the clocks on a tz database of another version too')
    ap.add_argument('--summary', action='store_true', help='counts and failures only')
    args = ap.parse_args(argv)
    if args.data:
        check.DATA = args.data
    v = Verifier(args.any_version)
    ok = v.run()
    print(v.report(detail=not args.summary), end='')
    for f in v.failures:
        print('error:', f)
    return 0 if ok else 1


if __name__ == '__main__':
    sys.exit(main())
