"""Writes the drawings in art/ as C++ data: python3 art/tools/art_to_cpp.py [--check].

Every SVG drawing becomes its extent, its own size, its shapes with their colour slots, the
polygons of each shape and their points; a drawing in fixed colours also gets its palette.
The 16-colour icon (icon.xpm) becomes its palette indices and transparency mask. The program
builds these files; nothing reads the SVG or XPM at run time.

With --check nothing is written: the tool says which generated file no longer matches the
drawings and exits with status 1.

Only what the drawing tools here write is accepted: paths of straight lines (M, L, Z) with
integer coordinates, each filled by the even-odd rule, with no stroke and no transform."""
import os
import re
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.normpath(os.path.join(HERE, '..'))
ROOT = os.path.normpath(os.path.join(ART, '..'))
SVG = '{http://www.w3.org/2000/svg}'

# Drawings whose colours are left open: their placeholders, in the order of their slots.
SLOTS = {
    'basket.svg': ['@STRONG@', '@TINT1@', '@TINT2@', '@TINT3@', '@FLECK@'],
}

# What goes where: (folder under src/, file name, namespace, drawings, icon image).
OUTPUTS = [
    ('art', 'drawings', 'art',
     ['balloon_red.svg', 'balloon_yellow.svg', 'balloon_lightblue.svg', 'balloon_blue.svg',
      'basket.svg', 'trophy.svg', 'icon.svg'], 'icon.xpm'),
    ('forms', 'glyph_drawings', 'forms', ['check.svg'], None),
]

NOTICE = ('// Generated from the drawings in art/ by art/tools/art_to_cpp.py: change the drawings\n'
          '// there and run the tool again. A test checks that this file still matches them.\n')


class BadDrawing(Exception):
    pass


def camel(file_name):
    stem = os.path.splitext(file_name)[0]
    return ''.join(part[:1].upper() + part[1:] for part in stem.split('_'))


def number(text, what, file_name):
    if not re.fullmatch(r'-?\d+', text or ''):
        raise BadDrawing('%s: %s is not a whole number: %r' % (file_name, what, text))
    return int(text)


def polygons_of(d, file_name):
    """The closed polygons of a path of straight lines."""
    tokens = re.findall(r'[MLZ]|-?\d+(?:\.\d+)?|\S', d)
    polygons, current, i = [], None, 0
    while i < len(tokens):
        t = tokens[i]
        if t in ('M', 'L'):
            x = number(tokens[i + 1] if i + 1 < len(tokens) else None, 'x', file_name)
            y = number(tokens[i + 2] if i + 2 < len(tokens) else None, 'y', file_name)
            if t == 'M':
                if current is not None:
                    raise BadDrawing('%s: a polygon is not closed with Z' % file_name)
                current = []
            elif current is None:
                raise BadDrawing('%s: a line does not start with M' % file_name)
            current.append((x, y))
            i += 3
        elif t == 'Z':
            if current is None or len(current) < 3:
                raise BadDrawing('%s: a polygon needs three points' % file_name)
            polygons.append(current)
            current = None
            i += 1
        else:
            raise BadDrawing('%s: only M, L and Z are drawn, not %r' % (file_name, t))
    if current is not None:
        raise BadDrawing('%s: a polygon is not closed with Z' % file_name)
    return polygons


def read_svg(file_name):
    root = ET.parse(os.path.join(ART, file_name)).getroot()
    if root.tag != SVG + 'svg':
        raise BadDrawing('%s: not an SVG drawing' % file_name)
    view = (root.get('viewBox') or '').split()
    if len(view) != 4 or view[:2] != ['0', '0']:
        raise BadDrawing('%s: the viewBox must start at 0 0' % file_name)
    extent = (number(view[2], 'width', file_name), number(view[3], 'height', file_name))
    size = (number(root.get('width'), 'width', file_name),
            number(root.get('height'), 'height', file_name))
    if min(extent + size) <= 0:
        raise BadDrawing('%s: an empty picture' % file_name)
    slots = SLOTS.get(file_name)
    colours = [] if slots is None else list(slots)
    shapes = []
    for element in root:
        if element.tag != SVG + 'path':
            raise BadDrawing('%s: only paths are drawn, not %s' % (file_name, element.tag))
        extra = set(element.keys()) - {'fill', 'fill-rule', 'd'}
        if extra or element.get('fill-rule') != 'evenodd':
            raise BadDrawing('%s: a path must be filled even-odd and nothing else' % file_name)
        fill = element.get('fill')
        if slots is None:
            if not re.fullmatch(r'#[0-9A-Fa-f]{6}', fill or ''):
                raise BadDrawing('%s: %r is not a colour' % (file_name, fill))
            fill = fill.upper()
            if fill not in colours:
                colours.append(fill)
        elif fill not in slots:
            raise BadDrawing('%s: %r is not one of the colour slots %s' % (file_name, fill, slots))
        polygons = polygons_of(element.get('d', ''), file_name)
        if not polygons:
            raise BadDrawing('%s: a path with no polygon' % file_name)
        shapes.append((colours.index(fill), polygons))
    for _, polygons in shapes:
        for polygon in polygons:
            for x, y in polygon:
                if not (-32768 <= x <= 32767 and -32768 <= y <= 32767):
                    raise BadDrawing('%s: the point %d %d is too far out' % (file_name, x, y))
    if len(colours) > 255 or any(len(p) > 255 for _, p in shapes):
        raise BadDrawing('%s: too many colours or polygons in one shape' % file_name)
    return extent, size, shapes, (None if slots else colours)


def read_xpm(file_name):
    with open(os.path.join(ART, file_name)) as f:
        lines = re.findall(r'"([^"]*)"', f.read())
    width, height, count, per_pixel = (int(v) for v in lines[0].split())
    if (width, height, per_pixel) != (32, 32, 1):
        raise BadDrawing('%s: the icon must be 32 x 32, one character a pixel' % file_name)
    palette, clear = {}, None
    for line in lines[1:1 + count]:
        key, kind, value = line[0], *line[2:].split()
        if kind != 'c':
            raise BadDrawing('%s: only colour entries are read' % file_name)
        if value == 'None':
            clear = key
        else:
            palette[key] = value.upper()
    if len(palette) != 16:
        raise BadDrawing('%s: the icon needs 16 colours, not %d' % (file_name, len(palette)))
    rows = lines[1 + count:]
    if len(rows) != height or any(len(r) != width for r in rows):
        raise BadDrawing('%s: the rows do not make 32 x 32 pixels' % file_name)
    keys = list(palette)
    indices, mask = [], []
    for row in rows:
        for key in row:
            if key != clear and key not in palette:
                raise BadDrawing('%s: %r is not in the palette' % (file_name, key))
            indices.append(0 if key == clear else keys.index(key))
            mask.append(key == clear)
    return list(palette.values()), indices, mask


def colour(hex_colour):
    return '{0x%s, 0x%s, 0x%s}' % (hex_colour[1:3], hex_colour[3:5], hex_colour[5:7])


def rows(items, per_line):
    return ['    ' + ', '.join(items[i:i + per_line]) + ','
            for i in range(0, len(items), per_line)]


def drawing_source(file_name):
    name = camel(file_name)
    extent, size, shapes, colours = read_svg(file_name)
    points, sizes, shape_list = [], [], []
    for slot, polygons in shapes:
        shape_list.append('{%d, %d}' % (slot, len(polygons)))
        for polygon in polygons:
            sizes.append(str(len(polygon)))
            points += ['{%d, %d}' % p for p in polygon]
    body = ['// art/%s' % file_name,
            'constexpr forms::TPictureShape k%sShapes[] = {' % name] + rows(shape_list, 10) + ['};']
    body += ['constexpr std::uint16_t k%sPolygonSizes[] = {' % name] + rows(sizes, 16) + ['};']
    body += ['constexpr forms::TPicturePoint k%sPoints[] = {' % name] + rows(points, 8) + ['};']
    public = ['const forms::TDrawing k%sDrawing{{%d, %d}, {%d, %d}, k%sShapes, k%sPolygonSizes, k%sPoints};'
              % ((name,) + extent + size + (name, name, name))]
    declared = ['extern const forms::TDrawing k%sDrawing;' % name]
    if colours is None:
        declared[:0] = ['// art/%s, in colour slots: %s' % (
            file_name, ', '.join(s.strip('@').lower() for s in SLOTS[file_name]))]
    else:
        declared[:0] = ['// art/%s' % file_name]
        declared.append('extern const std::array<forms::TColor, %d> k%sColours;' % (len(colours), name))
        public.append('const std::array<forms::TColor, %d> k%sColours{{%s}};'
                      % (len(colours), name, ', '.join(colour(c) for c in colours)))
    return body, public, declared


def icon_source(file_name):
    palette, indices, mask = read_xpm(file_name)
    pixels = ['0x%02X' % (indices[i] << 4 | indices[i + 1]) for i in range(0, len(indices), 2)]
    bits = []
    for i in range(0, len(mask), 8):
        byte = 0
        for b in mask[i:i + 8]:
            byte = byte << 1 | int(b)
        bits.append('0x%02X' % byte)
    public = ['// art/%s: palette indices, two pixels a byte, then the see-through mask' % file_name,
              'const std::array<std::uint8_t, %d> kIconPixels{' % len(pixels)] + rows(pixels, 16) + ['};']
    public += ['const std::array<std::uint8_t, %d> kIconMask{' % len(bits)] + rows(bits, 4) + ['};']
    public += ['const std::array<forms::TColor, 16> kIconPalette{{'] + rows([colour(c) for c in palette], 4) + ['}};']
    declared = ['// art/%s' % file_name,
                'extern const std::array<std::uint8_t, %d> kIconPixels;' % len(pixels),
                'extern const std::array<std::uint8_t, %d> kIconMask;' % len(bits),
                'extern const std::array<forms::TColor, 16> kIconPalette;']
    return public, declared


def sources(folder, stem, namespace, drawings, icon):
    bodies, publics, declarations = [], [], []
    for file_name in drawings:
        body, public, declared = drawing_source(file_name)
        bodies += body + ['']
        publics += public
        declarations += declared + ['']
    if icon:
        public, declared = icon_source(icon)
        publics += [''] + public
        declarations += declared + ['']
    header = [NOTICE + '#pragma once', '', '#include <array>', '#include <cstdint>', '',
              '#include "forms/picture.h"', '', 'namespace %s {' % namespace, '']
    header += declarations + ['}  // namespace %s' % namespace]
    source = [NOTICE + '#include "%s/%s.h"' % (folder, stem), '', '// clang-format off',
              'namespace %s {' % namespace, '', 'namespace {', ''] + bodies
    source += ['}  // namespace', ''] + publics + ['', '}  // namespace %s' % namespace,
                                                  '// clang-format on']
    return {os.path.join('src', folder, stem + '.h'): '\n'.join(header) + '\n',
            os.path.join('src', folder, stem + '.cpp'): '\n'.join(source) + '\n'}


def main(argv):
    check = argv[1:] == ['--check']
    if argv[1:] and not check:
        print(__doc__.splitlines()[0], file=sys.stderr)
        return 2
    try:
        files = {}
        for output in OUTPUTS:
            files.update(sources(*output))
    except (BadDrawing, OSError, ET.ParseError) as e:
        print('art_to_cpp: %s' % e, file=sys.stderr)
        return 1
    stale = []
    for path, text in sorted(files.items()):
        full = os.path.join(ROOT, path)
        if check:
            try:
                with open(full, newline='') as f:
                    if f.read() == text:
                        continue
            except OSError:
                pass
            stale.append(path)
        else:
            with open(full, 'w', newline='\n') as f:
                f.write(text)
    for path in stale:
        print('art_to_cpp: %s does not match the drawings in art/; run art/tools/art_to_cpp.py'
              % path, file=sys.stderr)
    return 1 if stale else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
