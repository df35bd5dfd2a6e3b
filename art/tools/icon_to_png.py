"""Writes the web page's icons from the game's own icon: python3 art/tools/icon_to_png.py OUTDIR
icon-32.png (the favicon), icon-192.png and icon-512.png, filled from the icon's drawing pixel
for pixel as the layer fills it, and icon-maskable-512.png, the same drawing within the middle
80 % (the part every mask keeps) on the window's colour."""

import os
import sys

import art_to_cpp
from icon_to_ico import filled, png_image

# The game window's colour, under the maskable icon.
BACKGROUND = (0xF0, 0xF0, 0xF0)
SIDES = (32, 192, 512)
MASKABLE_SIDE = 512


def maskable(extent, shapes, colours):
    inner = MASKABLE_SIDE * 8 // 10
    margin = (MASKABLE_SIDE - inner) // 2
    drawing = filled(extent, shapes, colours, inner)
    rows = []
    for y in range(MASKABLE_SIDE):
        row = [BACKGROUND] * MASKABLE_SIDE
        if margin <= y < margin + inner:
            for x, pixel in enumerate(drawing[y - margin]):
                if pixel:
                    row[margin + x] = pixel
        rows.append(row)
    return rows


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__.splitlines()[0] + '\n')
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    try:
        extent, _, shapes, colours = art_to_cpp.read_svg('icon.svg')
    except art_to_cpp.BadDrawing as error:
        sys.stderr.write('icon_to_png: %s\n' % error)
        return 1
    images = {'icon-%d.png' % side: filled(extent, shapes, colours, side) for side in SIDES}
    images['icon-maskable-%d.png' % MASKABLE_SIDE] = maskable(extent, shapes, colours)
    for name, pixels in images.items():
        with open(os.path.join(out, name), 'wb') as f:
            f.write(png_image(pixels))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
