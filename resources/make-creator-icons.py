#!/usr/bin/env python3
"""Draws the creator's icon groups and writes them into resources/creator-icons/.

The groups, by resource name: "0" the program icon (a silver disc with a blue
pencil writing on it: a medium being prepared), "CONFI" a gear, "ADD_A" a plus,
"EDI_A" a pencil, "DEL_A" a cross, "SAV_A" a disk, "FOLDER" a folder. The "_D"
forms ("ADD_D", "EDI_D", "DEL_D", "SAV_D") are the same pictures greyed and
faded, for disabled buttons. Button pictures are 16 x 16 and 32 x 32 at 32 bits
per pixel; the program icon adds 48 x 48 and 16 x 16 at 8 bits per pixel. The
32-bit images are stored as PNG, as Windows reads them since Vista: under half
their size as bitmaps, and the creator is read from slow media too.
Python 3 standard library only; the generated files are kept in the repository,
so builds never need this script.

    python3 resources/make-creator-icons.py [OUTPUT_FOLDER]
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SUPERSAMPLE = 4


def lerp(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def rounded_box(x, y, left, top, right, bottom, corner):
    if not (left <= x <= right and top <= y <= bottom):
        return False
    cx = min(max(x, left + corner), right - corner)
    cy = min(max(y, top + corner), bottom - corner)
    return math.hypot(x - cx, y - cy) <= corner


def segment_distance(u, v, ax, ay, bx, by):
    """Distance from (u, v) to the segment a-b, and where along it (0..1)."""
    dx, dy = bx - ax, by - ay
    t = ((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy)
    t = min(max(t, 0.0), 1.0)
    return math.hypot(u - (ax + t * dx), v - (ay + t * dy)), t


# ------------------------------------------------------------- pictures ----
# Each takes unit coordinates (0..1, y down) and whether the image is small,
# and gives a colour or None outside the picture.


def disc(u, v, small):
    cx, cy, radius = 0.44, 0.44, 0.42
    d = math.hypot(u - cx, v - cy) / radius
    if d > 1.0 or d < 0.16:
        return None
    if small:
        return (96, 104, 116) if d > 0.86 else lerp((240, 242, 248), (176, 184, 198), d)
    if d > 0.94 or (0.16 <= d < 0.22):
        return (120, 128, 140)
    if d < 0.34:
        return (214, 220, 228)
    angle = math.atan2(v - cy, u - cx)
    base = lerp((236, 240, 246), (168, 176, 190), (d - 0.34) / 0.6)
    sheen = (
        128 + 127 * math.cos(2 * angle),
        128 + 127 * math.cos(2 * angle + 2.1),
        128 + 127 * math.cos(2 * angle + 4.2),
    )
    return lerp(base, sheen, 0.22 * max(0.0, math.sin(2 * angle + 0.6)))


def pencil_along(u, v, ax, ay, bx, by, half, body, small):
    """A pencil from its tip a to its end b, `half` its half thickness."""
    d, t = segment_distance(u, v, ax, ay, bx, by)
    length = math.hypot(bx - ax, by - ay)
    along = t * length
    tip = 0.22 * length
    # The sharpened cone: thickness grows from the point.
    limit = half * min(1.0, along / tip) if along < tip else half
    if d > limit:
        return None
    edge = 0.07 if small else 0.035
    if along < tip * 0.35:
        return (40, 40, 48)  # the lead
    if along < tip:
        return (236, 200, 150)  # bare wood
    if along > length - 0.12:
        return (232, 120, 140)  # the eraser
    if along > length - 0.17:
        return (170, 170, 180)  # its metal band
    if d > limit - edge:
        return tuple(c * 0.55 for c in body)
    return lerp(body, tuple(min(255, c * 1.25) for c in body), 1 - d / limit)


def program(u, v, small):
    colour = pencil_along(u, v, 0.50, 0.55, 0.97, 0.08, 0.11 if small else 0.085,
                          (40, 110, 220), small)
    return colour or disc(u, v, small)


def gear(u, v, small):
    cx, cy = 0.5, 0.5
    dx, dy = u - cx, v - cy
    r = math.hypot(dx, dy)
    angle = math.atan2(dy, dx)
    teeth = 8
    phase = (angle * teeth / (2 * math.pi)) % 1.0
    outer = 0.46 if 0.25 < phase < 0.75 else 0.34
    hole = 0.14 if small else 0.13
    if r > outer or r < hole:
        return None
    if r > outer - (0.08 if small else 0.04) or r < hole + (0.07 if small else 0.03):
        return (70, 78, 92)
    return lerp((210, 216, 226), (120, 130, 146), (dy + 0.45) / 0.9)


def plus(u, v, small):
    arm = 0.14 if small else 0.12
    inside = (abs(u - 0.5) <= arm and 0.08 <= v <= 0.92) or (abs(v - 0.5) <= arm and 0.08 <= u <= 0.92)
    if not inside:
        return None
    edge = 0.07 if small else 0.04
    inner = (abs(u - 0.5) <= arm - edge and edge + 0.08 <= v <= 0.92 - edge) or (
        abs(v - 0.5) <= arm - edge and edge + 0.08 <= u <= 0.92 - edge)
    if not inner:
        return (20, 110, 30)
    return lerp((130, 225, 120), (40, 160, 50), v)


def pencil(u, v, small):
    return pencil_along(u, v, 0.08, 0.92, 0.92, 0.08, 0.16 if small else 0.13, (240, 190, 40), small)


def cross(u, v, small):
    half = 0.15 if small else 0.12
    d1, _ = segment_distance(u, v, 0.14, 0.14, 0.86, 0.86)
    d2, _ = segment_distance(u, v, 0.86, 0.14, 0.14, 0.86)
    d = min(d1, d2)
    if d > half:
        return None
    if d > half - (0.07 if small else 0.04):
        return (140, 20, 20)
    return lerp((250, 110, 100), (200, 30, 30), v)


def floppy(u, v, small):
    if not rounded_box(u, v, 0.06, 0.06, 0.94, 0.94, 0.06):
        return None
    edge = 0.07 if small else 0.04
    if u < 0.06 + edge or u > 0.94 - edge or v < 0.06 + edge or v > 0.94 - edge:
        return (20, 40, 100)
    if 0.28 <= u <= 0.72 and v <= 0.36:  # the shutter
        return (200, 206, 216) if not (0.56 <= u <= 0.66 and 0.12 <= v <= 0.3) else (60, 70, 90)
    if 0.2 <= u <= 0.8 and v >= 0.52:  # the label
        return (250, 250, 250) if small or (v - 0.52) % 0.1 > 0.03 else (150, 160, 190)
    return lerp((70, 120, 220), (30, 70, 170), v)


def folder(u, v, small):
    tab = rounded_box(u, v, 0.06, 0.16, 0.46, 0.34, 0.04)
    body = rounded_box(u, v, 0.06, 0.26, 0.94, 0.86, 0.05)
    if not (tab or body):
        return None
    edge = 0.07 if small else 0.035
    if body and v > 0.40:
        front = rounded_box(u, v, 0.06 + edge, 0.40 + edge, 0.94 - edge, 0.86 - edge, 0.03)
        return lerp((255, 220, 110), (236, 170, 40), v) if front else (170, 110, 20)
    inner = rounded_box(u, v, 0.06 + edge, 0.16 + edge, 0.94 - edge, 0.40, 0.03)
    return (230, 180, 70) if inner else (170, 110, 20)


# ------------------------------------------------------------- drawing ----


def render(picture, size):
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


def greyed(rows):
    """The disabled form: grey, lighter and half transparent."""
    out = []
    for row in rows:
        line = []
        for (r, g, b, a) in row:
            grey = round(0.3 * r + 0.59 * g + 0.11 * b)
            grey = round(grey + (255 - grey) * 0.35)
            line.append((grey, grey, grey, round(a * 0.6)))
        out.append(line)
    return out


def palette256():
    cube = [(r * 51, g * 51, b * 51) for r in range(6) for g in range(6) for b in range(6)]
    greys = [(round(i * 255 / 41),) * 3 for i in range(1, 41)]
    return cube + greys


def nearest(palette, colour):
    return min(range(len(palette)),
               key=lambda i: sum((a - b) ** 2 for a, b in zip(palette[i], colour)))


def mask_rows(rows):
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
    choice of encoders."""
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


def image_32(rows):
    """A 32-bit image as PNG (8-bit RGBA)."""
    size = len(rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
            png_chunk(b"IDAT", zlib.compress(filtered_rows(rows), 9)) + png_chunk(b"IEND", b""))


def image_8(rows):
    palette = palette256()
    size = len(rows)
    table = b"".join(bytes((b, g, r, 0)) for (r, g, b) in palette)
    data = b""
    for row in reversed(rows):
        line = bytearray(((size * 8 + 31) // 32) * 4)
        for x, (r, g, b, a) in enumerate(row):
            line[x] = nearest(palette, (r, g, b)) if a >= 128 else 0
        data += bytes(line)
    return bitmap_header(size, 8, len(palette)) + table + data + mask_rows(rows)


def icon_file(images):
    header = struct.pack("<HHH", 0, 1, len(images))
    offset = len(header) + 16 * len(images)
    entries = b""
    for size, bits, data in images:
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, bits, len(data), offset)
        offset += len(data)
    return header + entries + b"".join(data for _, _, data in images)


def main():
    folder_out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("creator-icons")
    folder_out.mkdir(parents=True, exist_ok=True)

    small = render(program, 16)
    program_images = [(16, 8, image_8(small))] + [
        (s, 32, image_32(render(program, s))) for s in (48, 32)] + [(16, 32, image_32(small))]
    (folder_out / "program.ico").write_bytes(icon_file(program_images))

    buttons = {"confi": gear, "add": plus, "edi": pencil, "del": cross, "sav": floppy,
               "folder": folder}
    for name, picture in buttons.items():
        sizes = {s: render(picture, s) for s in (32, 16)}
        if name in ("confi", "folder"):
            (folder_out / f"{name}.ico").write_bytes(
                icon_file([(s, 32, image_32(rows)) for s, rows in sizes.items()]))
            continue
        (folder_out / f"{name}_a.ico").write_bytes(
            icon_file([(s, 32, image_32(rows)) for s, rows in sizes.items()]))
        (folder_out / f"{name}_d.ico").write_bytes(
            icon_file([(s, 32, image_32(greyed(rows))) for s, rows in sizes.items()]))


if __name__ == "__main__":
    main()
