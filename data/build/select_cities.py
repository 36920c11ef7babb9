"""Which cities ship: the rules every city must pass, and the lists each rule
covers. Required cities (capitals, cities of a million, travel places, the
cities of large airports, one city for every country) ship whatever their
neighbours; the others give way to a larger city within 25 km."""

import collections
import re

import hand_tables as H
import sources as S

MILLION = 1000000
SIZE_FLOOR = 250000
# Abandoned, historical and destroyed places.
GONE = {'PPLQ', 'PPLH', 'PPLW'}


def city_of_its_own(p):
    return p['featureCode'] not in GONE and p['id'] not in H.BAD_PLACES and \
        p['id'] not in H.DISTRICTS


class Selection:
    def __init__(self, places, maker):
        self.maker = maker
        self.places = places
        self.by_id = {p['id']: p for p in places}
        self.by_country = collections.defaultdict(list)
        for p in places:
            self.by_country[p['country']].append(p)
        self.chosen = []
        self.names = {}
        self.ids = {}
        self.notes = []
        self.left_out = []  # (rule, place name, country, reason)
        self.problems = []  # required places that need a hand decision
        self.listed = {r['country']: r['reason'] for r in S.read_tsv('countries_without_city.tsv')}

    # ------------------------------------------------------------ taking

    def near_larger(self, p, km_limit=25, factor=1):
        for o in self.chosen:
            q = o['place']
            if q['country'] != p['country'] or abs(q['lat'] - p['lat']) > 1.0:
                continue
            if q['population'] < factor * p['population']:
                continue
            if S.km(p['lat'], p['lon'], q['lat'], q['lon']) < km_limit:
                return o
        return None

    def take(self, p, why, required, brought=None):
        """The city of a place, taken when it can be; its rule is added to a city
        already taken."""
        if p['id'] in self.ids:
            self.ids[p['id']]['why'].add(why)
            return self.ids[p['id']]
        c = self.maker.make(p, brought)
        if c is None:
            if required:
                self.left_out.append((why, p['name'], p['country'], 'no name the files can hold'))
            return None
        if c['missing']:
            if required:
                reason = H.LEFT_OUT.get((p['country'], p['name'])) or self.listed.get(
                    self.maker.countries[p['country']]['name'])
                if not reason:
                    self.problems.append('%s %s (%s, %d) cannot ship: %s' % (
                        why, c['name'], p['country'], p['id'], c['missing']))
                    return None
                self.left_out.append((why, c['name'], p['country'], reason))
            return None
        alias = H.DUPLICATE_NAME.get((p['country'], p['name']))
        if alias:
            c['name'] = alias
        if c['name'] in self.names:
            other = self.names[c['name']]
            if required:
                self.problems.append('%s (%s, %d) takes the name of the city in %s; add a '
                                     'DUPLICATE_NAME' % (c['name'], p['country'], p['id'],
                                                         other['place']['country']))
            return None
        c['why'].add(why)
        self.chosen.append(c)
        self.names[c['name']] = c
        self.ids[p['id']] = c
        return c

    # ------------------------------------------------------------ lists

    def capitals(self):
        """Every capital: GeoNames' capitals (PPLC) and seats of government
        (PPLG) of the phone file's countries, less abandoned ones."""
        out = []
        for p in self.places:
            if p['id'] in H.NOT_CAPITALS or p['country'] not in self.maker.countries:
                continue
            if p['featureCode'] == 'PPLC' or p['id'] in H.SEATS_OF_GOVERNMENT:
                out.append(p)
        out += [self.by_id[i] for i in H.EXTRA_CAPITALS]
        return sorted(out, key=lambda p: (-p['population'], p['id']))

    def millions(self):
        """Places of a million or more that are cities in their own right; the
        boroughs and districts of another city are shipped as that city."""
        out = []
        for p in self.places:
            if p['population'] >= MILLION and p['id'] not in H.BAD_PLACES and \
                    p['id'] not in H.DISTRICTS and p['featureCode'] not in GONE:
                out.append(p)
        return sorted(out, key=lambda p: (-p['population'], p['id']))

    def millions_of_their_own(self):
        return [p for p in self.millions() if city_of_its_own(p)]

    def travel_places(self):
        """The reviewed list of places travellers go to, each found in GeoNames
        by country and name (the largest of that name, or the id given)."""
        out = []
        for row in S.read_tsv('travel_places.tsv'):
            if row['geonames_id']:
                p = self.by_id.get(int(row['geonames_id']))
            else:
                same = [q for q in self.by_country[row['country']]
                        if q['name'] == row['geonames_name']]
                # Of several places of that name, the one of the listed state.
                same = [q for q in same if self.maker.name_of(q) == row['name']] or same
                p = max(same, key=lambda q: (q['population'], -q['id'])) if same else None
            if not p:
                S.fail('travel place %s (%s) is not in GeoNames' % (row['name'], row['country']))
            out.append((row, p))
        return out

    # ------------------------------------------------------------ airports

    def served_place(self, port):
        """The place an airport serves: the one its municipality names within
        80 km, else the most populous within 40 km, in the airport's country."""
        cc = H.AIRPORT_REGION.get(port.code, port.country)
        town = port.town or ''
        parts = {S.fold(town)} | {S.fold(x) for x in re.split(r'[-/,()]', town)
                                  if len(S.fold(x)) >= 3}
        parts.discard('')
        named, near = [], []
        for p in self.by_country.get(cc, ()):
            if p['population'] < 50000 and p['featureCode'] not in ('PPLC', 'PPLA'):
                continue
            if abs(p['lat'] - port.lat) > 1.0 or not city_of_its_own(p):
                continue
            d = S.km(port.lat, port.lon, p['lat'], p['lon'])
            if d > 80:
                continue
            names = {S.fold(p['name']), S.fold(H.CITY_NAME.get((cc, p['name']), p['name']))}
            # "Newcastle" names Newcastle upon Tyne, "Frankfurt" Frankfurt am Main.
            if names & parts or any(n.startswith(t + ' ') for n in names for t in parts):
                named.append(p)
            if d <= 40:
                near.append(p)
        pool = named or near
        return max(pool, key=lambda p: (p['population'], -p['id'])) if pool else None

    def airport_cities(self):
        """Every city that a large airport with scheduled service, or the main
        airport of a resort, serves; an airport within 60 km of a city four
        times the size of its own town (Narita, Newark, Sepang) is that city's
        second one."""
        served = {}
        for code in sorted(self.maker.ports):
            port = self.maker.ports[code]
            if not S.usable(port):
                continue
            if port.type != 'large_airport' and code not in H.RESORT_AIRPORTS:
                continue
            p = self.served_place(port)
            if p:
                served.setdefault(p['id'], (p, []))[1].append(code)
            else:
                self.notes.append('airport %s serves no place of the city list' % code)
        return sorted(served.values(), key=lambda v: (-v[0]['population'], v[0]['id']))

    # ------------------------------------------------------------ the rules

    def run(self):
        caps = self.capitals()
        for p in caps:
            self.take(p, 'capital', True)
        mils = self.millions()
        for p in self.millions_of_their_own():
            self.take(p, 'million', True)
        travel = self.travel_places()
        for row, p in travel:
            c = self.take(p, 'travel', True)
            if c and c['name'] != row['name']:
                S.fail('travel place %s ships as %s' % (row['name'], c['name']))
            if c and c['airport'] != row['airport']:
                S.fail('travel place %s has airport %s, listed %s' % (
                    row['name'], c['airport'], row['airport']))
        kept = S.read_tsv('shipped_before.tsv')
        for row in kept:
            self.take(self.by_id[int(row['geonames_id'])], 'kept', True)
        for p, codes in self.airport_cities():
            if p['id'] not in self.ids:
                bigger = self.near_larger(p) or self.near_larger(p, 60, 4)
                if bigger:
                    self.notes.append('airport %s: a second airport of %s' % (
                        '/'.join(codes), bigger['name']))
                    continue
            c = self.take(p, 'airport', False, codes)
            if c is None:
                self.left_out.append(('airport', p['name'], p['country'],
                                      'airport %s: no city can be made' % '/'.join(codes)))
        self.optional()
        self.territories()
        self.lists = dict(capital=caps, million=mils, travel=travel, kept=kept)
        if self.problems:
            S.fail('\n'.join(self.problems))
        return self.chosen

    def optional(self):
        """Cities that the size rules bring in: the three largest of each country,
        the largest of each US state, Canadian province and Australian state, and
        every other place of SIZE_FLOOR people or more; a place within 25 km of a
        larger city already chosen is part of that city."""
        per_country = collections.Counter(c['place']['country'] for c in self.chosen)
        per_region = collections.Counter(c['place']['country'] + '.' + c['place']['adminCode']
                                         for c in self.chosen)
        # Every US state has a city, Vermont's largest being Burlington (42,000).
        pool = sorted((p for p in self.places if city_of_its_own(p) and (
                       p['population'] >= 50000 or
                       p['country'] == 'US' and p['population'] >= 20000)),
                      key=lambda p: (-p['population'], p['id']))
        for p in pool:
            cc = p['country']
            region = cc + '.' + p['adminCode']
            if p['id'] in self.ids:
                continue
            if p['population'] >= SIZE_FLOOR:
                why = 'size'
            elif per_country[cc] < 3 and p['population'] >= 100000:
                why = 'largest'
            elif cc in ('US', 'CA', 'AU') and per_region[region] < 1 and \
                    (cc == 'US' or p['population'] >= 50000):
                why = 'region'
            else:
                continue
            if self.near_larger(p):
                continue
            if self.take(p, why, False):
                per_country[cc] += 1
                per_region[region] += 1

    def territories(self):
        """One city for every country of the phone file that has none yet: its
        capital, else its most populous place."""
        listed = self.listed
        have = {c['place']['country'] for c in self.chosen}
        self.without = []
        for cc, country in sorted(self.maker.countries.items()):
            if cc in have:
                if country['name'] in listed:
                    S.fail('%s is listed as having no city but has one' % country['name'])
                continue
            if country['name'] in listed:
                self.without.append((country['name'], listed[country['name']]))
                continue
            if cc in H.TERRITORY_CITY:
                # A territory that GeoNames files under another country.
                p = dict(self.by_id[H.TERRITORY_CITY[cc]], country=cc)
                pool = [p]
            else:
                pool = sorted((p for p in self.by_country.get(cc, ())
                               if p['id'] not in H.BAD_PLACES),
                              key=lambda p: (p['featureCode'] != 'PPLC', -p['population'],
                                             p['id']))
            if not pool:
                self.problems.append('no place for %s (%s); list it in '
                                     'countries_without_city.tsv' % (country['name'], cc))
                continue
            self.take(pool[0], 'country', True)
        for name in listed:
            if name not in {c['name'] for c in self.maker.countries.values()}:
                S.fail('countries_without_city.tsv: %s is not a country of the phone file' % name)
