"""Time zones: each city's tz zone, and the shipped zone record that keeps its
clock. The records are those numbered in zone_numbers.tsv: their numbers never
change meaning, and the program lists at most 100."""

import collections
import os

from phonenumbers.tzdata import TIMEZONE_DATA

import hand_tables as H
import sources as S
import tzrules

ZONE_NUMBERS = os.path.join(S.HERE, 'zone_numbers.tsv')
MAX_ZONES = 100


def zone_numbers():
    """Rows (number, reference tz zone, standard name) of every numbered zone."""
    rows = []
    with open(ZONE_NUMBERS, encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or not line.strip():
                continue
            number, ref, std = line.rstrip('\n').split('\t')
            rows.append((int(number), ref, std))
    return rows


def write_zone_ids():
    """The table the program ships with the seed files: each zone number once shipped
    and the tz zone whose clock its record keeps (quorlith --update-zones reads it)."""
    with open(os.path.join(S.DATA, 'zone_ids.tsv'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('# zone number\ttz zone whose clock the record keeps\n')
        for number, ref, _ in sorted(zone_numbers()):
            f.write('%d\t%s\n' % (number, ref))


class Zones:
    def __init__(self):
        self.links = S.tz_links()
        self.tab = S.zone_tab()
        self.behaviour_cache = {}
        self.rule_cache = {}
        wz = S.load_json('cldr-core', 'supplemental',
                         'windowsZones.json')['supplemental']['windowsZones']['mapTimezones']
        self.windows = {}
        self.windows_raw = {}
        self.windows_by_country = collections.defaultdict(list)
        for row in wz:
            m = row['mapZone']
            for tz in m['_type'].split():
                if m['_territory'] != '001':
                    self.windows_raw.setdefault(tz, m['_other'])
                    self.windows_by_country[m['_territory']].append((m['_other'], tz))
                tz = S.canonical(tz, self.links)
                if m['_territory'] != '001':
                    self.windows.setdefault(tz, m['_other'])
        self.records = []
        for number, ref, std in zone_numbers():
            day = H.ZONE_NAME[ref][1] if ref in H.ZONE_NAME else \
                std.replace('Standard Time', 'Daylight Time')
            self.records.append(dict(number=number, ref=ref, std=std, day=day,
                                     rule=self.rule(ref)[0]))
        if len(self.records) > MAX_ZONES:
            S.fail('%d numbered zones, more than %d' % (len(self.records), MAX_ZONES))
        self.by_name = {r['std']: r for r in self.records}

    def behaviour(self, tz):
        if tz not in self.behaviour_cache:
            self.behaviour_cache[tz] = tuple(o for _, o in tzrules.real_offsets(tz))
        return self.behaviour_cache[tz]

    def rule(self, tz):
        if tz not in self.rule_cache:
            self.rule_cache[tz] = tzrules.derive_rule(tz)
        return self.rule_cache[tz]

    def name(self, tz, country=None):
        """CLDR's Windows name of a tz zone (or the hand name)."""
        if tz in H.ZONE_NAME:
            return H.ZONE_NAME[tz][0]
        std = self.windows_raw.get(tz) or self.windows.get(S.canonical(tz, self.links))
        if not std and country:
            # Ids that the two sources spell differently: the country's zone of
            # the same clock.
            for name, other in self.windows_by_country.get(country, []):
                if self.behaviour(other) == self.behaviour(tz):
                    return name
        return std

    def keeps_clock(self, record, tz):
        """The record's rule shows the tz zone's clock on every day of 2026-2027
        (the day daylight time begins aside, and the days a record is known to be
        off for its own reference zone)."""
        if tz == record['ref'] or self.behaviour(tz) == self.behaviour(record['ref']):
            return True
        bad = [m for m in tzrules.mismatches(record['rule'], tzrules.real_offsets(tz))
               if not tzrules.is_model_day(record['rule'], *m)]
        return not bad

    def record_for(self, tz, country):
        """(record, how): the record named for the tz zone when it keeps that
        clock; else the hand choice (ZONE_HOME); else a record of the same clock
        of the city's own country. None when no record keeps the clock."""
        name = self.name(tz, country)
        r = self.by_name.get(name)
        if r and self.keeps_clock(r, tz):
            return r, 'named'
        if tz in H.ZONE_HOME:
            r = self.by_name[H.ZONE_HOME[tz]]
            if not self.keeps_clock(r, tz):
                S.fail('ZONE_HOME: %s does not keep the clock of %s' % (r['std'], tz))
            return r, 'shares'
        own = sorted(r['std'] for r in self.records
                     if self.keeps_clock(r, tz) and
                     any(cc == country for cc, _ in self.record_countries(r)))
        if own:
            return self.by_name[own[0]], 'shares'
        return None, 'no record keeps the clock of %s (%s)' % (tz, name or 'no CLDR name')

    def record_countries(self, record):
        if 'countries' not in record:
            record['countries'] = [(cc, tz) for cc, pairs in self.windows_by_country.items()
                                   for name, tz in pairs if name == record['std']]
        return record['countries']

    def for_place(self, place, area, own_tzs=None):
        key = (place['country'], place['name'])
        if key in H.CITY_ZONE:
            return H.CITY_ZONE[key], 'hand'
        zones = self.tab.get(place['country'], [])
        if not zones:
            return H.COUNTRY_ZONE.get(place['country']), 'country'
        if len({self.behaviour(z[0]) for z in zones}) == 1:
            return sorted(z[0] for z in zones)[0], 'country'
        admin = place['country'] + '.' + place['adminCode']
        if admin in H.ADMIN_ZONE:
            return H.ADMIN_ZONE[admin], 'region'
        if place['country'] in H.COUNTRY_ZONE:
            return H.COUNTRY_ZONE[place['country']], 'country'
        if own_tzs:
            # The zones of the city's own exchanges, where they agree.
            tzs = own_tzs.most_common(1)[0][0]
            if len({self.behaviour(t) for t in tzs}) == 1 and \
                    own_tzs[tzs] * 2 > sum(own_tzs.values()):
                return tzs[0], 'own prefixes'
        if area and place['country'] in ('US', 'CA'):
            tzs = TIMEZONE_DATA.get('1' + area)
            if tzs and len({self.behaviour(t) for t in tzs}) == 1:
                return tzs[0], 'area code'
        best = min(zones, key=lambda z: (S.km(place['lat'], place['lon'], z[1], z[2]), z[0]))
        return best[0], 'nearest'

    def zone_lines(self):
        out = []
        for r in sorted(self.records, key=lambda r: r['number']):
            bias, day, std = r['rule']
            out.append('%d,%s,%s,%d,%d,%d,%d,%d,%d,%d' % (
                (r['number'], r['std'], r['day'], bias) + tuple(day) + tuple(std)))
        return out
