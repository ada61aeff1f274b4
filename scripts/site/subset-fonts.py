#!/usr/bin/env python3
"""Subsets the game's fonts to the characters it can draw, for the browser edition's download.

    subset-fonts.py OUT_FOLDER FONT... --sources SOURCE...

Every character of every string literal in the SOURCE files (the game's code: its translation
tables, word lists and labels), in upper and lower case, with printable ASCII (digits,
punctuation), is kept; each FONT is written under its own name into OUT_FOLDER, and the kept
characters into OUT_FOLDER/characters.txt. Needs fontTools (Debian's python3-fonttools)."""
import re
import sys
from pathlib import Path

try:
    from fontTools import subset
except ImportError:
    sys.stderr.write("subset-fonts.py: fontTools is missing: install python3-fonttools (scripts/install-web-deps.sh)\n")
    sys.exit(1)

# A C++ string literal (u8 prefixes and escapes included); raw literals are not used for texts.
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def characters_of(sources):
    kept = {chr(code) for code in range(0x20, 0x7F)}
    for source in sources:
        text = Path(source).read_text(encoding="utf-8")
        for literal in LITERAL.findall(text):
            for character in literal:
                if ord(character) >= 0x20:
                    kept.add(character)
    # The labels are shown in capitals, the words in either case.
    for character in list(kept):
        for variant in (character.upper(), character.lower()):
            if len(variant) == 1:
                kept.add(variant)
    return sorted(kept)


def main(argv):
    if len(argv) > 1 and argv[1] in ("-h", "--help"):
        print(__doc__)
        return 0
    if "--sources" not in argv:
        sys.stderr.write("usage: subset-fonts.py OUT_FOLDER FONT... --sources SOURCE...\n")
        return 2
    split = argv.index("--sources")
    head, sources = argv[1:split], argv[split + 1:]
    if len(head) < 2 or not sources:
        sys.stderr.write("usage: subset-fonts.py OUT_FOLDER FONT... --sources SOURCE...\n")
        return 2
    out, fonts = Path(head[0]), head[1:]
    out.mkdir(parents=True, exist_ok=True)
    kept = characters_of(sources)
    options = subset.Options()
    # stb_truetype draws unhinted outlines and shapes nothing: pair kerning is all it reads.
    options.hinting = False
    options.desubroutinize = True
    options.notdef_outline = True
    options.layout_features = ["kern"]
    options.name_IDs = ["*"]
    # Font-forge's timestamp table, which fontTools cannot subset.
    options.drop_tables = options.drop_tables + ["FFTM"]
    for font_path in fonts:
        font = subset.load_font(font_path, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=[ord(c) for c in kept])
        subsetter.subset(font)
        subset.save_font(font, str(out / Path(font_path).name), options)
    (out / "characters.txt").write_text("".join(kept) + "\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
