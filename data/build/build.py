#!/usr/bin/python3
"""Builds the three seed files in data/ from the pinned open sources, with the
tables the shipped-data test checks them against and the build report.

Needs Debian's tzdata and python3-phonenumbers, node, and the npm packages of
package.json installed here (npm ci --prefix data/build). Run with Debian's
python3 (the one that sees python3-phonenumbers). The output is sorted and
depends on nothing but the sources, so a second run gives the same files.
"""

import os
import sys

import areas as A
import cities as C
import countries as N
import hand_tables as H
import report
import select_cities as L
import sources as S
import verify_sources as V
import zones as Z

RATE_DATE = '2026-09-29'
# The sources that npm does not pin: a build on others would give other files.
VERSIONS = {'tzdata': '2026f', 'python3-phonenumbers': '8.12.57'}


def check_versions(go_on):
    import phonenumbers
    found = {'tzdata': S.tz_version(), 'python3-phonenumbers': phonenumbers.__version__}
    other = ['%s %s (this build was made with %s)' % (k, found[k], v)
             for k, v in VERSIONS.items() if found[k] != v]
    if other:
        msg = 'other source versions: ' + ', '.join(other)
        if not go_on:
            S.fail(msg + '; run with --any-version to build on them all the same')
        print('build: ' + msg, file=sys.stderr)
    return found


def write_lines(name, lines):
    with open(os.path.join(S.DATA, name), 'w', encoding='utf-8', newline='\n') as f:
        for line in lines:
            f.write(line + '\n')


def main(go_on=False):
    found = check_versions(go_on)
    dump = S.npm_dump()
    countries, euro, notes = N.build_countries(dump['regions'], RATE_DATE)
    zones = Z.Zones()
    ports = S.airports()
    exceptions = {r['city']: (r['airport'], r['reason'])
                  for r in S.read_tsv('airport_exceptions.tsv')}
    places = []
    for p in dump['places']:
        if p['id'] in H.PLACE_POSITION:
            p = dict(p, lon=H.PLACE_POSITION[p['id']][0], lat=H.PLACE_POSITION[p['id']][1])
        if p['id'] in H.PLACE_POPULATION:
            p = dict(p, population=H.PLACE_POPULATION[p['id']])
        places.append(p)
    maker = C.CityMaker(countries, zones, ports, exceptions, places)
    sel = L.Selection(places, maker)
    chosen = sel.run()
    area_log = A.verify(chosen)
    for name in exceptions:
        if name not in sel.names:
            S.fail('airport_exceptions.tsv: %s is not a shipped city' % name)
    for table, names in (('CITY_AREA', H.CITY_AREA), ('PLAN_AREA', H.PLAN_AREA)):
        for name in names:
            if name not in sel.names:
                S.fail('%s: %s is not a shipped city' % (table, name))
    for name in set(H.CITY_AREA) & set(H.PLAN_AREA):
        S.fail('%s is in both CITY_AREA and PLAN_AREA' % name)

    chosen.sort(key=lambda c: c['name'])
    city_lines = []
    for c in chosen:
        p = c['place']
        country = countries[p['country']]
        city_lines.append('%s[%s]%d,%d,%d,%d,%s,%s' % (
            c['name'], country['name'], S.hundredths(p['lon']), S.hundredths(p['lat']),
            c['record']['number'], country['code'], c['area'], c['airport']))

    write_lines('OrvaneZones.txt', zones.zone_lines())
    Z.write_zone_ids()
    write_lines('OrvaneCities.txt', city_lines)
    write_lines('OrvanePhone.txt', N.phone_lines(countries, euro))
    N.write_currency_codes(countries, RATE_DATE)
    report.write_tables(sel, chosen, countries, ports)
    report.write_report(sel, chosen, countries, euro, ports, zones, area_log + notes +
                        sel.notes)
    found['google-libphonenumber'] = V.write_tables(countries)
    S.write_tsv('verify/versions.tsv', '''\
The versions of the tz database and the phone metadata the build read.
Written by build.py.''', ('source', 'version'), sorted(found.items()))
    print('tzdata %s: %d zones, %d cities, %d countries' % (
        S.tz_version(), len(zones.records), len(city_lines), len(countries) + 1))


if __name__ == '__main__':
    go_on = '--any-version' in sys.argv[1:]
    main(go_on)
    import check
    import verify
    status = check.main()
    v = verify.Verifier(go_on)
    ok = v.run()
    text = v.report()
    with open(os.path.join(S.HERE, 'report.txt'), 'a', encoding='utf-8', newline='\n') as f:
        f.write('\n' + text)
    print(v.report(detail=False), end='')
    for failure in v.failures:
        print('error:', failure)
    sys.exit(status or (0 if ok else 1))
