#!/usr/bin/env python3
"""Write the licence file shipped with the renamed fonts.

The text comes from the licence record (name ID 13) of the source font: it
holds the complete terms, those of the Arev glyphs included.

usage: write_font_licence.py SOURCE.ttf OUTPUT
"""

import os
import sys

from fontTools.ttLib import TTFont

PREFACE = """\
Fonts shipped with Sonvela
==========================

VNAVANB.ttf (family ".VnAvant", Bold) and vknt.fon (family "VK Sans Serif")
are renamed copies of DejaVu Sans Bold and DejaVu Sans
(https://dejavu-fonts.github.io/). Only their names were changed; as the
licence below asks, the new names contain none of the reserved words.

"""


def main(argv):
    if len(argv) != 3:
        sys.exit(__doc__)
    source, output = argv[1:]
    licence = TTFont(source)["name"].getDebugName(13)
    if not licence or "Permission is hereby granted" not in licence:
        sys.exit(f"{source} carries no licence text")
    temporary = output + ".part"
    with open(temporary, "w", encoding="utf-8", newline="\n") as out:
        out.write(PREFACE + licence.strip() + "\n")
    os.replace(temporary, output)


if __name__ == "__main__":
    main(sys.argv)
