"""Facts kept by hand where the open sources are silent, stale or ambiguous.
Each entry is a correction of a source, not a guess; see data/README.md."""

# Literal international prefixes for regions whose metadata gives only a
# pattern and no preferred prefix. Each must match the region's pattern.
IDD_LITERAL = {
    'BO': '00', 'BR': '0021', 'CL': '00', 'CO': '009', 'ID': '008', 'IL': '00',
    'KH': '001', 'KP': '00', 'KR': '001', 'PW': '011', 'SB': '00', 'SG': '001',
    'TH': '001', 'TW': '002', 'TZ': '000', 'UG': '000',
}

# Country names: CLDR's English short names, except these.
COUNTRY_NAME = {
    'US': 'USA', 'HK': 'Hong Kong', 'MO': 'Macao', 'PS': 'Palestine',
    'MM': 'Myanmar', 'CD': 'DR Congo', 'CG': 'Congo', 'CI': "Côte d'Ivoire",
    'BA': 'Bosnia and Herzegovina', 'AG': 'Antigua and Barbuda',
    'KN': 'Saint Kitts and Nevis', 'LC': 'Saint Lucia',
    'VC': 'Saint Vincent and the Grenadines', 'TT': 'Trinidad and Tobago',
    'ST': 'São Tomé and Príncipe', 'PM': 'Saint Pierre and Miquelon',
    'WF': 'Wallis and Futuna', 'TC': 'Turks and Caicos Islands',
    'SH': 'Saint Helena', 'SJ': 'Svalbard and Jan Mayen', 'BL': 'Saint Barthélemy',
    'MF': 'Saint Martin', 'SX': 'Sint Maarten', 'VG': 'British Virgin Islands',
    'VI': 'US Virgin Islands', 'UM': 'US Outlying Islands', 'FM': 'Micronesia',
    'CC': 'Cocos Islands', 'FK': 'Falkland Islands', 'TR': 'Turkey',
    'BQ': 'Caribbean Netherlands', 'KP': 'North Korea', 'KR': 'South Korea',
}

# Currencies that several countries use: the country that issues each one.
# The euro is not listed: the program carries it as its own "Europe" entry.
CURRENCY_ISSUER = {
    'XOF': 'SN', 'XAF': 'CM', 'XCD': 'KN', 'XPF': 'PF', 'XCG': 'CW',
}

# Canadian provinces and Australian states as users write them after a city.
REGION_ABBREVIATION = {
    'CA.01': 'AB', 'CA.02': 'BC', 'CA.03': 'MB', 'CA.04': 'NB', 'CA.05': 'NL',
    'CA.07': 'NS', 'CA.08': 'ON', 'CA.09': 'PE', 'CA.10': 'QC', 'CA.11': 'SK',
    'CA.12': 'YT', 'CA.13': 'NT', 'CA.14': 'NU',
    'AU.01': 'ACT', 'AU.02': 'NSW', 'AU.03': 'NT', 'AU.04': 'QLD', 'AU.05': 'SA',
    'AU.06': 'TAS', 'AU.07': 'VIC', 'AU.08': 'WA',
}

# City names as travellers know them, by country and GeoNames name.
CITY_NAME = {
    ('US', 'New York City'): 'New York',
    ('US', 'Washington, D.C.'): 'Washington',
    ('IN', 'Kolkata'): 'Kolkata (Calcutta)',
    ('FM', 'Palikir - National Government Center'): 'Palikir',
    ('MX', 'Juárez'): 'Ciudad Juárez',
    ('MN', 'Ulan Bator'): 'Ulaanbaatar',
    ('KZ', 'Nur-Sultan'): 'Astana',
    ('GN', 'Camayenne'): 'Conakry',
    ('DE', 'Frankfurt am Main'): 'Frankfurt',
    ('DE', 'Köln'): 'Cologne',
    ('DE', 'Nürnberg'): 'Nuremberg',
    ('CH', 'Genève'): 'Geneva',
    ('SE', 'Göteborg'): 'Gothenburg',
    ('GR', 'Irákleion'): 'Heraklion',
    ('IE', 'Luimneach'): 'Limerick',
    ('GB', 'Newcastle upon Tyne'): 'Newcastle',
    ('CA', 'Québec'): 'Quebec City',
    ('MX', 'Acapulco de Juárez'): 'Acapulco',
    ('KR', 'Cheongju-si'): 'Cheongju',
    ('KR', 'Jeju City'): 'Jeju',
    ('RU', 'Groznyy'): 'Grozny',
    ('GR', 'Ródos'): 'Rhodes',
    ('US', 'Lexington-Fayette'): 'Lexington',
}

# Time zones of regions in countries that span several, by GeoNames admin1 code.
ADMIN_ZONE = {
    # Australia
    'AU.01': 'Australia/Sydney', 'AU.02': 'Australia/Sydney',
    'AU.03': 'Australia/Darwin', 'AU.04': 'Australia/Brisbane',
    'AU.05': 'Australia/Adelaide', 'AU.06': 'Australia/Hobart',
    'AU.07': 'Australia/Melbourne', 'AU.08': 'Australia/Perth',
    # Canada
    'CA.01': 'America/Edmonton', 'CA.02': 'America/Vancouver',
    'CA.03': 'America/Winnipeg', 'CA.04': 'America/Moncton',
    'CA.05': 'America/St_Johns', 'CA.07': 'America/Halifax',
    'CA.08': 'America/Toronto', 'CA.09': 'America/Halifax',
    'CA.10': 'America/Toronto', 'CA.11': 'America/Regina',
    'CA.12': 'America/Whitehorse', 'CA.13': 'America/Inuvik',
    'CA.14': 'America/Iqaluit',
    # Brazil: the states west of the standard zone
    'BR.01': 'America/Rio_Branco', 'BR.04': 'America/Manaus',
    'BR.14': 'America/Cuiaba', 'BR.11': 'America/Campo_Grande',
    'BR.24': 'America/Porto_Velho', 'BR.25': 'America/Boa_Vista',
    # Mexico
    'MX.02': 'America/Tijuana', 'MX.03': 'America/Mazatlan',
    'MX.25': 'America/Mazatlan', 'MX.18': 'America/Mazatlan',
    'MX.26': 'America/Hermosillo', 'MX.23': 'America/Cancun',
    'MX.06': 'America/Chihuahua',
    # Spain, Portugal, Ecuador, Chile, China, Ukraine
    'ES.53': 'Atlantic/Canary', 'PT.10': 'Atlantic/Madeira', 'PT.23': 'Atlantic/Azores',
    'EC.01': 'Pacific/Galapagos', 'CL.10': 'America/Punta_Arenas',
    'CN.13': 'Asia/Shanghai',  # Xinjiang keeps Beijing time officially
    'UA.11': 'Europe/Simferopol', 'UA.20': 'Europe/Simferopol',
}

# Single places whose zone the rules above do not give, by country and name.
CITY_ZONE = {
    ('US', 'El Paso'): 'America/Denver',
    ('US', 'Pensacola'): 'America/Chicago',
    ('MX', 'Juárez'): 'America/Ciudad_Juarez',
    ('RU', 'Sochi'): 'Europe/Moscow',
}

# The main airport of cities that several large airports serve, and airports
# that opened or changed their code after the airport list was taken.
CITY_AIRPORT = {
    'Seattle': 'SEA', 'New York': 'JFK', 'Paris': 'CDG', 'London': 'LHR',
    'Tokyo': 'HND', 'Moscow': 'SVO', 'Berlin': 'BER', 'Istanbul': 'IST',
    'Milan': 'MXP', 'Rome': 'FCO', 'Chicago': 'ORD', 'Washington': 'IAD',
    'Houston': 'IAH', 'Dallas': 'DFW', 'Beijing': 'PEK', 'Shanghai': 'PVG',
    'Seoul': 'ICN', 'Bangkok': 'BKK', 'São Paulo': 'GRU', 'Rio de Janeiro': 'GIG',
    'Buenos Aires': 'EZE', 'Osaka': 'KIX', 'Taipei': 'TPE', 'Stockholm': 'ARN',
    'Oslo': 'OSL', 'Montréal': 'YUL', 'Toronto': 'YYZ', 'Jakarta': 'CGK',
    'Kuala Lumpur': 'KUL', 'Dubai': 'DXB', 'Tehran': 'IKA', 'Manila': 'MNL',
    'Mexico City': 'MEX', 'Los Angeles': 'LAX', 'San Francisco': 'SFO',
    'Miami': 'MIA', 'Melbourne': 'MEL', 'Sydney': 'SYD', 'Johannesburg': 'JNB',
    'Cairo': 'CAI', 'Lagos': 'LOS', 'Nairobi': 'NBO', 'Ulaanbaatar': 'UBN',
    'Astana': 'NQZ', 'Dakar': 'DSS', 'Phnom Penh': 'KTI', 'Detroit': 'DTW',
    'Minneapolis': 'MSP', 'Atlanta': 'ATL', 'Boston': 'BOS', 'Philadelphia': 'PHL',
    'Denver': 'DEN', 'Orlando': 'MCO', 'Glasgow': 'GLA', 'Nagoya': 'NGO',
    'Sapporo': 'CTS', 'Abu Dhabi': 'AUH', 'Karachi': 'KHI', 'Mumbai': 'BOM',
    'Delhi': 'DEL', 'New Delhi': 'DEL', 'Venice': 'VCE', 'Brussels': 'BRU',
    'Frankfurt': 'FRA', 'Tel Aviv': 'TLV', 'Belfast': 'BFS',
    'Baltimore': 'BWI', 'Vancouver': 'YVR', 'Cleveland': 'CLE', 'Incheon': 'ICN',
}

# New airports: code, longitude, latitude, country, town served.
NEW_AIRPORTS = {
    'BER': (13.5033, 52.3667, 'DE', 'Berlin'),  # Berlin Brandenburg, opened 2020
    'IST': (28.7519, 41.2753, 'TR', 'Istanbul'),  # took the code from Atatürk in 2019
    'PKX': (116.4105, 39.5098, 'CN', 'Beijing'),  # Beijing Daxing, opened 2019
    'UBN': (106.8192, 47.6469, 'MN', 'Ulaanbaatar'),  # Chinggis Khaan, opened 2021
    'NQZ': (71.4669, 51.0222, 'KZ', 'Astana'),  # renamed from TSE in 2020
    'DSS': (-17.0733, 14.6700, 'SN', 'Dakar'),  # Blaise Diagne, opened 2017
    'KTI': (104.7700, 11.3500, 'KH', 'Phnom Penh'),  # Techo, opened 2025
}

# Airports of the list that have closed to scheduled flights since.
CLOSED_AIRPORTS = {'TXL', 'SXF', 'THF', 'NAY', 'DKR', 'PNH', 'ULN', 'TSE', 'DSA'}

# Area codes where a city has several and one is the city's original one.
CITY_AREA = {
    'Los Angeles, CA': '213', 'New York, NY': '212', 'Chicago, IL': '312',
    'Houston, TX': '713', 'Dallas, TX': '214', 'Toronto, ON': '416',
    'Montréal, QC': '514', 'Miami, FL': '305', 'Washington, DC': '202',
    'Atlanta, GA': '404', 'Philadelphia, PA': '215', 'Boston, MA': '617',
    'San Francisco, CA': '415', 'Denver, CO': '303', 'Phoenix, AZ': '602',
    'Vancouver, BC': '604', 'Calgary, AB': '403', 'Edmonton, AB': '780',
}

# Zones whose clocks changed in 2026 away from the region their CLDR name
# belongs to, and zones that CLDR gives no name: standard and daylight names.
ZONE_NAME = {
    'America/Vancouver': ('British Columbia Standard Time', 'British Columbia Daylight Time'),
    'America/Edmonton': ('Alberta Standard Time', 'Alberta Daylight Time'),
    'America/Winnipeg': ('Manitoba Standard Time', 'Manitoba Daylight Time'),
    'America/Inuvik': ('Northwest Territories Standard Time',
                       'Northwest Territories Daylight Time'),
    # The program lists 100 zones. These places keep, by law, the time that a
    # larger zone is named after, so they go under that name and leave room
    # for zones whose places no other name fits (Quintana Roo, Baja
    # California, Krasnoyarsk, the Azores): Volgograd on Moscow time since
    # 2020, Bahia on Brasília time, São Tomé on GMT, the Turks and Caicos on
    # Eastern Time since 2018, Iraq on Arabia Standard Time.
    'Europe/Volgograd': ('Russian Standard Time', 'Russian Daylight Time'),
    'America/Bahia': ('E. South America Standard Time', 'E. South America Daylight Time'),
    'Africa/Sao_Tome': ('Greenwich Standard Time', 'Greenwich Daylight Time'),
    'America/Grand_Turk': ('Eastern Standard Time', 'Eastern Daylight Time'),
    'Asia/Baghdad': ('Arab Standard Time', 'Arab Daylight Time'),
}

# Area codes of capitals and large cities that the geocoding data does not
# name, from the countries' numbering plans. The build checks each against
# both metadata versions and drops any that does not verify.
PLAN_AREA = {
    'São Paulo': '11', 'Delhi': '11', 'Baghdad': '1', 'Bengaluru': '80',
    'Addis Ababa': '11', 'Salvador': '71', 'Fortaleza': '85', 'Belo Horizonte': '31',
    'Brasília': '61', 'Manaus': '92', 'Mashhad': '51', 'Maracaibo': '261',
    'Havana': '7', 'Tashkent': '71', 'Guayaquil': '4', 'Quito': '2', 'Manila': '2',
    'Asunción': '21', 'Kathmandu': '1', 'Hanoi': '24', 'Phnom Penh': '23',
    'Ulaanbaatar': '11', 'Pretoria': '12', 'Basrah': '40', "Xi'an": '29',
    'Ashgabat': '12', 'Astana': '7172', 'Vientiane': '21', 'Sucre': '4', 'Bern': '31',
}

# The same for cities that only their airports bring in (checked alike).
AIRPORT_PLAN_AREA = {
    'Cancún': '998', 'Tijuana': '664', 'Puerto Vallarta': '322', 'San José del Cabo': '624',
    'Hermosillo': '662', 'Acapulco': '744', 'Yekaterinburg': '343', 'Ufa': '347',
    'Krasnoyarsk': '391', 'Belém': '91', 'Natal': '84', 'Florianópolis': '48',
    'Tabriz': '41', 'Shiraz': '71', 'Medina': '14', 'Odessa': '48', 'Cochin': '484',
    'Sanya': '898', 'Ürümqi': '991', 'Siem Reap': '63', 'Hurghada': '65',
    'Lapu-Lapu City': '32', 'Cheongju': '43', 'Karagandy': '7212', 'Cagayan de Oro': '88',
    'Angeles City': '45', 'Latakia': '41', 'Fethiye': '252', 'Vasco da Gama': '832',
    'Latacunga': '3', 'Newcastle': '191',
}

# Zones of whole countries whose tz zones disagree only in remote parts.
COUNTRY_ZONE = {
    'CN': 'Asia/Shanghai', 'UA': 'Europe/Kyiv', 'XK': 'Europe/Belgrade',
}

# Main airports of resorts and islands that the airport list ranks medium:
# the cities they serve are added like those of large airports.
RESORT_AIRPORTS = {
    'HKT', 'KBV', 'LGK', 'MBJ', 'CZM', 'IBZ', 'ACE', 'FUE', 'RHO', 'CFU', 'DBV', 'SPU',
    'SSH', 'RAK', 'AGA', 'ZNZ', 'CNS', 'OOL', 'ZQN', 'NAN', 'OGG', 'KOA', 'EYW',
}

# Air force bases that the airport list counts as large airports.
MILITARY_AIRPORTS = {'BZZ'}

# GeoNames places whose record is known to be wrong: 1798425 is a town in Zhejiang
# that carries the population of Puyang prefecture in Henan.
BAD_PLACES = {1798425}
