"""Area codes: found by searching the geocoding data backwards from a city's
names, reduced to the code as dialled nationally, and checked in both phone
metadata versions (Debian's python3-phonenumbers and npm google-libphonenumber)."""

import collections
import json
import re
import subprocess

import phonenumbers as pn
from phonenumbers import geocoder
from phonenumbers.geodata import GEOCODE_DATA

import sources as S

FIXED = (pn.PhoneNumberType.FIXED_LINE, pn.PhoneNumberType.FIXED_LINE_OR_MOBILE)


def country_has_area_codes(region):
    ex = pn.example_number_for_type(region, pn.PhoneNumberType.FIXED_LINE)
    return bool(ex) and pn.length_of_geographical_area_code(ex) > 0


def plan_area_numbers(area, region):
    """Valid fixed-line numbers of a region (Debian's metadata) whose
    geographical area code is exactly `area`: the region's example number with
    its area code replaced, and numbers of each possible length filled with one
    digit."""
    md = pn.PhoneMetadata.metadata_for_region(region)
    if md is None or not area:
        return []
    tails = []
    ex = pn.example_number_for_type(region, pn.PhoneNumberType.FIXED_LINE)
    if ex:
        tails.append(pn.national_significant_number(ex)[pn.length_of_geographical_area_code(ex):])
    for length in md.fixed_line.possible_length or md.general_desc.possible_length:
        tails += [d * (length - len(area)) for d in '2345678901' if length > len(area)]
    found = []
    for tail in tails:
        try:
            num = pn.parse(area + tail, region)
        except pn.NumberParseException:
            continue
        if not pn.is_valid_number(num) or pn.region_code_for_number(num) != region:
            continue
        if pn.number_type(num) not in FIXED:
            continue
        nsn = pn.national_significant_number(num)
        if nsn[:pn.length_of_geographical_area_code(num)] == area and nsn not in found:
            found.append(nsn)
    return found


class AreaCodes:
    """Area codes found by searching the geocoding data backwards from names."""

    def __init__(self):
        self.index = collections.defaultdict(list)
        for prefix, names in GEOCODE_DATA.items():
            en = names.get('en')
            if not en:
                continue
            for key in self.keys(en):
                self.index[key].append(prefix)
        self.cache = {}

    @staticmethod
    def keys(description):
        out = set()
        base = re.sub(r'\(.*?\)', '', description)
        out.add(S.fold(base))
        first = base.split(',')[0].split(' - ')[0]
        for part in re.split(r'/| and ', first):
            part = S.fold(part)
            part = re.sub(r'^greater ', '', part)
            part = re.sub(r'^st ', 'saint ', part)
            part = re.sub(r' (province|local|canton|county|rural areas)$', '', part)
            out.add(part)
        return {k for k in out if k}

    def areas_of_prefix(self, prefix):
        """(region, [area codes]) of the fixed-line numbers that a geocoding
        prefix names. Where the prefix is shorter than the area code (Buenos
        Aires is "54 1", dialled 11), the codes are the extensions of the prefix
        whose numbers the geocoder still gives the prefix's place."""
        if prefix in self.cache:
            return self.cache[prefix]
        result = None
        for cc_len in (1, 2, 3):
            cc = prefix[:cc_len]
            regions = pn.region_codes_for_country_code(int(cc))
            if not regions or regions == ('ZZ',):
                continue
            n = prefix[cc_len:]
            tails = []
            for region in regions:
                ex = pn.example_number_for_type(region, pn.PhoneNumberType.FIXED_LINE)
                if ex:
                    nsn = pn.national_significant_number(ex)
                    tails += [nsn[len(n):], nsn[len(n) + 1:], nsn[len(n):] + '0']
            tails += [fill * k for fill in '0123456789' for k in range(1, 12)]
            for tail in tails:
                try:
                    num = pn.parse('+' + cc + n + tail)
                except pn.NumberParseException:
                    continue
                if not pn.is_valid_number(num) or pn.number_type(num) not in FIXED:
                    continue
                region = pn.region_code_for_number(num)
                k = pn.length_of_geographical_area_code(num)
                if k == 0:
                    result = (region, [])
                elif k <= len(n):
                    result = (region, [n[:k]])
                elif k - len(n) > 2:
                    result = (region, None)  # too coarse a prefix to name a code
                else:
                    place = GEOCODE_DATA[prefix]['en']
                    width = k - len(n)
                    codes = []
                    for ext in range(10 ** width):
                        area = n + '%0*d' % (width, ext)
                        nums = plan_area_numbers(area, region)
                        if nums and geocoder.description_for_number(
                                pn.parse(nums[0], region), 'en') == place:
                            codes.append(area)
                    result = (region, codes)
                break
            if result:
                break
        self.cache[prefix] = result
        return result

    def find(self, keys, region):
        """The area codes of the names, most frequent first; [] where the
        place's numbers carry none; None where the geocoding data knows no such
        name."""
        found = collections.Counter()
        closed = False
        for key in keys:
            # The shortest prefixes of a name already give its area codes.
            for prefix in sorted(self.index.get(key, ()), key=lambda p: (len(p), p))[:30]:
                got = self.areas_of_prefix(prefix)
                if not got or got[0] != region or got[1] is None:
                    continue
                if not got[1]:
                    closed = True
                for area in got[1]:
                    found[area] += 1
        if not found:
            return [] if closed else None
        return [a for a, _ in sorted(found.items(), key=lambda kv: (-kv[1], len(kv[0]), kv[0]))]


def verify(cities):
    """Every area code must make a valid fixed-line number with exactly that
    area code in both metadata versions; one that does not is dropped (left
    empty). Sets c['area_number'] to the number that verified. Returns log lines
    with the geocoder's names of the numbers."""
    log = []
    asks = []
    for c in cities:
        c['plan_numbers'] = {a: plan_area_numbers(a, c['place']['country'])
                             for a in [c['area']] + c.get('area_others', []) if a}
        asks += [[c['place']['country'], n] for ns in c['plan_numbers'].values() for n in ns]
    out = subprocess.run(['node', 'check_areas.js'], cwd=S.HERE, check=True, capture_output=True,
                         text=True, input=json.dumps(asks)).stdout
    answers = {tuple(a): r for a, r in zip(map(tuple, asks), json.loads(out))}
    for c in cities:
        region = c['place']['country']
        plans = c.pop('plan_numbers')
        if not c['area']:
            continue
        good = []
        for area in [c['area']] + c.get('area_others', []):
            good = [n for n in plans[area]
                    if answers[(region, n)]['valid'] and answers[(region, n)]['fixed'] and
                    # 0: the newer metadata dials the region's numbers in full
                    # (no national prefix) and gives no area-code length.
                    answers[(region, n)]['areaLength'] in (0, len(area))]
            if good:
                if area != c['area']:
                    log.append('area code %s of %s does not verify; %s, the next one found, '
                               'does' % (c['area'], c['name'], area))
                    c['area'] = area
                break
        if not good:
            log.append('area code %s of %s does not verify; left empty' % (c['area'], c['name']))
            c['dropped_area'] = c['area']
            c['area'] = ''
            continue
        c['area_number'] = good[0]
        c['area_length_new'] = answers[(region, good[0])]['areaLength']
        c['area_geocoder'] = geocoder.description_for_number(pn.parse(good[0], region), 'en')
    return log
