"""Minimal PNG writers (standard library only) for the drawing scripts."""

import struct
import zlib


def _chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def _write(path, width, height, bit_depth, colour_type, rows, extra_chunks=()):
    header = struct.pack(">IIBBBBB", width, height, bit_depth, colour_type, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in rows)
    # Fixed level and no timestamps or text chunks, so output is byte-stable.
    data = b"\x89PNG\r\n\x1a\n" + _chunk(b"IHDR", header)
    for kind, payload in extra_chunks:
        data += _chunk(kind, payload)
    data += _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(data)


def write_indexed(path, pixels, palette, transparent=None):
    """pixels: rows of palette indexes; palette: up to 16 (r, g, b) tuples.

    Written as a 4-bit paletted image. transparent: index drawn see-through.
    """
    if len(palette) > 16:
        raise ValueError("a 4-bit image holds at most 16 colours")
    height = len(pixels)
    width = len(pixels[0])
    rows = []
    for row in pixels:
        packed = bytearray()
        for x in range(0, width, 2):
            high = row[x]
            low = row[x + 1] if x + 1 < width else 0
            packed.append((high << 4) | low)
        rows.append(bytes(packed))
    plte = b"".join(bytes(c) for c in palette)
    chunks = [(b"PLTE", plte)]
    if transparent is not None:
        chunks.append((b"tRNS", bytes(255 if i != transparent else 0 for i in range(transparent + 1))))
    _write(path, width, height, 4, 3, rows, chunks)


def write_rgba(path, pixels):
    """pixels: rows of (r, g, b, a) tuples, 8 bits each."""
    height = len(pixels)
    width = len(pixels[0])
    rows = [bytes(v for px in row for v in px) for row in pixels]
    _write(path, width, height, 8, 6, rows)


# The 16 colours of the classic 4-bit display palette.
VGA16 = [
    (0x00, 0x00, 0x00),
    (0x80, 0x00, 0x00),
    (0x00, 0x80, 0x00),
    (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80),
    (0x80, 0x00, 0x80),
    (0x00, 0x80, 0x80),
    (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80),
    (0xFF, 0x00, 0x00),
    (0x00, 0xFF, 0x00),
    (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF),
    (0xFF, 0x00, 0xFF),
    (0x00, 0xFF, 0xFF),
    (0xFF, 0xFF, 0xFF),
]
