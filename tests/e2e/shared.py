"""What the end-to-end modules share: the command numbers of the menus and the toolbar,
small readers of the driver's answers, and the share of a long test one ctest entry runs.

The numbers are written out here rather than read from res/command_ids.h, so that a
command renumbered in the program fails the tests that choose it.
"""

import os
import pathlib
import struct
import zlib

# Menu commands.
TIME_INFO, PHONE_INFO, UNITS, QUICK_DIAL, SHOPPING = 32772, 32773, 32774, 32775, 32776
CHANGE_DATE, SELECT_LOCATION, ADD_CITY, TWILIGHT, ADD_ANGLES = 32777, 32778, 32779, 32780, 32781
DELETE_CITY, ABOUT_BOX, CURRENCY, DISTANCE, RATES = 32784, 32789, 32790, 32791, 32792
PREFERENCES, MOON_PHASE, WORLD_TIME, TIME_CALC = 32793, 32794, 32795, 32796
ABOUT = 57664  # the application's own about box
# Toolbar buttons: each opens the dialog of its menu twin.
PHONE_INFO_BUTTON, SHOPPING_BUTTON, QUICK_DIAL_BUTTON = 32783, 32785, 32786
UNITS_BUTTON, TIME_INFO_BUTTON = 32787, 32788
# Every command of the menus and the toolbar but Exit.
COMMANDS = sorted([TIME_INFO, PHONE_INFO, UNITS, QUICK_DIAL, SHOPPING, CHANGE_DATE,
                   SELECT_LOCATION, ADD_CITY, TWILIGHT, ADD_ANGLES, DELETE_CITY, ABOUT_BOX,
                   CURRENCY, DISTANCE, RATES, PREFERENCES, MOON_PHASE, WORLD_TIME, TIME_CALC,
                   ABOUT, PHONE_INFO_BUTTON, SHOPPING_BUTTON, QUICK_DIAL_BUTTON, UNITS_BUTTON,
                   TIME_INFO_BUTTON])

BLUE, BLACK, WHITE = "#0000ff", "#000000", "#ffffff"
BITMAPS = pathlib.Path(__file__).resolve().parents[2] / "res" / "bitmaps"


def top(d):
    return d.send("state")["top"]


def controls(d):
    """The top window's controls by id."""
    return {c["id"]: c for c in d.send("controls")["controls"]}


def selected_text(d, control_id):
    c = controls(d)[control_id]
    return None if c["selected"] is None else c["items"][c["selected"]]


def text_rows(d):
    """The painted texts as (x, y, text, colour)."""
    return [(t["x"], t["y"], t["text"], t["color"]) for t in d.send("texts")["texts"]]


def read(d, key, value):
    """A stored value's data, None when there is none."""
    return d.send("reg_get", key=key, value=value)["data"]


def set_string(d, key, value, data):
    d.send("reg_set", key=key, value=value, type="string", data=data)


def store_tree(d, key=""):
    """Every key below `key` with its values, to compare the store before and after."""
    tree = {key: d.send("reg_values", key=key)["values"]}
    for name in d.send("reg_keys", key=key)["keys"]:
        tree.update(store_tree(d, f"{key}\\{name}" if key else name))
    return tree


def this_part(items):
    """The items this run takes: all of them by hand, and the k-th of every n where ctest
    runs a long test in n parts side by side (QUORLITH_E2E_PART=k/n, k from 1)."""
    part = os.environ.get("QUORLITH_E2E_PART")
    if not part:
        return list(items)
    k, n = (int(x) for x in part.split("/"))
    return [item for i, item in enumerate(items) if i % n == k - 1]


def in_first_part():
    """Whether this run is the whole test or its first part: what is checked once."""
    return os.environ.get("QUORLITH_E2E_PART", "1/1").startswith("1/")


def read_png(path):
    """Rows of "#rrggbb" names of a non-interlaced 8-bit RGB/RGBA or palette PNG."""
    data = pathlib.Path(path).read_bytes()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError(f"{path} is not a PNG file")
    pos, packed, palette = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if kind == b"IHDR":
            width, height, depth, color, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"PLTE":
            palette = [body[i:i + 3] for i in range(0, length, 3)]
        elif kind == b"IDAT":
            packed += body
    channels = {2: 3, 3: 1, 6: 4}.get(color)
    if interlace or channels is None or (color != 3 and depth != 8) or depth not in (1, 2, 4, 8):
        raise ValueError(f"{path}: colour type {color}, depth {depth}, interlace {interlace}")
    bits = depth * channels
    stride, step = (width * bits + 7) // 8, max(1, bits // 8)
    raw = zlib.decompress(packed)
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - step] if i >= step else 0
            b, c = previous[i], previous[i - step] if i >= step else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        previous = line
        if color == 3:
            per_byte, mask = 8 // depth, (1 << depth) - 1
            pixels = [palette[(line[x // per_byte] >> (8 - depth * (x % per_byte + 1))) & mask]
                      for x in range(width)]
        else:
            pixels = [line[x * channels:x * channels + 3] for x in range(width)]
        rows.append(["#" + bytes(p).hex() for p in pixels])
    return rows


def program_path():
    """The program itself: $QUORLITH_PROGRAM, else build/quorlith of the source tree."""
    env = os.environ.get("QUORLITH_PROGRAM")
    if env:
        return env
    return str(pathlib.Path(__file__).resolve().parents[2] / "build" / "quorlith")
