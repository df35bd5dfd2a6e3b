"""Writes the Windows icon file from the game's own icon: python3 art/tools/icon_to_ico.py OUT.ico

The same sources, read the same way, as the icon the program holds (art_to_cpp.py): the 32 x 32
16-colour image (icon.xpm) goes in as it is, a 4-bit image with its transparency mask; the
16, 48 and 256 pixel images are filled from the icon's drawing (icon.svg) as the component
layer fills a picture: each pixel takes the colour of the last shape covering its centre by the
even-odd rule, hard edges, see-through where no shape lies. The 256 one is stored as PNG, as
Windows keeps its large icons. Needs only Python."""
import struct
import sys
import zlib

import art_to_cpp

DRAWN_SIDES = (16, 48, 256)


def f32(value):
    """`value` rounded to single precision, as the layer reckons its points and crossings."""
    return struct.unpack('f', struct.pack('f', value))[0]


def filled(extent, shapes, colours, side):
    """Rows of (r, g, b) or None, `side` pixels square, top row first: the same pixels as the
    layer's own filling (forms::headless::PixelsOf of the mapped picture), down to its
    single-precision arithmetic."""
    sx, sy = f32(side / extent[0]), f32(side / extent[1])
    pixels = [[None] * side for _ in range(side)]
    for slot, polygons in shapes:
        rgb = tuple(int(colours[slot][i:i + 2], 16) for i in (1, 3, 5))
        edges = []
        for polygon in polygons:
            points = [(f32(x * sx), f32(y * sy)) for x, y in polygon]
            edges += zip(points, points[1:] + points[:1])
        for row in range(side):
            y = row + 0.5
            # An edge counts from its upper end down to just above its lower one.
            xs = sorted(f32(a[0] + f32(f32(f32(y - a[1]) * f32(b[0] - a[0])) / f32(b[1] - a[1])))
                        for a, b in edges if (a[1] <= y) != (b[1] <= y))
            for left, right in zip(xs[0::2], xs[1::2]):
                for x in range(max(0, int(left - 0.5)), side):
                    centre = x + 0.5
                    if centre < left:
                        continue
                    if centre >= right:
                        break
                    pixels[row][x] = rgb
    return pixels


def mask_rows(clear_rows):
    """The AND mask, bottom row first, each row padded to whole 32-bit words."""
    out = b''
    for row in reversed(clear_rows):
        bits = bytearray((len(row) + 31) // 32 * 4)
        for x, clear in enumerate(row):
            if clear:
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bytes(bits)
    return out


def bitmap_header(side, bits, colours=0):
    # The height counts the colours and the mask together.
    return struct.pack('<IiiHHIIiiII', 40, side, 2 * side, 1, bits, 0, 0, 0, 0, colours, 0)


def sixteen_colour_image():
    palette, indices, clear = art_to_cpp.read_xpm('icon.xpm')
    data = bitmap_header(32, 4, 16)
    for hex_colour in palette:
        r, g, b = (int(hex_colour[i:i + 2], 16) for i in (1, 3, 5))
        data += bytes((b, g, r, 0))
    for row in reversed(range(32)):
        line = indices[row * 32:(row + 1) * 32]
        data += bytes((line[x] << 4) | line[x + 1] for x in range(0, 32, 2))
    data += mask_rows([clear[row * 32:(row + 1) * 32] for row in range(32)])
    return data


def rgba_image(pixels):
    side = len(pixels)
    data = bitmap_header(side, 32)
    for row in reversed(pixels):
        data += b''.join(bytes((p[2], p[1], p[0], 255)) if p else bytes(4) for p in row)
    return data + mask_rows([[p is None for p in row] for row in pixels])


def png_image(pixels):
    side = len(pixels)
    raw = b''.join(b'\0' + b''.join(bytes((*p, 255)) if p else bytes(4) for p in row)
                   for row in pixels)

    def chunk(kind, body):
        return (struct.pack('>I', len(body)) + kind + body +
                struct.pack('>I', zlib.crc32(kind + body) & 0xFFFFFFFF))
    return (b'\x89PNG\r\n\x1a\n' +
            chunk(b'IHDR', struct.pack('>IIBBBBB', side, side, 8, 6, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def icon_file():
    extent, _, shapes, colours = art_to_cpp.read_svg('icon.svg')
    images = []  # (side, colours in the palette, bits per pixel, data)
    for side in DRAWN_SIDES:
        pixels = filled(extent, shapes, colours, side)
        images.append((side, 0, 32, png_image(pixels) if side == 256 else rgba_image(pixels)))
    images.append((32, 16, 4, sixteen_colour_image()))
    images.sort()
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for side, palette, bits, data in images:
        out += struct.pack('<BBBBHHII', side % 256, side % 256, palette, 0, 1, bits, len(data),
                           offset)
        offset += len(data)
    return out + b''.join(data for *_, data in images)


def main(argv):
    if len(argv) != 2:
        sys.stderr.write(__doc__.splitlines()[0] + '\n')
        return 2
    try:
        data = icon_file()
    except art_to_cpp.BadDrawing as error:
        sys.stderr.write('icon_to_ico: %s\n' % error)
        return 1
    with open(argv[1], 'wb') as f:
        f.write(data)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
