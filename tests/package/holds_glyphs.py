"""Whether each program holds the glyph table that the build compiles in.

    holds_glyphs.py GLYPH_TABLE.cpp PROGRAM...

GLYPH_TABLE.cpp is the table as the build generated it. For each program a
line "PROGRAM yes" or "PROGRAM no": yes when its bytes hold the half-width
letters A to Z or a run of 256 bytes from the middle of the full-width
glyphs, as the table has them; a program linked with the table holds both,
stripped or not, on Linux and on Windows alike.
"""
import re
import sys


def table_bytes(text, name):
    found = re.search(name + r"\[[^\]]*\] = \{(.*?)\};", text, re.S)
    if not found:
        sys.exit("no table %s in the glyph table" % name)
    return bytes(int(b, 16) for b in re.findall(r"0x([0-9A-Fa-f]{2})", found.group(1)))


text = open(sys.argv[1]).read()
half = table_bytes(text, "glyph_half_bitmaps")
full = table_bytes(text, "glyph_full_bitmaps")
middle = len(full) // 2
samples = [half[0x41 * 16:0x5B * 16], full[middle:middle + 256]]
for program in sys.argv[2:]:
    with open(program, "rb") as f:
        data = f.read()
    print(program, "yes" if any(sample in data for sample in samples) else "no")
