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
import zones as Z

RATE_DATE = '2026-09-29'


def write_lines(name, lines):
    with open(os.path.join(S.DATA, name), 'w', encoding='utf-8', newline='\n') as f:
        for line in lines:
            f.write(line + '\n')


def main():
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
    report.write_tables(sel, chosen, countries, ports)
    report.write_report(sel, chosen, countries, euro, ports, zones, area_log + notes +
                        sel.notes)
    print('tzdata %s: %d zones, %d cities, %d countries' % (
        S.tz_version(), len(zones.records), len(city_lines), len(countries) + 1))


if __name__ == '__main__':
    main()
    import check
    sys.exit(check.main())
