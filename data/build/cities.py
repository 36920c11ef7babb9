"""Cities: GeoNames places made into seed cities with every field found (name,
zone record, airport, area code), and the airports they use."""

import collections
import re
import unicodedata

import phonenumbers as pn
from phonenumbers.tzdata import TIMEZONE_DATA

import areas as A
import hand_tables as H
import sources as S

WEIGHT = {'large_airport': 1.0, 'medium_airport': 2.0, 'small_airport': 4.0}
REACH_KM = {'large_airport': 80, 'medium_airport': 80, 'small_airport': 40}
ROMANIAN = str.maketrans('şţŞŢ', 'șțȘȚ')
# Countries whose GeoNames names carry the marks of a scholarly transliteration
# (macrons, dots below, breves, ayn and hamza) that English writes without.
TRANSLITERATED = {
    'AF', 'AE', 'AZ', 'BD', 'BH', 'DZ', 'EG', 'IN', 'IQ', 'IR', 'JO', 'JP', 'KP', 'KR', 'KW',
    'LB', 'LK', 'LY', 'MA', 'MM', 'NP', 'OM', 'PK', 'PS', 'QA', 'SA', 'SD', 'SY', 'TM', 'TN',
    'UZ', 'VN', 'YE',
}
# Countries whose GeoNames names write the soft sign as an apostrophe.
SOFT_SIGN = {'RU', 'BY', 'UA', 'KZ', 'KG', 'TJ'}


def plain(text):
    """The name without transliteration marks: letters without diacritics, ayn
    and hamza dropped, as English writes Arabic, Persian, Indian or Japanese
    names."""
    text = re.sub(r"[ʻʼʿʾ‘]", '', text)
    text = unicodedata.normalize('NFKD', text)
    text = ''.join(ch for ch in text if not unicodedata.combining(ch))
    return text.replace('ı', 'i').replace('İ', 'I')


def international(port):
    name = port.name.lower()
    return 'international' in name or 'intercontinental' in name


class CityMaker:
    """Turns GeoNames places into candidate cities with every field found."""

    def __init__(self, countries, zones, ports, exceptions, places):
        self.ports = ports
        self.areas = A.AreaCodes(places)
        self.countries = countries
        self.zones = zones
        self.exceptions = exceptions  # shipped name -> (airport, reason)
        # The airport travellers use for each travel place, by shipped name.
        self.travel_airports = {r['name']: r['airport'] for r in S.read_tsv('travel_places.tsv')}
        self.has_areas = {r: A.country_has_area_codes(r) for r in countries}
        self.usable = [p for p in ports.values() if S.usable(p)]

    # ------------------------------------------------------------ names

    def name_of(self, p):
        """The shipped name: the English name travellers use, ", ST" after
        cities of the USA, Canada and Australia; None for a name the files
        cannot hold."""
        key = (p['country'], p['name'])
        name = H.CITY_NAME.get(key)
        if name is None:
            name = p['name']
            if p['country'] in TRANSLITERATED:
                name = plain(name)
            name = name.replace('’', "'")
            if p['country'] in SOFT_SIGN:
                name = name.replace("'", '')
        name = name.replace('’', "'").replace('‘', "'")
        if p['country'] in ('RO', 'MD'):
            name = name.translate(ROMANIAN)
        region = p['country'] + '.' + p['adminCode']
        if p['country'] == 'US':
            name = '%s, %s' % (name, p['adminCode'])
        elif p['country'] in ('CA', 'AU'):
            abbr = H.REGION_ABBREVIATION.get(region)
            if not abbr:
                return None
            name = '%s, %s' % (name, abbr)
        if re.search(r'[\[\]\\]', name):
            return None
        if '(' in name and name != 'Kolkata (Calcutta)':
            return None
        return name

    # ------------------------------------------------------------ airports

    def airport_of(self, p, name, brought=None):
        """(code, how) of the city's main airport: the listed exception, the
        hand choice (CITY_AIRPORT, travel_places.tsv), the airport that brought the city in, else by rule: open,
        with scheduled service, in the city's own country, within 80 km (40
        for a small airport), the best of ranked()."""
        if name in self.exceptions:
            return self.exceptions[name][0], 'listed'
        code = H.CITY_AIRPORT.get(name) or self.travel_airports.get(name)
        port = self.ports.get(code)
        # (A city of the same name elsewhere, San Juan in Argentina, keeps the rule.)
        if code and port and self.in_country(p, port):
            if not S.usable(port) or self.distance(p, port) > 80:
                S.fail('CITY_AIRPORT %s of %s is not usable within 80 km' % (code, name))
            return code, 'hand'
        if brought:
            ok = [c for c in brought if self.in_country(p, self.ports[c])]
            if ok:
                return min(ok, key=lambda c: (self.distance(p, self.ports[c]), c)), 'brought'
        best = self.ranked(p)
        return (best[0][2], 'rule') if best else (None, 'no airport')

    def ranked(self, p):
        """Usable airports of the city's country within reach, best first: the
        distance weighted by size (a large airport counts as half as far as a
        medium one, a quarter as far as a small one), an international airport
        as three quarters as far as a domestic one of its size."""
        out = []
        for port in self.usable:
            if abs(port.lat - p['lat']) > 1.0 or not self.in_country(p, port):
                continue
            d = self.distance(p, port)
            if d > REACH_KM[port.type]:
                continue
            weight = WEIGHT[port.type] * (0.75 if international(port) else 1.0)
            out.append((d * weight, d, port.code))
        return sorted(out)

    @staticmethod
    def distance(p, port):
        return S.km(p['lat'], p['lon'], port.lat, port.lon)

    @staticmethod
    def in_country(p, port):
        return H.AIRPORT_REGION.get(port.code, port.country) == p['country']

    # ------------------------------------------------------------ area codes

    def area_of(self, p, name, base):
        """(area code, how, other codes found): '' where the country's numbers
        have none or the code cannot be found. The hand tables come first; what
        the geocoding data gives is kept for the report either way."""
        cc = p['country']
        small_nanp = self.countries[cc]['code'] == 1 and cc not in ('US', 'CA')
        found = None
        if self.has_areas[cc] and not small_nanp:
            if cc in ('US', 'CA'):
                keys = {S.fold(name)}
            else:
                keys = {S.fold(p['name']), S.fold(base)}
                keys |= {S.fold(a) for a in (p['altName'] or '').split(',') if a}
            if base == 'Kolkata (Calcutta)':
                keys = {'kolkata'}
            found = self.areas.find(keys, p)
        self.areas.found[p['id']] = found
        shipped = H.DUPLICATE_NAME.get((cc, p['name']), name)
        if shipped in H.CITY_AREA:
            return H.CITY_AREA[shipped], 'hand', []
        if shipped in H.PLAN_AREA:
            return H.PLAN_AREA[shipped], 'plan', []
        if small_nanp:
            # The smaller countries of the North American plan have one area
            # code, or a first one that the others were added to.
            ex = pn.example_number_for_type(cc, pn.PhoneNumberType.FIXED_LINE)
            return (pn.national_significant_number(ex)[:3], 'plan', []) if ex else ('', 'none', [])
        if not self.has_areas[cc]:
            return '', 'closed plan', []
        if found is None:
            return '', 'not found', []
        return (found[0], 'geocoder', found[1:]) if found else ('', 'closed plan', [])

    def own_tzs(self, p, name):
        """The tz zones of the exchanges that the geocoding data names after a
        US or Canadian city."""
        own = collections.Counter()
        for prefix in self.areas.index.get(S.fold(name), ()):
            for n in range(len(prefix), 1, -1):
                if prefix[:n] in TIMEZONE_DATA:
                    own[TIMEZONE_DATA[prefix[:n]]] += 1
                    break
        return own

    # ------------------------------------------------------------ the city

    def make(self, p, brought=None):
        """A candidate city, or None for a place no city can be made of. A
        candidate lacking a zone record or an airport has c['missing']."""
        if p['country'] not in self.countries:
            return None
        name = self.name_of(p)
        if not name:
            return None
        base = name.split(', ')[0] if p['country'] in ('US', 'CA', 'AU') else name
        area, area_how, area_others = self.area_of(p, name, base)
        own = self.own_tzs(p, name) if p['country'] in ('US', 'CA') else None
        tz, how = self.zones.for_place(p, area, own)
        record, record_how = self.zones.record_for(tz, p['country']) if tz else (None, 'no tz')
        airport, airport_how = self.airport_of(p, name, brought)
        c = dict(place=p, name=name, base=base, area=area, area_how=area_how,
                 area_others=area_others, tz=tz, how=how,
                 record=record, record_how=record_how, airport=airport,
                 airport_how=airport_how, why=set())
        missing = []
        if not record:
            missing.append(record_how)
        if not airport:
            missing.append('no open airport with scheduled service within reach in %s'
                           % p['country'])
        c['missing'] = '; '.join(missing)
        return c
