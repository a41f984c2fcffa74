#!/usr/bin/env python3
"""Pixel facts of a screenshot for the keyboard test.

  focus_pixels.py ring SHOT.png        "X0 Y0 X1 Y1" around the focus highlight, or "none"
  focus_pixels.py selected SHOT.png    "X Y" where the selected card's top edge starts, or "none"
  focus_pixels.py region SHOT.png X Y W H   a digest of the pixels of that rectangle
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
    else:
        sys.exit(f"unknown command {command}")


if __name__ == "__main__":
    main()
