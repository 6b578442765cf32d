#!/usr/bin/env python3
"""Writes the 32 x 32 PNG icons of the deliverables: a Bayer mosaic, RGB bands and a grey ramp for the
area-scan ones, scan lines in RGB or grey for the line-scan ones."""
import struct
import sys
import zlib

SIZE = 32


def bayer(x, y):
    cell = ((y // 4) % 2, (x // 4) % 2)
    return {(0, 0): (200, 40, 40), (0, 1): (40, 170, 60), (1, 0): (40, 170, 60), (1, 1): (40, 70, 200)}[cell]


def rgb(x, y):
    shade = 140 + (y * 115) // (SIZE - 1)
    band = x * 3 // SIZE
    return tuple(shade if c == band else 30 for c in range(3))


def grey(x, y):
    level = 20 + ((x + y) * 215) // (2 * (SIZE - 1))
    return (level, level, level)


def rgb_lines(x, y):
    if y % 4 != 1:
        return (30, 30, 30)
    return tuple(220 if c == (y // 4) % 3 else 40 for c in range(3))


def grey_lines(x, y):
    if y % 4 != 1:
        return (30, 30, 30)
    level = 60 + (x * 190) // (SIZE - 1)
    return (level, level, level)


def frame(pixel):
    def at(x, y):
        if x in (0, SIZE - 1) or y in (0, SIZE - 1):
            return (20, 20, 20)
        return pixel(x, y)
    return at


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(pixel):
    rows = b"".join(b"\x00" + b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))
    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


PATTERNS = {"Velmora": bayer, "Tresquin": rgb, "Durnast": grey, "Ombrelt": rgb_lines, "Kivvel": grey_lines}

if __name__ == "__main__":
    name, out = sys.argv[1], sys.argv[2]
    with open(out, "wb") as f:
        f.write(png(frame(PATTERNS[name])))
