"""Drawing icon pictures by supersampling, and writing Windows icon files:
indexed bitmaps with their masks, 32-bit images as PNG, and the icon file
that holds them. Shared by the scripts that draw the launcher's and the
creator's icons; Python 3 standard library only."""
import struct
import zlib


def render(picture, size, supersample=4):
    """RGBA rows, top row first, each pixel a 4-tuple of 0..255: `picture(u, v,
    small)` gives the colour at (u, v) in 0..1 (None outside the shape),
    sampled supersample x supersample times per pixel."""
    small = size <= 16
    rows = []
    n = supersample
    for py in range(size):
        row = []
        for px in range(size):
            acc = [0.0, 0.0, 0.0]
            hits = 0
            for sy in range(n):
                for sx in range(n):
                    u = (px + (sx + 0.5) / n) / size
                    v = (py + (sy + 0.5) / n) / size
                    colour = picture(u, v, small)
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


def icon_file(images):
    """An .ico file of (size, bits per pixel, image bytes), in that order."""
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for size, bits, data in images:
        colours = 16 if bits == 4 else 0
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, colours, 0, 1, bits,
                               len(data), offset)
        offset += len(data)
    return header + entries + b"".join(data for _, _, data in images)
