"""Countries: one record per libphonenumber region, with its dialling prefixes,
currency (ISO 4217 name) and rate, and the euro's own "Europe" record."""

import collections
import json
import math
import os
import re
import subprocess

import hand_tables as H
import sources as S

VISA = '1-410-581-3836'
MASTER = '1-314-542-7111'
FORBIDDEN = re.compile(r'[\[\]\\,]')


def format_rate(x):
    """Decimal text with six significant digits and no exponent."""
    digits = max(0, 5 - int(math.floor(math.log10(x))))
    text = '%.*f' % (digits, x)
    if '.' in text:
        text = text.rstrip('0').rstrip('.')
    return text


def iso_currency_names():
    """ISO 4217 names by code, from the ISO list in npm currency-codes."""
    out = subprocess.run(['node', '-e', 'process.stdout.write(JSON.stringify('
                          'require("currency-codes/data.js").map(c => [c.code, c.currency])))'],
                         cwd=S.HERE, check=True, capture_output=True, text=True).stdout
    names = dict(json.loads(out))
    names.update(H.ISO_CURRENCY_NAME)
    # The list has names with stray blanks ("Comorian Franc ").
    return {code: ' '.join(name.replace('’', "'").split()) for code, name in names.items()}


def build_countries(regions, rate_date):
    territories = S.load_json('cldr-localenames-full', 'main', 'en',
                              'territories.json')['main']['en']['localeDisplayNames']['territories']
    currency_data = S.load_json('cldr-core', 'supplemental',
                                'currencyData.json')['supplemental']['currencyData']['region']
    iso_names = iso_currency_names()
    rates = S.load_json('@fawazahmed0', 'currency-api', 'v1', 'currencies', 'usd.json')
    if rates['date'] != rate_date:
        S.fail('rate snapshot is of %s, expected %s' % (rates['date'], rate_date))
    rates = rates['usd']

    def tenders(region):
        out = []
        for entry in currency_data.get(region, []):
            (code, info), = entry.items()
            if info.get('_tender') == 'false':
                continue
            if info.get('_from', '0') > rate_date or info.get('_to', '9') <= rate_date:
                continue
            out.append(code)
        return out

    region_codes = [r['region'] for r in regions if r['region'] != '001']
    users = collections.defaultdict(set)
    for r in region_codes:
        for c in tenders(r):
            users[c].add(r)

    def issuer(code):
        if code == 'EUR':
            return None
        if code in H.CURRENCY_ISSUER:
            return H.CURRENCY_ISSUER[code]
        if len(users[code]) == 1:
            return next(iter(users[code]))
        return code[:2] if code[:2] in users[code] else None

    countries = {}
    notes = []
    for r in regions:
        region = r['region']
        if region == '001':
            continue
        name = H.COUNTRY_NAME.get(region) or territories[region]
        name = name.replace(' & ', ' and ').replace('’', "'")
        if FORBIDDEN.search(name) or '(' in name:
            S.fail('country name %r of %s needs a hand name' % (name, region))
        if r['preferredIdd']:
            idd = r['preferredIdd'].replace('~', '')
        elif re.fullmatch(r'\d+', r['idd']):
            idd = r['idd']
        else:
            idd = H.IDD_LITERAL.get(region, '')
            if not re.fullmatch(r['idd'], idd):
                S.fail('no literal international prefix for %s (%s)' % (region, r['idd']))
        ndd = r['ndd'] or 'None'
        currency, rate, code = 'N/A', '', ''
        own = [c for c in tenders(region) if issuer(c) == region]
        if own:
            code = own[0]
            if code not in iso_names:
                S.fail('no ISO 4217 name for %s (%s)' % (code, name))
            if code.lower() in rates and rates[code.lower()] > 0:
                currency = iso_names[code]
                rate = format_rate(1.0 / rates[code.lower()])
            else:
                notes.append('%s: no rate for %s in the snapshot; listed as N/A' % (name, code))
        countries[region] = dict(name=name, code=r['code'], idd=idd, ndd=ndd,
                                 currency=currency, rate=rate, currency_code=code,
                                 tenders=tenders(region))
    names = collections.Counter(c['name'] for c in countries.values())
    dup = [n for n, k in names.items() if k > 1]
    if dup:
        S.fail('duplicate country names: %s' % dup)
    if 'Europe' in names:
        S.fail('a region is named Europe, the euro\'s own record')
    euro = dict(name='Europe', idd='00', ndd='None', currency='EURO',
                rate=format_rate(1.0 / rates['eur']))
    return countries, euro, notes


def write_currency_codes(countries, rate_date):
    """The table the program ships with the seed files: each country's currency as an
    ISO 4217 code (the one it issues, else its first legal tender; "Europe" is the
    euro), for importing the euro reference rates (quorlith --import-rates)."""
    rows = [(c['name'], c['currency_code'] or c['tenders'][0])
            for c in countries.values() if c['currency_code'] or c['tenders']]
    rows.append(('Europe', 'EUR'))
    with open(os.path.join(S.DATA, 'currency_codes.tsv'), 'w', encoding='utf-8',
              newline='\n') as f:
        f.write('# country\tISO 4217 code of its currency\n')
        f.write('# rates of OrvanePhone.txt: %s\n' % rate_date)
        for name, code in sorted(rows):
            f.write('%s\t%s\n' % (name, code))


def phone_lines(countries, euro):
    lines = []
    for c in sorted(list(countries.values()) + [euro], key=lambda c: c['name']):
        lines.append('%s,%s,%s,%s,%s,%s,%s' % (
            c['name'], VISA, MASTER, c['idd'], c['ndd'], c['currency'], c['rate']))
    return lines
