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
import sys
from pathlib import Path

from icon_file import VGA16, icon_file, image_indexed, image_png, palette256, render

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


def picture(u, v, small):
    return button(u, v, small) or disc(u, v, small)


def main():
    output = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name("launcher.ico")
    small = render(picture, 16)
    images = [
        (16, 4, image_indexed(small, 4, VGA16)),
        (16, 8, image_indexed(small, 8, palette256())),
    ] + [(s, 32, image_png(render(picture, s))) for s in (128, 96, 72, 64, 48, 32, 16)]
    output.write_bytes(icon_file(images))


if __name__ == "__main__":
    main()
