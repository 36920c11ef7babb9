#!/usr/bin/python3
"""Checks Quick Dial's dial strings against real dialling (Debian python3-phonenumbers).

City pairs come from the seed files (same city, another city of the same country, a city
of another country) for a fixed list of countries; for each, the destination gets a valid
fixed-line number built from its stored area code. The program's dial string (through
dial_string_cli, which imports the same seed files) is compared digit for digit with what
libphonenumber formats for calling that number from the caller's country:
format_out_of_country_calling_number, which is the national format within a country and
"1" and the national number within the North American plan. For a call within the same
city the reference is the local number, or the national number where the plan has no
trunk prefix (the area code is then part of every number).

Every difference is printed with its reason; the check fails on a difference of no known
kind, on a country without two usable cities, or when fewer than 30 pairs were checked.

Usage: bench/dial_check.py [dial_string_cli [SEED_FOLDER]]
       (defaults: build/bench/dial_string_cli and data/)
"""

import pathlib
import subprocess
import sys

try:
    import phonenumbers
    from phonenumbers import PhoneNumberFormat, PhoneNumberType
except ImportError:
    sys.exit("dial_check.py needs python3-phonenumbers (apt-get install -y "
             "python3-phonenumbers) and the interpreter that package installs into, "
             "/usr/bin/python3")

ROOT = pathlib.Path(__file__).resolve().parents[1]
# Each country calls the next one, so every country is both caller and destination.
# Canada follows the USA and Kazakhstan Russia: calls that share a calling code.
COUNTRIES = ["USA", "Canada", "United Kingdom", "Italy", "Russia", "Kazakhstan", "India",
             "Japan", "Australia", "Brazil", "Mexico", "France", "Germany", "China", "Spain"]
REQUIRED = {"USA", "United Kingdom", "Italy", "Russia", "India", "Japan", "Australia",
            "Brazil", "Mexico"}
FIXED = (PhoneNumberType.FIXED_LINE, PhoneNumberType.FIXED_LINE_OR_MOBILE)
MIN_PAIRS = 30
# Plans that changed after Debian's metadata (2022) was made.
LOCAL_CALLS_DIAL_ALL = {
    "MX": ("Mexico dials all ten digits on every call since August 2019 (its trunk prefix "
           "01 is gone, though Debian's metadata still has it); the program dials the local "
           "number alone"),
}


def read_seeds(folder):
    """Countries {name: (IDD, NDD)} and cities [(name, country, code, area code)], in file
    order, read as the import reads them (every field required)."""
    countries = {}
    for line in (folder / "OrvanePhone.txt").read_text(encoding="utf-8").splitlines():
        fields = line.split(",")
        if len(fields) >= 7:
            countries[fields[0]] = (fields[3], fields[4])
    cities = []
    for line in (folder / "OrvaneCities.txt").read_text(encoding="utf-8").splitlines():
        name, bracket, rest = line.partition("[")
        country, close, rest = rest.partition("]")
        fields = rest.split(",")
        if bracket and close and len(fields) >= 6:
            cities.append((name, country, fields[3], fields[4]))
    return countries, cities


def fixed_line_number(code, area):
    """A valid fixed-line number with that calling code whose national number starts with
    the area code (or the region's example number where there is no area code), as
    (region, number, digits the user types after the area code); None if none is valid."""
    if not code.isdigit():
        return None
    for region in phonenumbers.region_codes_for_country_code(int(code)):
        example = phonenumbers.example_number_for_type(region, PhoneNumberType.FIXED_LINE)
        if example is None:
            continue
        national = phonenumbers.national_significant_number(example)
        if not area:
            if phonenumbers.length_of_geographical_area_code(example) == 0:
                return region, example, national
            continue
        old = phonenumbers.length_of_geographical_area_code(example)
        candidates = [area + national[old:]] if old else []
        lengths = phonenumbers.PhoneMetadata.metadata_for_region(region).fixed_line
        for length in sorted(set(lengths.possible_length or [len(national)])):
            candidates += [area + digit * (length - len(area)) for digit in "2345678"
                           if length > len(area)]
        for text in candidates:
            try:
                number = phonenumbers.parse(text, region)
            except phonenumbers.NumberParseException:
                continue
            if (phonenumbers.is_valid_number_for_region(number, region)
                    and phonenumbers.number_type(number) in FIXED
                    and phonenumbers.length_of_geographical_area_code(number) == len(area)):
                return region, number, phonenumbers.national_significant_number(number)[
                    len(area):]
    return None


def digits(text):
    return "".join(c for c in text if c.isdigit())


def closed_plan(region):
    """True where every call dials the whole national number, area code included."""
    return region in LOCAL_CALLS_DIAL_ALL or not phonenumbers.PhoneMetadata.metadata_for_region(
        region).national_prefix


def reference(pair_kind, number, to_region, from_region):
    """What libphonenumber dials, and a note when it is not a plain digit string."""
    if pair_kind == "same city":
        national = phonenumbers.national_significant_number(number)
        if closed_plan(to_region):
            return national, "closed"
        return national[phonenumbers.length_of_geographical_area_code(number):], ""
    text = phonenumbers.format_out_of_country_calling_number(number, from_region)
    return digits(text), ("plus" if text.startswith("+") else "")


def reason(kind, note, from_region, to_region, number, caller_idd):
    """Why the program's rules and real dialling differ, or None for an unknown kind."""
    if note == "plus":
        return (f"libphonenumber has no single international prefix for {from_region} "
                f"(carrier selection); the seed's IDD {caller_idd} is one carrier's")
    if note == "closed":
        return LOCAL_CALLS_DIAL_ALL.get(to_region, (
            "the plan has no trunk prefix: the area code is part of every number and is "
            "dialled within the city too; the program drops it"))
    metadata = phonenumbers.PhoneMetadata.metadata_for_region(to_region)
    if kind == "same country" and any(f.domestic_carrier_code_formatting_rule
                                      for f in metadata.number_format):
        with_carrier = phonenumbers.format_national_number_with_carrier_code(number, "21")
        return ("national calls need a carrier selection code after the trunk prefix "
                f"(with carrier 21: {with_carrier}); the program's rules have no place for one")
    return None


def main():
    cli = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "build/bench/dial_string_cli"
    folder = pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ROOT / "data"
    countries, cities = read_seeds(folder)

    usable = {}  # country: [(city, region, number, typed digits)], at most two
    for name, country, code, area in cities:
        if country in COUNTRIES and len(usable.setdefault(country, [])) < 2:
            built = fixed_line_number(code, area)
            if built:
                usable[country].append((name, *built))
    missing = [c for c in COUNTRIES if len(usable.get(c, [])) < 2]
    present = [c for c in COUNTRIES if c not in missing]

    pairs = []
    for i, country in enumerate(present):
        (a, a_region, a_number, a_typed), b = usable[country][0], usable[country][1]
        abroad = usable[present[(i + 1) % len(present)]][0]
        pairs += [("same city", a, a_region, a, a_region, a_number, a_typed),
                  ("same country", a, a_region, b[0], b[1], b[2], b[3]),
                  ("other country", a, a_region, abroad[0], abroad[1], abroad[2], abroad[3])]

    proc = subprocess.Popen([str(cli), str(folder)], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, text=True)
    request = "".join(f"{p[1]}\t{p[3]}\t{p[6]}\n" for p in pairs)
    out, _ = proc.communicate(request)
    if proc.returncode != 0:
        sys.exit(f"{cli} failed with status {proc.returncode}")
    answers = out.splitlines()

    city_country = {c[0]: c[1] for c in cities}
    same, differ, unknown = 0, [], []
    for (kind, caller, from_region, callee, to_region, number, typed), answer in zip(pairs,
                                                                                     answers):
        _, dial = answer.split("\t")
        program = digits(dial)
        real, note = reference(kind, number, to_region, from_region)
        line = f"{kind:13} {caller} -> {callee}: program {dial}, real {real}"
        if program == real:
            same += 1
            print("same   " + line)
            continue
        why = reason(kind, note, from_region, to_region, number,
                     countries[city_country[caller]][0])
        (differ if why else unknown).append(f"{line}\n         {why or 'no known reason'}")
    for entry in differ + unknown:
        print("DIFFER " + entry)
    print(f"\n{len(pairs)} pairs from {len(present)} countries: {same} equal, "
          f"{len(differ)} differ for a known reason, {len(unknown)} for no known reason")
    if missing:
        print("countries without two usable cities: " + ", ".join(missing))
    failed = unknown or len(pairs) < MIN_PAIRS or REQUIRED & set(missing)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
