#!/usr/bin/env python3
"""Draws the creator's icon groups and writes them into resources/creator-icons/.

The groups, by resource name: "0" the program icon (a silver disc with a blue
pencil writing on it: a medium being prepared), "CONFI" a gear, "ADD_A" a plus,
"EDI_A" a pencil, "DEL_A" a cross, "SAV_A" a disk, "FOLDER" a folder, "COMPR" a
magnifying glass over a tick (checking the medium), "PROBA" a play triangle
(trying it). The "_D"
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
import sys
from pathlib import Path

from icon_file import icon_file, image_indexed, image_png, palette256, render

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


def magnifier(u, v, small):
    cx, cy, radius = 0.40, 0.40, 0.31
    ring = 0.09 if small else 0.06
    d = math.hypot(u - cx, v - cy)
    handle, t = segment_distance(u, v, 0.62, 0.62, 0.90, 0.90)
    if d <= radius:
        if d > radius - ring:
            return (70, 78, 92)
        # The tick, seen through the glass.
        half = 0.07 if small else 0.05
        a, _ = segment_distance(u, v, 0.24, 0.42, 0.36, 0.54)
        b, _ = segment_distance(u, v, 0.36, 0.54, 0.56, 0.28)
        if min(a, b) <= half:
            return (20, 140, 40)
        return lerp((236, 246, 255), (170, 205, 235), (v - cy + radius) / (2 * radius))
    if handle <= (0.10 if small else 0.08) and t > 0.0:
        return lerp((150, 100, 50), (90, 56, 24), t) if d > radius else None
    return None


def play(u, v, small):
    # A triangle pointing right, rounded by the supersampling alone.
    ax, ay, bx, by, cx, cy = 0.18, 0.10, 0.18, 0.90, 0.90, 0.50
    def side(px, py, qx, qy):
        return (qx - px) * (v - py) - (qy - py) * (u - px)
    d1, d2, d3 = side(ax, ay, bx, by), side(bx, by, cx, cy), side(cx, cy, ax, ay)
    if not ((d1 <= 0 and d2 <= 0 and d3 <= 0) or (d1 >= 0 and d2 >= 0 and d3 >= 0)):
        return None
    edge = 0.07 if small else 0.04
    inner = min(segment_distance(u, v, ax, ay, bx, by)[0], segment_distance(u, v, bx, by, cx, cy)[0],
                segment_distance(u, v, cx, cy, ax, ay)[0])
    if inner < edge:
        return (20, 40, 100)
    return lerp((110, 160, 240), (30, 70, 170), v)


# ------------------------------------------------------------- drawing ----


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


def main():
    folder_out = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("creator-icons")
    folder_out.mkdir(parents=True, exist_ok=True)

    small = render(program, 16)
    program_images = [(16, 8, image_indexed(small, 8, palette256()))] + [
        (s, 32, image_png(render(program, s))) for s in (48, 32)] + [(16, 32, image_png(small))]
    (folder_out / "program.ico").write_bytes(icon_file(program_images))

    buttons = {"confi": gear, "add": plus, "edi": pencil, "del": cross, "sav": floppy,
               "folder": folder, "compr": magnifier, "proba": play}
    for name, picture in buttons.items():
        sizes = {s: render(picture, s) for s in (32, 16)}
        if name in ("confi", "folder", "compr", "proba"):
            (folder_out / f"{name}.ico").write_bytes(
                icon_file([(s, 32, image_png(rows)) for s, rows in sizes.items()]))
            continue
        (folder_out / f"{name}_a.ico").write_bytes(
            icon_file([(s, 32, image_png(rows)) for s, rows in sizes.items()]))
        (folder_out / f"{name}_d.ico").write_bytes(
            icon_file([(s, 32, image_png(greyed(rows))) for s, rows in sizes.items()]))


if __name__ == "__main__":
    main()
