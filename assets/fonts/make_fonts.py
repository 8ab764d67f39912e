#!/usr/bin/env python3
"""Build a renamed copy of a DejaVu font.

The DejaVu licence lets modified copies be shipped only under names free of
the words "Bitstream", "Vera", "Arev" and "Tavmjong Bah", with the copyright
and permission notices kept. So every naming record is rewritten, the
copyright (0) and licence (13, 14) records stay as they are, and any other
record that still carries one of those words is dropped.

usage: make_fonts.py SOURCE.ttf OUTPUT FAMILY STYLE POSTSCRIPT_NAME
"""

import os
import sys

from fontTools.ttLib import TTFont

FORBIDDEN = ("bitstream", "vera", "arev", "tavmjong")
KEPT_NOTICES = {0, 13, 14}  # copyright, licence text, licence URL
# Typographic family/style (16, 17) and other alternative names are dropped,
# so the font has one family name.
DROPPED_NAMES = {16, 17, 18, 20, 21, 22, 25}


def rename(font, family, style, postscript):
    name_table = font["name"]
    version = name_table.getDebugName(5) or "Version 1.0"
    full = family if style == "Regular" else f"{family} {style}"
    wanted = {
        1: family,
        2: style,
        3: f"Sonvela: {full}: {version}",
        4: full,
        6: postscript,
    }
    for name_id in DROPPED_NAMES:
        name_table.removeNames(nameID=name_id)
    for record in name_table.names:
        if record.nameID in wanted:
            record.string = wanted[record.nameID]
    for record in list(name_table.names):
        text = record.toUnicode().lower()
        if record.nameID not in KEPT_NOTICES and any(w in text for w in FORBIDDEN):
            name_table.names.remove(record)


def check(font, family):
    for record in font["name"].names:
        text = record.toUnicode().lower()
        if record.nameID not in KEPT_NOTICES and any(w in text for w in FORBIDDEN):
            sys.exit(f"name record {record.nameID} still holds a reserved name: {text!r}")
    if font["name"].getDebugName(1) != family:
        sys.exit(f"family name is {font['name'].getDebugName(1)!r}, expected {family!r}")
    cmap = font.getBestCmap()
    # A few Vietnamese letters the lyrics need: ệ ư đ Ơ ỹ ắ.
    missing = [hex(c) for c in (0x1EC7, 0x01B0, 0x0111, 0x01A0, 0x1EF9, 0x1EAF) if c not in cmap]
    if missing:
        sys.exit(f"font lacks Vietnamese letters {missing}")


def main(argv):
    if len(argv) != 6:
        sys.exit(__doc__)
    source, output, family, style, postscript = argv[1:]
    font = TTFont(source, recalcTimestamp=False)
    rename(font, family, style, postscript)
    check(font, family)
    temporary = output + ".part"
    font.save(temporary)
    os.replace(temporary, output)


if __name__ == "__main__":
    main(sys.argv)
