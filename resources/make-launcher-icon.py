#!/usr/bin/env python3
"""Draws the launcher's icon group "ICONO" and writes it as launcher.ico.

The picture: a silver disc with a green start button on its lower right, the
launcher's two ideas (a medium, and starting things from it). Nine images: 16 x 16
at 4 and at 8 bits per pixel, then 128, 96, 72, 64, 48, 32 and 16 px at 32 bits
per pixel. The 32-bit images are stored as PNG, as Windows reads them since Vista:
a fifth of their size as bitmaps, and the launcher is read from slow media. Python 3
standard library only; the generated file is kept in the repository, so builds
never need this script.

    python3 resources/make-launcher-icon.py [OUTPUT]
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SUPERSAMPLE = 4


def lerp(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def disc(u, v, small):
    """Colour of the disc at (u, v) in unit coordinates, or None outside it."""
    cx, cy, radius = (0.47, 0.47, 0.47) if small else (0.44, 0.44, 0.42)
    dx, dy = u - cx, v - cy
    d = math.hypot(dx, dy) / radius
    if d > 1.0 or d < 0.16:
        return None
    if small:  # a few pixels: a plain disc with a dark rim reads best
        return (96, 104, 116) if d > 0.86 else lerp((240, 242, 248), (176, 184, 198), d)
    if d > 0.94 or (0.16 <= d < 0.22):  # rims: outer edge and the hole's ring
        return (120, 128, 140)
    if d < 0.34:  # the clear hub
        return (214, 220, 228)
    # Silver with a soft rainbow sheen that turns with the angle.
    angle = math.atan2(dy, dx)
    base = lerp((236, 240, 246), (168, 176, 190), (d - 0.34) / 0.6)
    sheen = (
        128 + 127 * math.cos(2 * angle),
        128 + 127 * math.cos(2 * angle + 2.1),
        128 + 127 * math.cos(2 * angle + 4.2),
    )
    return lerp(base, sheen, 0.22 * max(0.0, math.sin(2 * angle + 0.6)))


def button(u, v, small):
    """Colour of the green start button at (u, v), or None outside it."""
    left, top, size, corner = (0.44, 0.44, 0.56, 0.08) if small else (0.50, 0.50, 0.48, 0.12)
    x, y = u - left, v - top
    if not (0 <= x <= size and 0 <= y <= size):
        return None
    # Rounded corners.
    cx = min(max(x, corner), size - corner)
    cy = min(max(y, corner), size - corner)
    if math.hypot(x - cx, y - cy) > corner:
        return None
    edge = min(x, y, size - x, size - y)
    if edge < (0.0625 if small else 0.025):
        return (20, 100, 30)
    # A white triangle pointing right: the start.
    tx, ty = x / size, y / size
    tip, first = (0.86, 0.22) if small else (0.74, 0.34)
    if first <= tx <= tip and abs(ty - 0.5) <= (tip - tx) * 0.62:
        return (255, 255, 255)
    return lerp((120, 220, 110), (30, 150, 45), y / size)


def render(size):
    """RGBA rows, top row first, each pixel a 4-tuple of 0..255."""
    small = size <= 16
    rows = []
    n = SUPERSAMPLE
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0]
            hits = 0
            for sy in range(n):
                for sx in range(n):
                    u = (px + (sx + 0.5) / n) / size
                    v = (py + (sy + 0.5) / n) / size
                    colour = button(u, v, small) or disc(u, v, small)
                    if colour:
                        hits += 1
                        for i in range(3):
                            acc[i] += colour[i]
            if hits:
                row.append(tuple(round(c / hits) for c in acc) + (round(255 * hits / (n * n)),))
            else:
                row.append((0, 0, 0, 0))
        rows.append(row)
    return rows


VGA16 = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
    (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
    (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]


def palette256():
    cube = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
    greys = [(round(i * 255 / 41),) * 3 for i in range(1, 41)]
    return cube + greys


def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], colour)))


def mask_rows(rows):
    """The AND mask: 1 where the pixel is transparent, rows padded to 32 bits."""
    out = b""
    size = len(rows)
    stride = ((size + 31) // 32) * 4
    for row in reversed(rows):
        bits = bytearray(stride)
        for x, (_, _, _, a) in enumerate(row):
            if a < 128:
                bits[x // 8] |= 0x80 >> (x % 8)
        out += bytes(bits)
    return out


def bitmap_header(size, bits, colours):
    return struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, bits, 0, 0, 0, 0, colours, 0)


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    return a if pa <= pb and pa <= pc else (b if pb <= pc else c)


def filtered_rows(rows):
    """Each row with the PNG filter that leaves the smallest residues, the usual
    choice of encoders: smooth pictures then compress to a fraction."""
    previous = bytes(4 * len(rows))
    out = b""
    for row in rows:
        line = bytes(c for pixel in row for c in pixel)
        left = lambda i: line[i - 4] if i >= 4 else 0
        up_left = lambda i: previous[i - 4] if i >= 4 else 0
        candidates = [
            (0, line),
            (1, bytes((line[i] - left(i)) & 255 for i in range(len(line)))),
            (2, bytes((line[i] - previous[i]) & 255 for i in range(len(line)))),
            (3, bytes((line[i] - (left(i) + previous[i]) // 2) & 255 for i in range(len(line)))),
            (4, bytes((line[i] - paeth(left(i), previous[i], up_left(i))) & 255
                      for i in range(len(line)))),
        ]
        kind, data = min(candidates, key=lambda c: sum(min(b, 256 - b) for b in c[1]))
        out += bytes((kind,)) + data
        previous = line
    return out


def image_png(rows):
    size = len(rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(filtered_rows(rows), 9)) + png_chunk(b"IEND", b""))


def image_indexed(rows, bits, palette):
    size = len(rows)
    table = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    stride = ((size * bits + 31) // 32) * 4
    data = b""
    for row in reversed(rows):
        line = bytearray(stride)
        for x, (r, g, b, a) in enumerate(row):
            index = nearest(palette, (r, g, b)) if a >= 128 else 0
            if bits == 4:
                line[x // 2] |= index << (4 if x % 2 == 0 else 0)
            else:
                line[x] = index
        data += bytes(line)
    return bitmap_header(size, bits, len(palette)) + table + data + mask_rows(rows)


def main():
    output = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("launcher.ico")
    small = render(16)
    images = [
        (16, 4, image_indexed(small, 4, VGA16)),
        (16, 8, image_indexed(small, 8, palette256())),
    ] + [(s, 32, image_png(render(s))) for s in (128, 96, 72, 64, 48, 32, 16)]
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for size, bits, data in images:
        colours = 16 if bits == 4 else 0
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits,
                               len(data), offset)
        offset += len(data)
    output.write_bytes(header + entries + b"".join(data for _, _, data in images))


if __name__ == "__main__":
    main()
