#!/usr/bin/python3
"""Renders data/desktop/pastorion.svg into the PNG icons and the window icon.

    scripts/make_icons.py

Needs Debian's librsvg2-bin (rsvg-convert) and python3-pil. Writes
data/desktop/icons/NxN/pastorion.png in the usual hicolor sizes, and
data/desktop/window_icon.inc: the 64 x 64 icon as 0xAARRGGBB pixels, which
the desktop host gives its window.
"""

import io
import os
import subprocess

from PIL import Image

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
DESKTOP = os.path.join(ROOT, "data", "desktop")
SVG = os.path.join(DESKTOP, "pastorion.svg")
SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
WINDOW_ICON_SIZE = 64


def render(size):
    return subprocess.run(
        ["rsvg-convert", "--width", str(size), "--height", str(size), SVG],
        check=True, capture_output=True).stdout


def write_window_icon(png):
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    pixels = [(a << 24) | (r << 16) | (g << 8) | b for r, g, b, a in image.getdata()]
    rows = []
    for y in range(image.height):
        row = pixels[y * image.width:(y + 1) * image.width]
        for x in range(0, len(row), 6):
            rows.append("    " + " ".join("0x%08X," % p for p in row[x:x + 6]))
    with open(os.path.join(DESKTOP, "window_icon.inc"), "w") as out:
        out.write("// The window's icon: data/desktop/pastorion.svg at %d x %d, as\n"
                  "// 0xAARRGGBB pixels row by row from the top. Made by\n"
                  "// scripts/make_icons.py; do not edit by hand.\n\n"
                  % (image.width, image.height))
        out.write("constexpr int kWindowIconSize = %d;\n" % image.width)
        out.write("constexpr std::uint32_t kWindowIcon[] = {\n")
        out.write("\n".join(rows) + "\n};\n")


def main():
    for size in SIZES:
        png = render(size)
        folder = os.path.join(DESKTOP, "icons", "%dx%d" % (size, size))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "pastorion.png"), "wb") as out:
            out.write(png)
        if size == WINDOW_ICON_SIZE:
            write_window_icon(png)


if __name__ == "__main__":
    main()
