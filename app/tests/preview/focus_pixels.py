#!/usr/bin/env python3
"""Pixel facts of a screenshot for the keyboard test.

  focus_pixels.py ring SHOT.png        "X0 Y0 X1 Y1" around the focus highlight, or "none"
  focus_pixels.py selected SHOT.png    "X Y" where the selected card's top edge starts, or "none"
  focus_pixels.py region SHOT.png X Y W H   a digest of the pixels of that rectangle
  focus_pixels.py crisp SHOT.png X0 Y0 X1 Y1  "ok" when the ring with those bounds is 2
      whole pixels of the highlight on each side, with no half-tone beside it; else why
  focus_pixels.py inside SHOT.png X0 Y0 X1 Y1  pixels of the highlight colour within the
      ring, 4 pixels in from it (a widget filled with the ring's own colour has many)
"""
import hashlib
import subprocess
import sys

HIGHLIGHT = bytes((66, 150, 250))  # the toolkit's focus highlight
ACCENT = bytes((236, 78, 140))     # the selected card's outline
LONGEST_OTHER = 100                # no other accent run (logo, drive icons) is this long


def load(path):
    size = subprocess.run(["convert", path, "-format", "%w %h", "info:"], check=True,
                          capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    rgb = subprocess.run(["convert", path, "-depth", "8", "rgb:-"], check=True,
                         capture_output=True).stdout
    return width, height, rgb


def positions(row, colour):
    """Pixel indices of a row where the colour is exact."""
    at = row.find(colour)
    while at >= 0:
        if at % 3 == 0:
            yield at // 3
            at = row.find(colour, at + 3)
        else:
            at = row.find(colour, at + 1)


def ring(width, height, rgb):
    box = None
    for y in range(height):
        row = rgb[y * width * 3:(y + 1) * width * 3]
        for x in positions(row, HIGHLIGHT):
            box = [x, y, x, y] if box is None else [min(box[0], x), box[1], max(box[2], x), y]
    return "none" if box is None else " ".join(map(str, box))


def selected(width, height, rgb):
    for y in range(height):
        row = rgb[y * width * 3:(y + 1) * width * 3]
        start, previous = None, None
        for x in positions(row, ACCENT):
            if previous is None or x != previous + 1:
                start = x
            previous = x
            if x - start + 1 >= LONGEST_OTHER:
                return f"{start} {y}"
    return "none"


def region(width, height, rgb, x, y, w, h):
    digest = hashlib.sha1()
    for row in range(max(0, y), min(height, y + h)):
        begin = (row * width + max(0, x)) * 3
        digest.update(rgb[begin:begin + max(0, min(w, width - x)) * 3])
    return digest.hexdigest()


def pixel(width, rgb, x, y):
    at = (y * width + x) * 3
    return rgb[at:at + 3]


def bluish(p):
    """A blend of the highlight into the dark page: blue well above red."""
    return p != HIGHLIGHT and p[2] > p[0] + 24


def crisp(width, rgb, x0, y0, x1, y1):
    mx, my = (x0 + x1) // 2, (y0 + y1) // 2
    # Each side: the two ring pixels inward from the edge, then the one beyond each.
    sides = {
        "top": [(mx, y0 + i) for i in (-1, 0, 1, 2)],
        "bottom": [(mx, y1 - i) for i in (-1, 0, 1, 2)],
        "left": [(x0 + i, my) for i in (-1, 0, 1, 2)],
        "right": [(x1 - i, my) for i in (-1, 0, 1, 2)],
    }
    problems = []
    for side, points in sides.items():
        outside, a, b, inside = (pixel(width, rgb, x, y) for x, y in points)
        if a != HIGHLIGHT or b != HIGHLIGHT:
            problems.append(f"{side}: ring pixels {tuple(a)} {tuple(b)}")
        for name, p in (("outside", outside), ("inside", inside)):
            if bluish(p):
                problems.append(f"{side}: half-tone {name} {tuple(p)}")
    return "ok" if not problems else "; ".join(problems)


def inside(width, rgb, x0, y0, x1, y1):
    count = 0
    for y in range(y0 + 4, y1 - 3):
        for x in range(x0 + 4, x1 - 3):
            count += pixel(width, rgb, x, y) == HIGHLIGHT
    return count


def main():
    command, path = sys.argv[1], sys.argv[2]
    width, height, rgb = load(path)
    if command == "ring":
        print(ring(width, height, rgb))
    elif command == "selected":
        print(selected(width, height, rgb))
    elif command == "region":
        x, y, w, h = (int(v) for v in sys.argv[3:7])
        print(region(width, height, rgb, x, y, w, h))
    elif command in ("crisp", "inside"):
        x0, y0, x1, y1 = (int(v) for v in sys.argv[3:7])
        print((crisp if command == "crisp" else inside)(width, rgb, x0, y0, x1, y1))
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
