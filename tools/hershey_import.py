#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Converts glyphs of the Hershey fonts (Debian package hershey-fonts-data) into the
stroke source format of tools/font_builder, for a person to build a font on.

Usage: hershey_import.py [--depth N] FONT.jhf [CODE=CHAR ...] > OUT.txt
  Without CODE=CHAR pairs every glyph of the file is written under its ASCII code
  (the files hold ASCII 32..127 in order). A pair such as 0xE7=k writes the glyph that
  the file keeps at ASCII "k" under the code 0xE7 (the Greek files keep their letters at
  Latin positions).

Coordinates become font units with x from the glyph's left side and y up from the
Hershey baseline (9 units below the centre line of the capitals), so capitals stand 21
units tall and descenders reach 7 units down. --depth N scales everything below the
baseline by N/7 (rounded), so that descenders reach N units down.
"""
import sys
import unicodedata

BASELINE = 9  # Hershey y (down) of the baseline


def load(path, depth=7):
    """Reads a .jhf file: a list of (advance, strokes) in file order."""
    glyphs = []
    with open(path, encoding='ascii') as f:
        lines = [line.rstrip('\n') for line in f if line.strip()]
    for line in lines:
        count = int(line[5:8])
        data = line[8:]
        left, right = ord(data[0]) - 82, ord(data[1]) - 82
        strokes, current = [], []
        for i in range(1, count):
            a, b = data[2 * i], data[2 * i + 1]
            if a == ' ' and b == 'R':
                if current:
                    strokes.append(current)
                current = []
            else:
                y = BASELINE - (ord(b) - 82)
                if y < 0:
                    y = -int(-y * depth / 7 + 0.5)
                current.append((ord(a) - 82 - left, y))
        if current:
            strokes.append(current)
        glyphs.append((right - left, strokes))
    return glyphs


def name_of(code, char):
    try:
        return unicodedata.name(char)
    except ValueError:
        return 'CODE %02X' % code


def write(code, char, glyph, source):
    advance, strokes = glyph
    print('glyph 0x%02X %s (%s "%s")' % (code, name_of(code, chr(code)) if code < 128 else char, source, char))
    print('advance %d' % advance)
    for stroke in strokes:
        print('stroke ' + ' '.join('%d,%d' % p for p in stroke))


def main():
    args = sys.argv[1:]
    depth = 7
    if len(args) >= 2 and args[0] == '--depth':
        depth = int(args[1])
        args = args[2:]
    if not args:
        sys.exit(__doc__)
    path = args[0]
    source = path.rsplit('/', 1)[-1]
    glyphs = load(path, depth)
    print('# Converted by tools/hershey_import.py%s from %s (hershey-fonts-data).'
          % (' --depth %d' % depth if depth != 7 else '', source))
    print('# The Hershey Fonts were originally created by Dr. A. V. Hershey while working at the')
    print('# U. S. National Bureau of Standards. The format of the font data they come in was')
    print('# originally created by James Hurt, Cognition, Inc. (see data/fonts/README.md).')
    pairs = args[1:]
    if not pairs:
        for i, glyph in enumerate(glyphs):
            code = 32 + i
            if code < 127:
                write(code, chr(code), glyph, source)
        return
    for pair in pairs:
        code_text, char = pair.split('=', 1)
        code = int(code_text, 16)
        write(code, char, glyphs[ord(char) - 32], source)


if __name__ == '__main__':
    main()
