#!/usr/bin/env python3
"""Regenerates data/fonts/*.inc from the fonts of Debian's packages.

    scripts/make_font_data.py [output directory, default data/fonts]

Sources (install the packages first: scripts/deps.sh fonts):
  console-setup-linux  /usr/share/consolefonts/Uni2-VGA8.psf.gz   the 8 x 8 font
  hershey-fonts-data   /usr/share/hershey-fonts/rowmans.jhf        SansSerif
                       /usr/share/hershey-fonts/rowmant.jhf        Triplex
                       /usr/share/hershey-fonts/futural.jhf        Small

The 8 x 8 font is mapped onto the 256 characters of code page 437, and onto
characters 128 to 255 of code page 850 (below 128 the two are the same),
through the PSF file's Unicode table; the Hershey faces keep characters 32 to
126.
"""

import gzip
import os
import struct
import sys

CONSOLE_FONT = "/usr/share/consolefonts/Uni2-VGA8.psf.gz"
HERSHEY_DIR = "/usr/share/hershey-fonts"
HERSHEY_COPYRIGHT = "/usr/share/doc/hershey-fonts-data/copyright"

# Code page 437 characters 1 to 31 and 127 as the PC shows them: graphic
# symbols, not control codes. Character 0 is blank.
CP437_LOW = ("\u0000☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼")
CP437_DEL = "⌂"

# Code page 437 characters the console font has no glyph for, drawn for this
# project in the same style (and under its licence).
DRAWN_HERE = {
    0x10: (0x80, 0xE0, 0xF8, 0xFE, 0xF8, 0xE0, 0x80, 0x00),  # black right pointer
    0x11: (0x02, 0x0E, 0x3E, 0xFE, 0x3E, 0x0E, 0x02, 0x00),  # black left pointer
    0x9E: (0xF0, 0xD8, 0xD8, 0xF2, 0xC7, 0xC2, 0xC3, 0x00),  # peseta sign
    0xA9: (0x00, 0x00, 0x00, 0xFE, 0xC0, 0xC0, 0x00, 0x00),  # reversed not sign
    0xEC: (0x00, 0x00, 0x6C, 0x92, 0x92, 0x6C, 0x00, 0x00),  # infinity
    0xEF: (0x00, 0x3C, 0x66, 0x66, 0x66, 0x66, 0x00, 0x00),  # intersection
    0xF0: (0x00, 0x7E, 0x00, 0x7E, 0x00, 0x7E, 0x00, 0x00),  # identical to
}

# The same for code page 850.
DRAWN_HERE_850 = {
    0xF2: (0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF),  # double low line
}

STROKED_FACES = [
    # (file, C++ name prefix, face, role)
    ("rowmans.jhf", "kRomanSimplex", "Roman Simplex", "SansSerif"),
    ("rowmant.jhf", "kRomanTriplex", "Roman Triplex", "Triplex"),
    ("futural.jhf", "kFuturaLight", "Futura Light", "Small"),
]


def cp437_to_unicode(code):
    if code < 32:
        return CP437_LOW[code]
    if code == 127:
        return CP437_DEL
    return bytes([code]).decode("cp437")


def read_psf1(path):
    data = gzip.open(path).read()
    if data[:2] != b"\x36\x04":
        sys.exit(f"{path}: not a PSF1 font")
    mode, height = data[2], data[3]
    if height != 8:
        sys.exit(f"{path}: glyphs are {height} rows high, not 8")
    count = 512 if mode & 1 else 256
    glyphs = [data[4 + i * 8: 12 + i * 8] for i in range(count)]
    if not mode & 2:
        sys.exit(f"{path}: no Unicode table")
    table = data[4 + count * 8:]
    by_unicode = {}
    position = 0
    for glyph in range(count):
        in_sequence = False
        while True:
            (value,) = struct.unpack_from("<H", table, position)
            position += 2
            if value == 0xFFFF:
                break
            if value == 0xFFFE:
                in_sequence = True  # combining sequences follow; not needed
            elif not in_sequence:
                by_unicode.setdefault(chr(value), glyph)
    return glyphs, by_unicode


def glyph_rows(code, char, drawn_here, by_unicode, glyphs):
    if code == 0:
        return bytes(8)
    if code in drawn_here:
        return bytes(drawn_here[code])
    if char in by_unicode:
        return glyphs[by_unicode[char]]
    sys.exit(f"{CONSOLE_FONT}: no glyph for U+{ord(char):04X}")


# Where the 8 x 8 glyphs come from, as each file's header says it; the
# sentence goes on with the file's own glyphs drawn for this project.
CONSOLE_FONT_SOURCE = [
    "// Converted by scripts/make_font_data.py from Uni2-VGA8.psf.gz of Debian's",
    "// console-setup-linux package. Licence: public domain (\"All console fonts",
]


def bitmap_table_inc(header, drawn_here, declaration, codes, char_of):
    glyphs, by_unicode = read_psf1(CONSOLE_FONT)
    lines = header + ["", declaration]
    for code in codes:
        char = char_of(code)
        rows = glyph_rows(code, char, drawn_here, by_unicode, glyphs)
        shown = f"U+{ord(char):04X}"
        body = ", ".join(f"0x{b:02X}" for b in rows)
        lines.append(f"    {{{body}}},  // 0x{code:02X} {shown}")
    lines.append("}};")
    return "\n".join(lines) + "\n"


def bitmap_font_inc():
    drawn = ", ".join(f"0x{c:02X}" for c in DRAWN_HERE)
    header = [
        "// The 8 x 8 font: the 256 characters of code page 437, eight rows each,",
        "// top row first, most significant bit leftmost.",
        "//",
        *CONSOLE_FONT_SOURCE,
        "// are public domain by nature\", the package's copyright file). Characters",
        f"// {drawn}, which it lacks, were drawn for this",
        "// project and are under the project's licence.",
    ]
    return bitmap_table_inc(
        header, DRAWN_HERE,
        "constexpr std::array<std::array<std::uint8_t, 8>, 256> kCp437Glyphs8x8 = {{",
        range(256), cp437_to_unicode)


def bitmap_font_850_inc():
    (drawn,) = (f"0x{c:02X}" for c in DRAWN_HERE_850)
    header = [
        "// The 8 x 8 font: characters 128 to 255 of code page 850, eight rows each,",
        "// top row first, most significant bit leftmost. Below 128 the code page is",
        "// code page 437's.",
        "//",
        *CONSOLE_FONT_SOURCE,
        "// are public domain by nature\", the package's copyright file). Character",
        f"// {drawn}, which it lacks, was drawn for this project and is under the",
        "// project's licence.",
    ]
    return bitmap_table_inc(
        header, DRAWN_HERE_850,
        "constexpr std::array<std::array<std::uint8_t, 8>, 128> kCp850HighGlyphs8x8 = {{",
        range(128, 256), lambda code: bytes([code]).decode("cp850"))


def hershey_acknowledgement():
    """The licence paragraph of the Hershey data, as its copyright file has it."""
    text = open(HERSHEY_COPYRIGHT, encoding="utf-8").read()
    start = text.index(" This distribution of the Hershey Fonts")
    end = text.index("\n\n", start)
    return [line.rstrip().replace("\t", "    ") for line in text[start:end].split("\n")]


def read_jhf(path):
    """Glyphs of a Hershey file in order: (left, right, strokes)."""
    glyphs = []
    pending = ""
    for raw in open(path, encoding="ascii"):
        pending += raw.rstrip("\n")
        count = int(pending[5:8])
        if len(pending) < 8 + 2 * count:
            continue  # the record goes on on the next line
        body = pending[8: 8 + 2 * count]
        pending = ""
        left, right = ord(body[0]) - 82, ord(body[1]) - 82
        strokes, stroke = [], []
        for i in range(2, len(body), 2):
            pair = body[i: i + 2]
            if pair == " R":
                strokes.append(stroke)
                stroke = []
            else:
                stroke.append((ord(pair[0]) - 82, ord(pair[1]) - 82))
        strokes.append(stroke)
        glyphs.append((left, right, [s for s in strokes if s]))
    return glyphs


def stroked_font_inc(file_name, prefix, face, role):
    glyphs = read_jhf(os.path.join(HERSHEY_DIR, file_name))[:95]  # 32..126
    capital = glyphs[ord("H") - 32][2]
    cap_top = min(y for stroke in capital for _, y in stroke)
    baseline = max(y for stroke in capital for _, y in stroke)
    descender = max(y for stroke in glyphs[ord("g") - 32][2] for _, y in stroke)
    lines = [
        f"// The stroked font {role}: Hershey's {face}, characters 32 to 126.",
        "//",
        f"// Converted by scripts/make_font_data.py from {file_name} of Debian's",
        "// hershey-fonts-data package, whose licence asks for this:",
        "//",
    ]
    lines += ["//" + line for line in hershey_acknowledgement()]
    lines += [
        "",
        "// Font units; y grows downwards.",
        f"constexpr int {prefix}CapTop = {cap_top};",
        f"constexpr int {prefix}Baseline = {baseline};",
        f"constexpr int {prefix}Descender = {descender};",
        "",
        "// Per character from 32 on: left and right edge, first point, point count.",
        f"constexpr StrokedGlyph {prefix}Glyphs[] = {{",
    ]
    points = []
    for code, (left, right, strokes) in enumerate(glyphs, start=32):
        first = len(points)
        for n, stroke in enumerate(strokes):
            if n:
                points.append(None)
            points.extend(stroke)
        shown = repr(chr(code))
        lines.append(f"    {{{left}, {right}, {first}, {len(points) - first}}},  // {shown}")
    lines += [
        "};",
        "",
        "// Polylines, one after the other; kPenUp separates the strokes of a glyph.",
        f"constexpr StrokePoint {prefix}Points[] = {{",
    ]
    row = []
    for point in points:
        row.append("kPenUp" if point is None else f"{{{point[0]}, {point[1]}}}")
        if len(row) == 8:
            lines.append("    " + ", ".join(row) + ",")
            row = []
    if row:
        lines.append("    " + ", ".join(row) + ",")
    lines.append("};")
    return "\n".join(lines) + "\n"


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "data/fonts"
    os.makedirs(out, exist_ok=True)
    files = {"cp437_8x8.inc": bitmap_font_inc(), "cp850_8x8.inc": bitmap_font_850_inc()}
    for file_name, prefix, face, role in STROKED_FACES:
        name = face.lower().replace(" ", "_") + ".inc"
        files[name] = stroked_font_inc(file_name, prefix, face, role)
    for name, text in files.items():
        with open(os.path.join(out, name), "w", encoding="utf-8") as f:
            f.write(text)
        print(os.path.join(out, name))


if __name__ == "__main__":
    main()
