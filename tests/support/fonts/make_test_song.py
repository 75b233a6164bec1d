#!/usr/bin/env python3
"""Writes "Kelvaro Test Song", TrueType faces that play a desktop's own Chinese font.

    python3 make_test_song.py OUT_DIR     (KelvaroTestSong-Regular.ttf and -Bold.ttf)

It covers nearly all of the Basic Multilingual Plane (so fontconfig counts it as a
zh-cn face), with glyphs and metrics nothing like ours: every non-ASCII character is
one wide open box, every ASCII character a bar, and it has a real bold. Text drawn with
it is easy to tell apart.
"""
import os
import struct
import sys

FAMILY = "Kelvaro Test Song"
EM = 1000
ASCENT, DESCENT = 900, -100



def glyphs(bold):
    """(advance, contours); a contour is a list of on-curve points, clockwise when filled."""
    stroke = 240 if bold else 140
    return [
        (600, []),  # .notdef
        (400, []),  # space
        (400, [[(100, 0), (100, 700), (100 + stroke, 700), (100 + stroke, 0)]]),  # ASCII: a bar
        (1150, [[(60, -80), (60, 860), (1090, 860), (1090, -80)],  # the rest: an open box
                [(60 + stroke, -80 + stroke), (1090 - stroke, -80 + stroke),
                 (1090 - stroke, 860 - stroke), (60 + stroke, 860 - stroke)]]),
    ]

# cmap format 13 groups: (first, last, glyph); every code point of a group shows that glyph.
GROUPS = [(0x20, 0x20, 1), (0x21, 0x7E, 2), (0xA0, 0xD7FF, 3), (0xE000, 0xFFFD, 3)]


def glyph_data(contours):
    if not contours:
        return b""
    points = [p for c in contours for p in c]
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    out = struct.pack(">hhhhh", len(contours), min(xs), min(ys), max(xs), max(ys))
    end = -1
    for c in contours:
        end += len(c)
        out += struct.pack(">H", end)
    out += struct.pack(">H", 0) + bytes([1] * len(points))  # no instructions; all on-curve
    for axis in (0, 1):
        prev = 0
        for p in points:
            out += struct.pack(">h", p[axis] - prev)
            prev = p[axis]
    return out + b"\0" * (len(out) % 2)


def name_table(style):
    names = {1: FAMILY, 2: style, 4: FAMILY + " " + style, 6: FAMILY.replace(" ", "") + "-" + style}
    records, strings = b"", b""
    for name_id, text in names.items():
        data = text.encode("utf-16-be")
        records += struct.pack(">HHHHHH", 3, 1, 0x409, name_id, len(data), len(strings))
        strings += data
    return struct.pack(">HHH", 0, len(names), 6 + 12 * len(names)) + records + strings


def cmap_table():
    sub = struct.pack(">HHIII", 13, 0, 16 + 12 * len(GROUPS), 0, len(GROUPS))
    sub += b"".join(struct.pack(">III", *g) for g in GROUPS)
    return struct.pack(">HHHHI", 0, 1, 3, 10, 12) + sub


def tables(bold):
    shapes = glyphs(bold)
    glyf, loca = b"", []
    for _, contours in shapes:
        loca.append(len(glyf) // 2)
        glyf += glyph_data(contours)
    loca.append(len(glyf) // 2)
    widest = max(a for a, _ in shapes)
    head = struct.pack(">IIIIHHqqhhhhHHhhh", 0x10000, 0x10000, 0, 0x5F0F3CF5, 0x000B, EM, 0, 0,
                       0, DESCENT, widest, ASCENT, 1 if bold else 0, 8, 2, 0, 0)
    hhea = struct.pack(">IhhhHhhhhhh8xhH", 0x10000, ASCENT, DESCENT, 0, widest, 0, 0, widest, 1, 0, 0,
                       0, len(shapes))
    maxp = struct.pack(">IHHHHHHHHHHHHHH", 0x10000, len(shapes), 8, 2, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0)
    os2 = struct.pack(">HhHHH10hh10s4I4sHHHhhhHH2IhhHHH", 4, 700, 700 if bold else 400, 5, 0,
                      *([0] * 8), 50, 250, 0, b"\0" * 10, 1, 0, 0x08000000, 0, b"TEST", 0x20 if bold else 0x40,
                      0x20, 0xFFFD, ASCENT, DESCENT, 0, ASCENT, -DESCENT, 0x40001, 0, 500, 700, 0, 0x20, 1)
    post = struct.pack(">IIhhIIIII", 0x30000, 0, -100, 50, 0, 0, 0, 0, 0)
    hmtx = b"".join(struct.pack(">Hh", a, 0) for a, _ in shapes)
    return {b"OS/2": os2, b"cmap": cmap_table(), b"glyf": glyf, b"head": head, b"hhea": hhea,
            b"hmtx": hmtx, b"loca": struct.pack(">%dH" % len(loca), *loca), b"maxp": maxp,
            b"name": name_table("Bold" if bold else "Regular"), b"post": post}


def checksum(data):
    data += b"\0" * (-len(data) % 4)
    return sum(struct.unpack(">%dI" % (len(data) // 4), data)) & 0xFFFFFFFF


def font(bold):
    t = sorted(tables(bold).items())
    power = 1 << (len(t).bit_length() - 1)
    out = struct.pack(">IHHHH", 0x10000, len(t), power * 16, power.bit_length() - 1, (len(t) - power) * 16)
    offset = len(out) + 16 * len(t)
    body = b""
    for tag, data in t:
        out += struct.pack(">4sIII", tag, checksum(data), offset + len(body), len(data))
        body += data + b"\0" * (-len(data) % 4)
    return out + body


if __name__ == "__main__":
    for style, bold in (("Regular", False), ("Bold", True)):
        with open(os.path.join(sys.argv[1], "KelvaroTestSong-%s.ttf" % style), "wb") as f:
            f.write(font(bold))
