#!/usr/bin/env python3
"""Draws the Veltrimar icon: a dark navy rounded square holding a glowing segmented
ring that shades from cyan to violet around a glass disc with a pale tile glyph.

Each size is drawn directly at its own resolution from signed distances, so edges are
antialiased at every size and the small sizes get a simpler design (fewer segments,
fewer tiles). Standard library only.

    python3 tools/icon/make_icon.py app/resources
"""
import math
import struct
import sys
import zlib
from pathlib import Path

SIZES = (256, 48, 32, 16)

CYAN = (34, 211, 238)
VIOLET = (139, 92, 246)
NAVY_TOP = (24, 34, 72)
NAVY_BOTTOM = (9, 13, 34)
TILE = (226, 240, 255)


def clamp(x, lo=0.0, hi=1.0):
    return lo if x < lo else hi if x > hi else x


def mix(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def smoothstep(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0))
    return t * t * (3 - 2 * t)


def rounded_box(px, py, cx, cy, half_w, half_h, radius):
    """Signed distance to a rounded rectangle (negative inside)."""
    qx = abs(px - cx) - half_w + radius
    qy = abs(py - cy) - half_h + radius
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - radius


class Canvas:
    """Premultiplied RGBA floats in 0..1, composited front to back with 'over'."""

    def __init__(self, size):
        self.size = size
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def over(self, i, rgb, alpha):
        if alpha <= 0.0:
            return
        p = self.px[i]
        k = 1.0 - alpha
        p[0] = rgb[0] / 255.0 * alpha + p[0] * k
        p[1] = rgb[1] / 255.0 * alpha + p[1] * k
        p[2] = rgb[2] / 255.0 * alpha + p[2] * k
        p[3] = alpha + p[3] * k

    def add(self, i, rgb, amount):
        """Additive light, kept inside the shape already drawn there."""
        p = self.px[i]
        a = p[3]
        for c in range(3):
            p[c] = min(a, p[c] + rgb[c] / 255.0 * amount * a)

    def png(self):
        rows = []
        for y in range(self.size):
            row = bytearray([0])
            for x in range(self.size):
                r, g, b, a = self.px[y * self.size + x]
                if a <= 0.0:
                    row += b"\0\0\0\0"
                    continue
                row += bytes(int(round(clamp(v / a) * 255)) for v in (r, g, b))
                row.append(int(round(clamp(a) * 255)))
            rows.append(bytes(row))

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                + chunk(b"IDAT", zlib.compress(b"".join(rows), 9)) + chunk(b"IEND", b""))


def ring_colour(angle):
    # Cyan at the top shading to violet at the bottom, the same on both sides: no seam.
    t = (1.0 - math.cos(angle)) / 2.0
    return mix(CYAN, VIOLET, smoothstep(0.0, 1.0, t))


def draw(size):
    s = size / 256.0
    small = size <= 32
    tiny = size <= 16
    canvas = Canvas(size)
    c = size / 2.0

    # The tile.
    inset = 6 * s if not tiny else 0.5
    radius_sq = 54 * s
    half = size / 2.0 - inset
    ring_r = 80 * s if not tiny else 5.6
    ring_w = max(17 * s, 2.0 if tiny else 3.2 if small else 0)
    disc_r = 58 * s if not tiny else 3.9
    segments = 24 if size >= 128 else 12 if size >= 48 else 8
    gap = max(3.2 * s, 1.0 if tiny else 1.1)

    for y in range(size):
        for x in range(size):
            i = y * size + x
            px, py = x + 0.5, y + 0.5
            d_sq = rounded_box(px, py, c, c, half, half, radius_sq)
            cover = clamp(0.5 - d_sq)
            if cover <= 0.0:
                continue
            # Navy, lighter at the top, with a soft light behind the ring.
            v = py / size
            base = mix(NAVY_TOP, NAVY_BOTTOM, smoothstep(0.0, 1.0, v))
            canvas.over(i, base, cover)
            dx, dy = px - c, py - c
            r = math.hypot(dx, dy)
            halo = math.exp(-((r - ring_r) / (34 * s + 1.0)) ** 2)
            angle = math.atan2(dx, -dy)  # 0 at the top, clockwise
            canvas.add(i, ring_colour(angle), 0.22 * halo)
            # A faint lighter rim along the tile's upper edge.
            if not tiny:
                rim = clamp(1.0 - abs(d_sq + 1.2 * max(s, 0.5)) / max(1.2 * s, 0.6))
                canvas.add(i, (255, 255, 255), 0.10 * rim * (1.0 - v))

    for y in range(size):
        for x in range(size):
            i = y * size + x
            if canvas.px[i][3] <= 0.0:
                continue
            px, py = x + 0.5, y + 0.5
            dx, dy = px - c, py - c
            r = math.hypot(dx, dy)
            angle = math.atan2(dx, -dy)
            colour = ring_colour(angle)

            # Glow just outside and inside the ring body.
            d_ring = abs(r - ring_r) - ring_w / 2.0
            if d_ring > 0:
                glow = math.exp(-(d_ring / (9 * s + 0.6)) ** 2) * 0.55
                canvas.over(i, colour, glow * 0.6)

            # Segmented ring: angular gaps measured as arc length at the ring's radius.
            seg = 2 * math.pi / segments
            phase = (angle % seg) - seg / 2.0
            d_gap = gap / 2.0 - abs(abs(phase) - seg / 2.0) * ring_r
            d_seg = max(d_ring, d_gap)
            cover = clamp(0.5 - d_seg)
            if cover > 0:
                # Brighter along the middle of the band.
                inner = 1.0 - clamp(abs(r - ring_r) / (ring_w / 2.0 + 0.01))
                lit = mix(colour, (255, 255, 255), 0.28 * inner * inner)
                canvas.over(i, lit, cover)

            # Glass disc: dark blue with depth, a thin light rim and a top highlight.
            d_disc = r - disc_r
            cover = clamp(0.5 - d_disc)
            if cover > 0:
                t = clamp((dy / disc_r + 1.0) / 2.0)
                glass = mix((40, 58, 112), (16, 22, 52), t)
                canvas.over(i, glass, cover * 0.92)
                rim = clamp(1.0 - abs(d_disc + 0.9 * max(s, 0.6)) / max(1.4 * s, 0.7))
                canvas.over(i, mix(CYAN, (255, 255, 255), 0.5), rim * cover * 0.35)
                if not small:
                    # A highlight: an ellipse near the top of the disc.
                    ex = dx / (disc_r * 0.78)
                    ey = (dy + disc_r * 0.52) / (disc_r * 0.40)
                    e = math.hypot(ex, ey)
                    shine = (1.0 - smoothstep(0.55, 1.0, e)) * cover
                    canvas.over(i, (255, 255, 255), 0.16 * shine)

    # The tile glyph: a 3 × 3 grid (2 × 2 at the small sizes) of pale rounded squares.
    n = 3 if size >= 48 else 2
    span = (66 * s) if not small else (disc_r * 1.12)
    step_gap = span * (0.15 if n == 3 else 0.2)
    if tiny:
        span, step_gap = 4.0, 2.0
    tile = (span - step_gap * (n - 1)) / n
    tile_r = tile * 0.28
    origin = c - span / 2.0
    for y in range(size):
        for x in range(size):
            i = y * size + x
            px, py = x + 0.5, y + 0.5
            best = 1e9
            for row in range(n):
                for col in range(n):
                    tx = origin + col * (tile + step_gap) + tile / 2.0
                    ty = origin + row * (tile + step_gap) + tile / 2.0
                    best = min(best, rounded_box(px, py, tx, ty, tile / 2.0, tile / 2.0, tile_r))
            cover = clamp(0.5 - best)
            if cover > 0:
                shade = mix(TILE, (180, 200, 255), clamp((py - origin) / span) * 0.35)
                canvas.over(i, shade, cover * 0.95)
    return canvas


def main():
    out = Path(sys.argv[1] if len(sys.argv) > 1 else "app/resources")
    out.mkdir(parents=True, exist_ok=True)
    for size in SIZES:
        (out / f"icon-{size}.png").write_bytes(draw(size).png())


if __name__ == "__main__":
    main()
