"""Makes the page's fonts: python3 subset_fonts.py OUTDIR SOURCE...
Liberation Sans regular and bold (Arial's metrics, in which the layout is measured), each cut
down to the characters of the string literals in SOURCE (the game's texts), printable ASCII
and what the page itself writes, as WOFF2, with fonttools' pyftsubset and woff2_compress."""

import os
import re
import subprocess
import sys
import tempfile

FONTS = {
    'liberation-sans-regular': '/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf',
    'liberation-sans-bold': '/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf',
}
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def characters(sources):
    text = ''.join(chr(c) for c in range(0x20, 0x7F))
    for source in sources:
        with open(source, encoding='utf-8') as f:
            for literal in LITERAL.findall(f.read()):
                text += literal.encode('utf-8').decode('unicode_escape').encode(
                    'latin-1').decode('utf-8')
    return ''.join(sorted(set(text)))


def main(argv):
    if len(argv) < 3:
        sys.stderr.write(__doc__.splitlines()[0] + '\n')
        return 2
    out, sources = argv[1], argv[2:]
    os.makedirs(out, exist_ok=True)
    with tempfile.TemporaryDirectory() as work:
        text_file = os.path.join(work, 'text.txt')
        with open(text_file, 'w', encoding='utf-8') as f:
            f.write(characters(sources))
        for name, font in FONTS.items():
            ttf = os.path.join(work, name + '.ttf')
            subprocess.run(['pyftsubset', font, '--text-file=' + text_file, '--no-hinting',
                            '--output-file=' + ttf], check=True)
            subprocess.run(['woff2_compress', ttf], check=True, stdout=subprocess.DEVNULL)
            os.replace(os.path.join(work, name + '.woff2'), os.path.join(out, name + '.woff2'))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
