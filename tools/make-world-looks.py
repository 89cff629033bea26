#!/usr/bin/env python3
"""Draws the looks of the city's and the world map's objects and hangs them on their templates.

The pictures: three sprite sheets under assets/sprites, each marked with this script ("script"), so that
tools/make-sample-sprites.py leaves them alone:
  World_City   (128 px) the city's buildings by kind and by range of levels, the castle skin, the scaffold
               of a construction or an upgrade, the empty slot, the lock of a locked building, the lord, its
               dragon, the parade's troops, its four dragons (pictures of tools/ui_pictures.py in
               their metals) and their nests;
  World_Map    (64 px)  the world's tiles (castles by level, resource sites, monsters, dungeons, hell gates,
               the throne and its posts, the king's city, alliance buildings, territory) and the marching
               figures;
  World_Ground (256 px) the city's ground, the woods around it and the world's ground.
Each is a simple shape drawn by code in the kind's own colours, outlined so that it reads on the ground.

The templates: every look gets a "SpriteRenderer" on the node its model names ("Body" of a building, the
"Art" of a world tile, the scene's "Ground"), replacing one this script put there before. A building's
image covers exactly what its collider covers as the city's camera sees it (the box stands on the slot,
as high as the body, and the image spans the box's outline at the camera's 45 degrees), so a tap on the
drawn building hits its collider.

Usage: tools/make-world-looks.py [repository root]   (default: the current folder)
"""
import json
import math
import pathlib
import random
import struct
import sys
import zlib

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import ui_pictures  # noqa: E402

ROOT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
SCRIPT = "tools/make-world-looks.py"
COS45 = math.sqrt(0.5)

# ---- drawing ----


class Canvas:
    def __init__(self, size):
        self.size = size
        self.px = [[(0, 0, 0, 0)] * size for _ in range(size)]

    # Coordinates are in 0..1 across the picture, y from the bottom.
    def _box(self, x0, y0, x1, y1):
        s = self.size
        return (max(0, int(round(x0 * s))), max(0, int(round((1 - y1) * s))),
                min(s, int(round(x1 * s))), min(s, int(round((1 - y0) * s))))

    def put(self, x, y, color):
        if 0 <= x < self.size and 0 <= y < self.size:
            a = color[3] if len(color) > 3 else 255
            if a >= 255:
                self.px[y][x] = (*color[:3], 255)
            else:
                r, g, b, pa = self.px[y][x]
                t = a / 255.0
                na = max(pa, a)
                self.px[y][x] = (int(r * (1 - t) + color[0] * t), int(g * (1 - t) + color[1] * t),
                                 int(b * (1 - t) + color[2] * t), na)

    def rect(self, x0, y0, x1, y1, color):
        a, b, c, d = self._box(x0, y0, x1, y1)
        for y in range(b, d):
            for x in range(a, c):
                self.put(x, y, color)

    def poly(self, points, color):
        s = self.size
        pts = [(x * s, (1 - y) * s) for x, y in points]
        ys = [p[1] for p in pts]
        for y in range(max(0, int(min(ys))), min(s, int(max(ys)) + 1)):
            cy = y + 0.5
            xs = []
            for i in range(len(pts)):
                (ax, ay), (bx, by) = pts[i], pts[(i + 1) % len(pts)]
                if (ay <= cy < by) or (by <= cy < ay):
                    xs.append(ax + (cy - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for i in range(0, len(xs) - 1, 2):
                for x in range(max(0, int(math.ceil(xs[i] - 0.5))), min(s, int(math.floor(xs[i + 1] - 0.5)) + 1)):
                    self.put(x, y, color)

    def disc(self, cx, cy, r, color):
        s = self.size
        for y in range(s):
            for x in range(s):
                dx, dy = (x + 0.5) / s - cx, (1 - (y + 0.5) / s) - cy
                if dx * dx + dy * dy <= r * r:
                    self.put(x, y, color)

    def outline(self, darkness=0.45):
        """Darkens the opaque pixels next to a transparent one (or the picture's edge)."""
        s = self.size
        edge = []
        for y in range(s):
            for x in range(s):
                if self.px[y][x][3] < 128:
                    continue
                for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                    nx, ny = x + ox, y + oy
                    if not (0 <= nx < s and 0 <= ny < s) or self.px[ny][nx][3] < 128:
                        edge.append((x, y))
                        break
        for x, y in edge:
            r, g, b, a = self.px[y][x]
            self.px[y][x] = (int(r * darkness), int(g * darkness), int(b * darkness), a)

    def png(self):
        raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in self.px)

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        header = struct.pack(">IIBBBBB", self.size, self.size, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) +
                chunk(b"IEND", b""))


def shade(color, f):
    return tuple(max(0, min(255, int(c * f))) for c in color[:3])


# ---- the city's looks (a building's picture spans its collider's outline: the lower third is the box's
# top face seen from above, the rest its front) ----


def plate(c, color):
    c.rect(0.02, 0.0, 0.98, 0.42, (*shade(color, 0.9), 255))
    c.rect(0.06, 0.03, 0.94, 0.38, (*color, 255))


def walls(c, x0, x1, top, color):
    c.rect(x0, 0.12, x1, top, (*color, 255))
    c.rect(x0, 0.12, x1, 0.17, (*shade(color, 0.7), 255))


def roof(c, x0, x1, base, peak, color):
    c.poly([(x0 - 0.04, base), (x1 + 0.04, base), ((x0 + x1) / 2, peak)], (*color, 255))


def door(c, x, color=(70, 45, 30)):
    c.rect(x - 0.05, 0.12, x + 0.05, 0.3, (*color, 255))


def windows(c, y, xs, color=(250, 230, 150)):
    for x in xs:
        c.rect(x - 0.035, y, x + 0.035, y + 0.07, (*color, 255))


STONE = (150, 150, 140)
GRASS = (96, 150, 70)
DIRT = (150, 118, 80)


def castle(c, wall=(196, 186, 170), roofs=(190, 60, 50), banner=(210, 40, 40)):
    plate(c, STONE)
    walls(c, 0.12, 0.88, 0.62, wall)
    for i in range(6):
        x = 0.12 + i * 0.14
        c.rect(x, 0.62, x + 0.08, 0.68, (*wall, 255))
    for x0 in (0.04, 0.74):
        c.rect(x0, 0.12, x0 + 0.22, 0.78, (*shade(wall, 0.92), 255))
        roof(c, x0, x0 + 0.22, 0.78, 0.96, roofs)
    c.rect(0.38, 0.5, 0.62, 0.86, (*shade(wall, 1.05), 255))
    roof(c, 0.38, 0.62, 0.86, 0.99, roofs)
    c.rect(0.495, 0.86, 0.505, 0.99, (60, 40, 30, 255))
    c.poly([(0.505, 0.97), (0.6, 0.94), (0.505, 0.91)], (*banner, 255))
    door(c, 0.5)
    windows(c, 0.42, (0.25, 0.75))


def academy(c):
    plate(c, STONE)
    walls(c, 0.16, 0.84, 0.6, (90, 110, 190))
    c.disc(0.5, 0.6, 0.24, (120, 150, 230, 255))
    c.rect(0.16, 0.12, 0.84, 0.6, (90, 110, 190, 255))
    for x in (0.26, 0.42, 0.58, 0.74):
        c.rect(x - 0.03, 0.17, x + 0.03, 0.55, (220, 220, 235, 255))
    c.rect(0.14, 0.55, 0.86, 0.6, (230, 230, 240, 255))


def barracks(c):
    plate(c, DIRT)
    walls(c, 0.08, 0.92, 0.5, (140, 90, 55))
    c.poly([(0.04, 0.5), (0.96, 0.5), (0.86, 0.66), (0.14, 0.66)], (100, 60, 40, 255))
    door(c, 0.5)
    c.rect(0.78, 0.66, 0.8, 0.95, (60, 40, 30, 255))
    c.poly([(0.8, 0.95), (0.95, 0.9), (0.8, 0.84)], (200, 40, 40, 255))
    for x in (0.2, 0.34):
        c.poly([(x, 0.2), (x + 0.1, 0.42), (x + 0.12, 0.4), (x + 0.02, 0.18)], (200, 200, 210, 255))


def trading_port(c):
    plate(c, (70, 120, 170))
    c.poly([(0.1, 0.2), (0.9, 0.2), (0.78, 0.08), (0.22, 0.08)], (120, 80, 50, 255))
    c.rect(0.49, 0.2, 0.53, 0.92, (90, 60, 40, 255))
    c.poly([(0.53, 0.9), (0.53, 0.3), (0.88, 0.3)], (240, 240, 225, 255))
    c.poly([(0.49, 0.85), (0.49, 0.35), (0.18, 0.35)], (60, 170, 160, 255))


def watchtower(c):
    plate(c, STONE)
    c.rect(0.36, 0.12, 0.64, 0.8, (170, 160, 140, 255))
    c.rect(0.3, 0.7, 0.7, 0.78, (120, 110, 100, 255))
    roof(c, 0.3, 0.7, 0.78, 0.99, (60, 90, 150))
    windows(c, 0.58, (0.5,), (40, 40, 50))
    door(c, 0.5)


def infirmary(c):
    plate(c, STONE)
    walls(c, 0.14, 0.86, 0.66, (240, 240, 236))
    roof(c, 0.14, 0.86, 0.66, 0.86, (200, 200, 205))
    c.rect(0.42, 0.3, 0.58, 0.6, (210, 40, 40, 255))
    c.rect(0.34, 0.38, 0.66, 0.52, (210, 40, 40, 255))


def farm(c):
    c.rect(0.0, 0.0, 1.0, 0.5, (200, 180, 70, 255))
    for i in range(5):
        y = 0.04 + i * 0.09
        c.rect(0.04, y, 0.96, y + 0.04, (120, 150, 50, 255))
    walls(c, 0.56, 0.92, 0.62, (180, 50, 40))
    roof(c, 0.56, 0.92, 0.62, 0.82, (120, 40, 30))
    c.rect(0.68, 0.12, 0.8, 0.34, (240, 230, 210, 255))
    c.rect(0.1, 0.36, 0.24, 0.8, (200, 190, 170, 255))
    c.disc(0.17, 0.8, 0.07, (150, 150, 160, 255))


def sawmill(c):
    plate(c, DIRT)
    walls(c, 0.44, 0.92, 0.58, (150, 105, 60))
    roof(c, 0.44, 0.92, 0.58, 0.78, (95, 65, 40))
    for i, (x, y) in enumerate(((0.14, 0.2), (0.3, 0.2), (0.22, 0.34))):
        c.disc(x, y, 0.08, (170, 120, 70, 255))
        c.disc(x, y, 0.035, (220, 180, 120, 255))
    c.disc(0.68, 0.36, 0.1, (190, 190, 200, 255))


def alley(c):
    plate(c, STONE)
    colors = ((200, 150, 90), (170, 110, 150), (110, 150, 190))
    for i, col in enumerate(colors):
        x0 = 0.06 + i * 0.3
        walls(c, x0, x0 + 0.26, 0.5 + 0.06 * i, col)
        roof(c, x0, x0 + 0.26, 0.5 + 0.06 * i, 0.68 + 0.06 * i, shade(col, 0.6))
        door(c, x0 + 0.13)


def forge(c):
    plate(c, (110, 100, 95))
    walls(c, 0.12, 0.8, 0.58, (80, 78, 82))
    c.poly([(0.08, 0.58), (0.84, 0.58), (0.74, 0.7), (0.18, 0.7)], (55, 52, 56, 255))
    c.rect(0.66, 0.58, 0.78, 0.94, (90, 60, 50, 255))
    c.disc(0.72, 0.97, 0.05, (130, 130, 130, 200))
    c.rect(0.3, 0.14, 0.56, 0.38, (250, 150, 40, 255))
    c.rect(0.36, 0.18, 0.5, 0.32, (255, 220, 80, 255))


def vault(c):
    plate(c, STONE)
    walls(c, 0.2, 0.8, 0.56, (200, 165, 60))
    c.disc(0.5, 0.56, 0.3, (230, 195, 70, 255))
    c.rect(0.2, 0.12, 0.8, 0.56, (200, 165, 60, 255))
    c.disc(0.5, 0.34, 0.1, (120, 90, 30, 255))
    c.disc(0.5, 0.34, 0.05, (240, 220, 120, 255))


def tree_of_life(c):
    # An old tree on a grassy mound: a thick trunk, a round green crown and golden fruit in it.
    plate(c, (96, 150, 70))
    c.rect(0.44, 0.12, 0.56, 0.5, (110, 75, 45, 255))
    c.poly([(0.38, 0.12), (0.62, 0.12), (0.56, 0.2), (0.44, 0.2)], (95, 62, 38, 255))
    c.disc(0.5, 0.62, 0.3, (50, 130, 60, 255))
    c.disc(0.34, 0.54, 0.16, (60, 150, 70, 255))
    c.disc(0.66, 0.54, 0.16, (60, 150, 70, 255))
    c.disc(0.5, 0.74, 0.18, (80, 170, 80, 255))
    for x, y in ((0.4, 0.62), (0.6, 0.7), (0.52, 0.52), (0.32, 0.5), (0.68, 0.5)):
        c.disc(x, y, 0.03, (240, 200, 60, 255))


def embassy(c):
    # A hall of envoys: pale walls under a blue roof, a flag of the alliance on a mast beside it.
    plate(c, STONE)
    walls(c, 0.14, 0.72, 0.56, (215, 205, 185))
    roof(c, 0.1, 0.76, 0.56, 0.74, (60, 90, 170))
    door(c, 0.43)
    windows(c, 0.42, (0.24, 0.62))
    c.rect(0.82, 0.12, 0.85, 0.94, (90, 70, 50, 255))
    c.poly([(0.85, 0.93), (0.98, 0.87), (0.85, 0.8)], (60, 150, 90, 255))


def holy_obelisk(c):
    # The alliance's war stone: a tall pale obelisk on a stepped plinth, its gold tip and the rally's red
    # banners on either side.
    plate(c, STONE)
    c.rect(0.26, 0.12, 0.74, 0.2, (150, 145, 140, 255))
    c.rect(0.32, 0.2, 0.68, 0.27, (175, 170, 165, 255))
    c.poly([(0.4, 0.27), (0.6, 0.27), (0.56, 0.84), (0.44, 0.84)], (225, 220, 235, 255))
    c.poly([(0.44, 0.84), (0.56, 0.84), (0.5, 0.96)], (240, 200, 70, 255))
    c.rect(0.48, 0.36, 0.52, 0.7, (150, 120, 200, 255))
    for x in (0.16, 0.84):
        c.rect(x - 0.012, 0.12, x + 0.012, 0.7, (110, 80, 50, 255))
        c.poly([(x, 0.68), (x + (0.12 if x < 0.5 else -0.12), 0.62), (x, 0.54)], (200, 50, 50, 255))


def board(c):
    # A notice board on two posts, its sheets pinned under a little roof.
    plate(c, DIRT)
    for x in (0.22, 0.78):
        c.rect(x - 0.03, 0.12, x + 0.03, 0.78, (110, 75, 45, 255))
    c.rect(0.16, 0.34, 0.84, 0.7, (165, 120, 70, 255))
    for x0, y0, col in ((0.22, 0.4, (245, 240, 220)), (0.44, 0.44, (240, 225, 160)), (0.62, 0.38, (225, 235, 245))):
        c.rect(x0, y0, x0 + 0.16, y0 + 0.22, (*col, 255))
        c.disc(x0 + 0.08, y0 + 0.2, 0.015, (200, 40, 40, 255))
    c.poly([(0.1, 0.7), (0.9, 0.7), (0.5, 0.86)], (150, 60, 45, 255))


def jail(c):
    # A squat stone keep: a barred gate and barred windows, a dark slate roof.
    plate(c, STONE)
    walls(c, 0.16, 0.84, 0.6, (120, 120, 128))
    roof(c, 0.14, 0.86, 0.6, 0.8, (60, 60, 72))
    c.rect(0.4, 0.12, 0.6, 0.36, (40, 36, 36, 255))
    for x in (0.44, 0.5, 0.56):
        c.rect(x - 0.008, 0.12, x + 0.008, 0.36, (170, 170, 180, 255))
    for x0 in (0.22, 0.66):
        c.rect(x0, 0.42, x0 + 0.12, 0.52, (40, 36, 36, 255))
        for x in (x0 + 0.03, x0 + 0.06, x0 + 0.09):
            c.rect(x - 0.006, 0.42, x + 0.006, 0.52, (170, 170, 180, 255))


def hall_of_hero(c):
    plate(c, STONE)
    c.rect(0.1, 0.12, 0.9, 0.2, (200, 190, 220, 255))
    for x in (0.18, 0.34, 0.5, 0.66, 0.82):
        c.rect(x - 0.04, 0.2, x + 0.04, 0.6, (225, 215, 240, 255))
    c.rect(0.08, 0.6, 0.92, 0.66, (150, 110, 190, 255))
    c.poly([(0.06, 0.66), (0.94, 0.66), (0.5, 0.88)], (120, 80, 170, 255))
    c.disc(0.5, 0.75, 0.05, (250, 220, 90, 255))


def podium(c):
    # A reviewing stand: a stepped stone dais, a red canopy on two posts and the army's banners beside it.
    plate(c, DIRT)
    c.rect(0.1, 0.12, 0.9, 0.22, (*shade(STONE, 0.85), 255))
    c.rect(0.18, 0.22, 0.82, 0.32, (*STONE, 255))
    c.rect(0.26, 0.32, 0.74, 0.42, (*shade(STONE, 1.12), 255))
    for x in (0.3, 0.7):
        c.rect(x - 0.02, 0.42, x + 0.02, 0.74, (90, 60, 40, 255))
    c.poly([(0.22, 0.72), (0.78, 0.72), (0.68, 0.86), (0.32, 0.86)], (190, 40, 45, 255))
    c.rect(0.22, 0.7, 0.78, 0.74, (230, 190, 60, 255))
    for x in (0.1, 0.9):
        c.rect(x - 0.015, 0.2, x + 0.015, 0.96, (80, 60, 45, 255))
        side = 1 if x < 0.5 else -1
        c.poly([(x, 0.95), (x + side * 0.12, 0.9), (x, 0.82)], (50, 90, 200, 255))


def scaffold(c):
    wood = (170, 130, 80, 255)
    for x in (0.08, 0.36, 0.64, 0.9):
        c.rect(x - 0.025, 0.05, x + 0.025, 0.95, wood)
    for y in (0.08, 0.36, 0.64, 0.92):
        c.rect(0.05, y - 0.025, 0.95, y + 0.025, wood)
    for i in range(3):
        y0 = 0.08 + i * 0.28
        c.poly([(0.08, y0), (0.11, y0), (0.92, y0 + 0.28), (0.89, y0 + 0.28)], (140, 100, 60, 255))
    c.rect(0.3, 0.4, 0.7, 0.6, (240, 200, 60, 255))
    c.poly([(0.5, 0.58), (0.4, 0.43), (0.6, 0.43)], (40, 40, 40, 255))


def empty_slot(c):
    c.rect(0.04, 0.04, 0.96, 0.96, (140, 112, 76, 230))
    c.rect(0.12, 0.12, 0.88, 0.88, (165, 134, 92, 230))
    c.rect(0.44, 0.26, 0.56, 0.74, (245, 235, 200, 255))
    c.rect(0.26, 0.44, 0.74, 0.56, (245, 235, 200, 255))


def lock(c):
    c.disc(0.5, 0.62, 0.26, (200, 200, 210, 255))
    s = c.size
    for y in range(s):
        for x in range(s):
            dx, dy = (x + 0.5) / s - 0.5, (1 - (y + 0.5) / s) - 0.62
            if dx * dx + dy * dy <= 0.15 * 0.15:
                c.px[y][x] = (0, 0, 0, 0)
    c.rect(0.2, 0.08, 0.8, 0.56, (230, 190, 60, 255))
    c.disc(0.5, 0.36, 0.07, (90, 60, 20, 255))
    c.rect(0.47, 0.16, 0.53, 0.34, (90, 60, 20, 255))


def figure(c, body, head=(240, 200, 170), mark=None):
    c.disc(0.5, 0.1, 0.16, (0, 0, 0, 70))
    c.poly([(0.28, 0.08), (0.72, 0.08), (0.6, 0.62), (0.4, 0.62)], (*body, 255))
    c.disc(0.5, 0.74, 0.14, (*head, 255))
    if mark is not None:
        mark(c)


def lord(body, extra):
    return lambda c: figure(c, body, mark=extra)


def knight_mark(c):
    c.poly([(0.36, 0.82), (0.64, 0.82), (0.5, 0.96)], (180, 180, 190, 255))
    c.rect(0.72, 0.1, 0.76, 0.7, (200, 200, 210, 255))


def sorceress_mark(c):
    c.poly([(0.3, 0.82), (0.7, 0.82), (0.5, 1.0)], (110, 50, 170, 255))
    c.rect(0.74, 0.1, 0.77, 0.74, (120, 80, 40, 255))
    c.disc(0.755, 0.76, 0.05, (120, 220, 250, 255))


def warlord_mark(c):
    c.rect(0.34, 0.8, 0.66, 0.86, (120, 40, 30, 255))
    c.poly([(0.72, 0.3), (0.9, 0.55), (0.82, 0.6)], (190, 190, 200, 255))


def dragon(c, color=(190, 50, 40)):
    c.poly([(0.1, 0.55), (0.45, 0.5), (0.3, 0.95)], (*shade(color, 0.8), 255))
    c.poly([(0.9, 0.55), (0.55, 0.5), (0.7, 0.95)], (*shade(color, 0.8), 255))
    c.poly([(0.35, 0.2), (0.65, 0.2), (0.6, 0.62), (0.4, 0.62)], (*color, 255))
    c.disc(0.5, 0.68, 0.1, (*color, 255))
    c.poly([(0.45, 0.22), (0.55, 0.22), (0.5, 0.02)], (*color, 255))
    c.disc(0.46, 0.7, 0.025, (255, 230, 60, 255))
    c.disc(0.54, 0.7, 0.025, (255, 230, 60, 255))


def dragon_nest(metal):
    """A nest seen from above as it lies on the parade ground: a ring of straw and twigs round a hollow,
    rimmed by stones of its dragon's metal."""
    def draw(c):
        c.disc(0.5, 0.5, 0.47, (150, 120, 70, 255))
        c.disc(0.5, 0.5, 0.34, (95, 70, 40, 255))
        c.disc(0.5, 0.5, 0.27, (120, 95, 60, 255))
        for k in range(10):
            a = 2 * math.pi * k / 10
            x, y = 0.5 + 0.41 * math.cos(a), 0.5 + 0.41 * math.sin(a)
            c.disc(x, y, 0.055, (*metal, 255))
        for k in range(6):
            a = 2 * math.pi * (k + 0.5) / 6
            x0, y0 = 0.5 + 0.3 * math.cos(a), 0.5 + 0.3 * math.sin(a)
            x1, y1 = 0.5 + 0.44 * math.cos(a + 0.5), 0.5 + 0.44 * math.sin(a + 0.5)
            c.poly([(x0, y0), (x1, y1), (x1 + 0.02, y1 + 0.02), (x0 + 0.02, y0 + 0.02)], (200, 170, 110, 255))
    return draw


def pictured(name, color):
    """The picture tools/ui_pictures.py draws of a thing, in the thing's colour."""
    def draw(c):
        c.px = ui_pictures.draw(name, c.size, color)
    return draw


def troop(body, weapon):
    def draw(c):
        figure(c, body, mark=weapon)
    return draw


def shield(c):
    c.poly([(0.22, 0.5), (0.42, 0.5), (0.42, 0.25), (0.32, 0.16), (0.22, 0.25)], (190, 190, 200, 255))


def horse(c):
    c.rect(0.12, 0.16, 0.88, 0.36, (130, 90, 60, 255))
    c.rect(0.78, 0.3, 0.9, 0.5, (130, 90, 60, 255))
    for x in (0.18, 0.34, 0.66, 0.8):
        c.rect(x, 0.02, x + 0.05, 0.16, (100, 70, 45, 255))


def spyglass(c):
    horse(c)
    c.rect(0.6, 0.62, 0.9, 0.67, (200, 170, 90, 255))


def sword(c):
    c.rect(0.7, 0.3, 0.74, 0.78, (215, 215, 225, 255))
    c.rect(0.62, 0.36, 0.82, 0.4, (160, 120, 50, 255))


def gun(c):
    c.rect(0.56, 0.42, 0.92, 0.47, (60, 60, 60, 255))


def staff(c):
    c.rect(0.74, 0.1, 0.77, 0.8, (120, 80, 40, 255))
    c.disc(0.755, 0.82, 0.06, (130, 90, 230, 255))


def golem(c):
    c.rect(0.2, 0.06, 0.8, 0.64, (140, 135, 125, 255))
    c.rect(0.32, 0.64, 0.68, 0.86, (150, 145, 135, 255))
    c.disc(0.42, 0.76, 0.03, (120, 220, 250, 255))
    c.disc(0.58, 0.76, 0.03, (120, 220, 250, 255))


def city_ground(c):
    c.rect(0, 0, 1, 1, (92, 140, 66, 255))
    s = c.size
    for y in range(s):
        for x in range(s):
            if (x * 7 + y * 13) % 29 == 0:
                c.px[y][x] = (78, 124, 56, 255)
    road = (178, 150, 108, 255)
    c.rect(0.47, 0.04, 0.53, 0.96, road)
    c.rect(0.06, 0.34, 0.94, 0.38, road)
    c.rect(0.06, 0.62, 0.94, 0.66, road)
    c.disc(0.5, 0.5, 0.08, road)
    c.rect(0.0, 0.0, 1.0, 0.03, (70, 110, 150, 255))
    c.rect(0.0, 0.97, 1.0, 1.0, (60, 100, 50, 255))


def outskirts_ground(c):
    """The woods around the city, laid as tiles: meadow under clumps of trees, seamless at the edges."""
    c.rect(0, 0, 1, 1, (76, 118, 56, 255))
    s = c.size
    for y in range(s):
        for x in range(s):
            if (x * 11 + y * 5) % 17 == 0:
                c.px[y][x] = (68, 108, 50, 255)
    trees = random.Random(7)
    for _ in range(90):
        cx, cy = trees.random(), trees.random()
        r = 0.012 + trees.random() * 0.02
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                c.disc(cx + dx, cy + dy, r, (40, 80, 38, 255))
                c.disc(cx + dx - r * 0.3, cy + dy - r * 0.3, r * 0.55, (58, 104, 48, 255))


def world_ground(c):
    c.rect(0, 0, 1, 1, (104, 148, 74, 255))
    s = c.size
    for y in range(s):
        for x in range(s):
            h = (x * 31 + y * 17 + (x * y) % 11) % 23
            if h == 0:
                c.px[y][x] = (88, 130, 62, 255)
            elif h == 1:
                c.px[y][x] = (118, 160, 86, 255)


# ---- the battle replay's looks: its soldiers by kind and by the parity of their tier (odd tiers human,
# even tiers dwarf or elf), the hell gate's demons, the monsters, the projectiles, the blows' marks and the
# battlefields ----


def beard(c, color=(200, 120, 60)):
    c.poly([(0.4, 0.7), (0.6, 0.7), (0.56, 0.52), (0.5, 0.48), (0.44, 0.52)], (*color, 255))


def axe(c):
    c.rect(0.74, 0.1, 0.77, 0.66, (120, 80, 40, 255))
    c.poly([(0.77, 0.66), (0.92, 0.72), (0.92, 0.5), (0.77, 0.56)], (200, 200, 210, 255))


def stout(body, weapon, hair=(200, 120, 60)):
    """A dwarf: a broad, short body, a beard and the kind's weapon."""
    def draw(c):
        c.disc(0.5, 0.1, 0.18, (0, 0, 0, 70))
        c.poly([(0.22, 0.08), (0.78, 0.08), (0.68, 0.52), (0.32, 0.52)], (*body, 255))
        c.disc(0.5, 0.62, 0.14, (240, 200, 170, 255))
        c.rect(0.36, 0.7, 0.64, 0.78, (*shade(body, 0.7), 255))
        beard(c, hair)
        weapon(c)
    return draw


def slender(body, weapon, hair=(240, 220, 120)):
    """An elf: a tall, narrow body, long fair hair and pointed ears."""
    def draw(c):
        c.disc(0.5, 0.1, 0.14, (0, 0, 0, 70))
        c.poly([(0.34, 0.08), (0.66, 0.08), (0.58, 0.66), (0.42, 0.66)], (*body, 255))
        c.poly([(0.38, 0.84), (0.62, 0.84), (0.64, 0.6), (0.36, 0.6)], (*hair, 255))
        c.disc(0.5, 0.78, 0.12, (245, 215, 185, 255))
        c.poly([(0.38, 0.8), (0.3, 0.88), (0.4, 0.76)], (245, 215, 185, 255))
        c.poly([(0.62, 0.8), (0.7, 0.88), (0.6, 0.76)], (245, 215, 185, 255))
        weapon(c)
    return draw


def demon(weapon, skin=(150, 40, 50)):
    """A hell gate's soldier: a dark red body, horns and glowing eyes."""
    def draw(c):
        figure(c, (60, 20, 40), head=skin, mark=weapon)
        c.poly([(0.38, 0.82), (0.3, 0.98), (0.44, 0.86)], (230, 220, 200, 255))
        c.poly([(0.62, 0.82), (0.7, 0.98), (0.56, 0.86)], (230, 220, 200, 255))
        c.disc(0.45, 0.75, 0.025, (255, 220, 40, 255))
        c.disc(0.55, 0.75, 0.025, (255, 220, 40, 255))
    return draw


def goblin(skin, cloth, bandana=None):
    """A goblin standing as on the battlefield: a small body in its rags, a big green head with long pointed
    ears and red eyes, a crooked blade; the chief wears a red bandana."""
    def draw(c):
        c.disc(0.5, 0.08, 0.24, (0, 0, 0, 70))
        c.rect(0.36, 0.04, 0.44, 0.26, (*shade(skin, 0.7), 255))
        c.rect(0.56, 0.04, 0.64, 0.26, (*shade(skin, 0.7), 255))
        c.poly([(0.3, 0.22), (0.7, 0.22), (0.64, 0.52), (0.36, 0.52)], (*cloth, 255))
        c.poly([(0.3, 0.72), (0.06, 0.86), (0.34, 0.62)], (*skin, 255))
        c.poly([(0.7, 0.72), (0.94, 0.86), (0.66, 0.62)], (*skin, 255))
        c.disc(0.5, 0.68, 0.2, (*skin, 255))
        c.disc(0.42, 0.7, 0.035, (230, 50, 40, 255))
        c.disc(0.58, 0.7, 0.035, (230, 50, 40, 255))
        c.rect(0.42, 0.58, 0.58, 0.61, (50, 30, 30, 255))
        if bandana is not None:
            c.rect(0.32, 0.76, 0.68, 0.82, (*bandana, 255))
        c.rect(0.74, 0.2, 0.77, 0.5, (120, 80, 40, 255))
        c.poly([(0.72, 0.5), (0.8, 0.5), (0.78, 0.74), (0.74, 0.7)], (200, 200, 210, 255))
    return draw


def beast(fur, belly, horns=None, eyes=(250, 60, 40)):
    """A monster seen from the side as it stands on the battlefield: a heavy body on four legs, a head with
    jaws and, for the greater ones, horns."""
    def draw(c):
        c.disc(0.5, 0.08, 0.3, (0, 0, 0, 70))
        for x in (0.2, 0.34, 0.6, 0.74):
            c.rect(x, 0.04, x + 0.08, 0.3, (*shade(fur, 0.7), 255))
        c.poly([(0.12, 0.26), (0.78, 0.26), (0.86, 0.42), (0.8, 0.6), (0.2, 0.62), (0.08, 0.44)], (*fur, 255))
        c.poly([(0.24, 0.26), (0.7, 0.26), (0.66, 0.36), (0.28, 0.36)], (*belly, 255))
        c.poly([(0.1, 0.5), (0.02, 0.66), (0.16, 0.58)], (*shade(fur, 0.8), 255))
        c.disc(0.8, 0.64, 0.15, (*fur, 255))
        c.poly([(0.84, 0.56), (0.99, 0.58), (0.96, 0.66), (0.86, 0.68)], (*shade(fur, 0.85), 255))
        c.poly([(0.88, 0.56), (0.9, 0.52), (0.92, 0.56)], (245, 245, 235, 255))
        c.poly([(0.94, 0.57), (0.96, 0.53), (0.98, 0.58)], (245, 245, 235, 255))
        c.disc(0.84, 0.7, 0.03, (*eyes, 255))
        if horns is not None:
            c.poly([(0.72, 0.74), (0.66, 0.96), (0.78, 0.78)], (*horns, 255))
            c.poly([(0.84, 0.76), (0.9, 0.98), (0.9, 0.76)], (*horns, 255))
        else:
            c.poly([(0.72, 0.74), (0.74, 0.88), (0.8, 0.76)], (*shade(fur, 0.8), 255))
    return draw


def glow(inner, outer):
    """A ball of fire or magic in flight."""
    def draw(c):
        c.disc(0.5, 0.5, 0.46, (*outer, 110))
        c.disc(0.5, 0.5, 0.32, (*outer, 220))
        c.disc(0.5, 0.5, 0.18, (*inner, 255))
    return draw


def burst(color, rays=8):
    """The mark a blow leaves on its target: a star of rays round a bright core."""
    def draw(c):
        for k in range(rays):
            a = 2 * math.pi * k / rays
            x, y = 0.5 + 0.46 * math.cos(a), 0.5 + 0.46 * math.sin(a)
            px, py = -math.sin(a) * 0.07, math.cos(a) * 0.07
            c.poly([(0.5 + px, 0.5 + py), (x, y), (0.5 - px, 0.5 - py)], (*color, 230))
        c.disc(0.5, 0.5, 0.16, (255, 250, 220, 255))
    return draw


def slash(color):
    def draw(c):
        for k, off in enumerate((-0.18, 0.0, 0.18)):
            c.poly([(0.16 + off, 0.86), (0.24 + off, 0.9), (0.84 + off, 0.14), (0.76 + off, 0.1)], (*color, 240))
    return draw


def battlefield(grass, dark, light, dirt, marks=0):
    """A battlefield seen from above: trampled meadow with patches of bare earth and, for the hell gate's,
    glowing cracks; seamless at the edges."""
    def draw(c):
        c.rect(0, 0, 1, 1, (*grass, 255))
        s = c.size
        for y in range(s):
            for x in range(s):
                h = (x * 29 + y * 19 + (x * y) % 13) % 31
                if h == 0:
                    c.px[y][x] = (*dark, 255)
                elif h == 1:
                    c.px[y][x] = (*light, 255)
        patches = random.Random(11)
        for _ in range(26):
            cx, cy = patches.random(), patches.random()
            r = 0.02 + patches.random() * 0.05
            for dx in (-1, 0, 1):
                for dy in (-1, 0, 1):
                    c.disc(cx + dx, cy + dy, r, (*dirt, 255))
                    c.disc(cx + dx + r * 0.3, cy + dy + r * 0.2, r * 0.5, (*shade(dirt, 1.1), 255))
        for _ in range(marks):
            x, y = patches.random(), patches.random()
            for step in range(12):
                x += (patches.random() - 0.5) * 0.05
                y += 0.012
                c.disc(x % 1, y % 1, 0.006, (250, 120, 40, 255))
    return draw


# ---- the world's tiles (lying on their footprint, seen from above) ----


def tile_castle(level):
    def draw(c):
        c.rect(0.04, 0.04, 0.96, 0.96, (160, 150, 130, 255))
        wall = (200 - 10 * level, 190 - 12 * level, 170 - 10 * level)
        c.rect(0.18, 0.18, 0.82, 0.82, (*wall, 255))
        towers = [(0.18, 0.18), (0.82, 0.82), (0.18, 0.82), (0.82, 0.18), (0.5, 0.5)][:level]
        for x, y in towers:
            c.disc(x, y, 0.09 + 0.01 * level, (190, 60, 50, 255))
        c.rect(0.46, 0.04, 0.54, 0.2, (90, 60, 40, 255))
    return draw


def tile_farm(rows):
    def draw(c):
        c.rect(0.06, 0.06, 0.94, 0.94, (200, 180, 70, 255))
        for i in range(rows):
            y = 0.1 + i * (0.8 / rows)
            c.rect(0.1, y, 0.9, y + 0.4 / rows, (120, 150, 50, 255))
        c.disc(0.5, 0.5, 0.16, (230, 200, 90, 255))  # the harvest's stack
    return draw


def tile_goblin(color, bandana=None):
    """A goblin's head seen on its tile, as its icon draws it: long pointed ears, red eyes."""
    def draw(c):
        c.poly([(0.28, 0.56), (0.02, 0.8), (0.32, 0.68)], (*color, 255))
        c.poly([(0.72, 0.56), (0.98, 0.8), (0.68, 0.68)], (*color, 255))
        c.disc(0.5, 0.48, 0.36, (*color, 255))
        c.disc(0.37, 0.52, 0.06, (230, 50, 40, 255))
        c.disc(0.63, 0.52, 0.06, (230, 50, 40, 255))
        c.rect(0.34, 0.26, 0.66, 0.32, (50, 30, 30, 255))
        if bandana is not None:
            c.rect(0.18, 0.64, 0.82, 0.74, (*bandana, 255))
    return draw


def tile_sawmill(c):
    """A sawmill's yard: stacked logs, their cut ends to the eye, and the saw's blade."""
    c.rect(0.06, 0.06, 0.94, 0.94, (150, 120, 70, 255))
    for row, xs in ((0.2, (0.22, 0.42, 0.62)), (0.38, (0.32, 0.52)), (0.56, (0.42,))):
        for x in xs:
            c.disc(x + 0.08, row + 0.08, 0.1, (120, 75, 40, 255))
            c.disc(x + 0.08, row + 0.08, 0.05, (215, 175, 110, 255))
    c.disc(0.76, 0.74, 0.14, (200, 200, 210, 255))
    c.disc(0.76, 0.74, 0.04, (90, 90, 100, 255))


def tile_mine(ore):
    """A mine in a rocky hill: the dark mouth of its shaft propped with beams, lumps of its ore before it."""
    def draw(c):
        c.poly([(0.04, 0.1), (0.3, 0.8), (0.5, 0.92), (0.72, 0.8), (0.96, 0.1)], (130, 125, 120, 255))
        c.disc(0.5, 0.46, 0.18, (40, 32, 30, 255))
        c.rect(0.32, 0.1, 0.68, 0.46, (40, 32, 30, 255))
        c.rect(0.28, 0.1, 0.33, 0.56, (120, 80, 40, 255))
        c.rect(0.67, 0.1, 0.72, 0.56, (120, 80, 40, 255))
        c.rect(0.28, 0.56, 0.72, 0.62, (120, 80, 40, 255))
        for x, y in ((0.14, 0.14), (0.84, 0.16), (0.22, 0.3), (0.8, 0.32)):
            c.disc(x, y, 0.08, (*ore, 255))
    return draw


def tile_monster(color):
    def draw(c):
        c.disc(0.5, 0.5, 0.42, (*color, 255))
        c.poly([(0.2, 0.72), (0.32, 0.98), (0.4, 0.76)], (*shade(color, 0.7), 255))
        c.poly([(0.8, 0.72), (0.68, 0.98), (0.6, 0.76)], (*shade(color, 0.7), 255))
        c.disc(0.36, 0.56, 0.07, (250, 60, 40, 255))
        c.disc(0.64, 0.56, 0.07, (250, 60, 40, 255))
        c.rect(0.34, 0.28, 0.66, 0.34, (240, 240, 230, 255))
    return draw


def tile_dungeon(c):
    c.rect(0.04, 0.04, 0.96, 0.96, (110, 100, 90, 255))
    c.disc(0.5, 0.45, 0.32, (40, 30, 35, 255))
    c.rect(0.18, 0.1, 0.82, 0.45, (40, 30, 35, 255))
    c.disc(0.5, 0.8, 0.06, (230, 200, 80, 255))


def tile_hellgate(color, inner):
    def draw(c):
        c.disc(0.5, 0.5, 0.46, (*color, 255))
        c.disc(0.5, 0.5, 0.32, (*inner, 255))
        c.disc(0.5, 0.5, 0.14, (250, 120, 60, 255))
    return draw


def tile_throne(c):
    c.rect(0.04, 0.04, 0.96, 0.96, (220, 190, 110, 255))
    c.rect(0.2, 0.2, 0.8, 0.8, (240, 210, 90, 255))
    c.poly([(0.3, 0.45), (0.3, 0.7), (0.4, 0.58), (0.5, 0.74), (0.6, 0.58), (0.7, 0.7), (0.7, 0.45)],
           (200, 60, 50, 255))
    c.rect(0.3, 0.36, 0.7, 0.45, (200, 60, 50, 255))


def tile_throne_post(c):
    c.disc(0.5, 0.5, 0.44, (180, 150, 90, 255))
    c.disc(0.5, 0.5, 0.26, (220, 190, 110, 255))
    c.rect(0.46, 0.3, 0.54, 0.78, (110, 80, 50, 255))


def tile_king(c):
    tile_castle(5)(c)
    c.poly([(0.3, 0.4), (0.3, 0.66), (0.4, 0.54), (0.5, 0.7), (0.6, 0.54), (0.7, 0.66), (0.7, 0.4)],
           (250, 210, 40, 255))


def tile_alliance_capital(c):
    """The alliance's capital seen from above: a yard walled in dressed stone, a blue-roofed tower at each
    corner and the gate in the wall's middle, the hall in the yard under its blue roof, and the alliance's
    gold banner over the hall."""
    c.rect(0.04, 0.04, 0.96, 0.96, (140, 136, 128, 255))
    c.rect(0.13, 0.13, 0.87, 0.87, (206, 194, 166, 255))
    for x, y in ((0.15, 0.15), (0.85, 0.15), (0.15, 0.85), (0.85, 0.85)):
        c.disc(x, y, 0.12, (50, 80, 160, 255))
        c.disc(x, y, 0.055, (110, 140, 215, 255))
    c.rect(0.43, 0.02, 0.57, 0.17, (90, 60, 40, 255))
    c.poly([(0.5, 0.24), (0.77, 0.5), (0.5, 0.76), (0.23, 0.5)], (50, 80, 160, 255))
    c.poly([(0.5, 0.33), (0.67, 0.5), (0.5, 0.67), (0.33, 0.5)], (90, 125, 205, 255))
    c.rect(0.485, 0.58, 0.515, 0.9, (80, 55, 35, 255))  # clear of the roof's middle
    c.poly([(0.515, 0.89), (0.74, 0.82), (0.515, 0.74)], (240, 190, 40, 255))


def tile_alliance_flag(c):
    c.disc(0.5, 0.5, 0.4, (90, 80, 70, 120))
    c.rect(0.3, 0.1, 0.36, 0.92, (90, 60, 40, 255))
    c.poly([(0.36, 0.9), (0.86, 0.74), (0.36, 0.56)], (210, 50, 50, 255))


def territory(c):
    c.rect(0.0, 0.0, 1.0, 1.0, (120, 80, 200, 70))
    c.rect(0.0, 0.0, 1.0, 0.04, (150, 110, 230, 200))
    c.rect(0.0, 0.96, 1.0, 1.0, (150, 110, 230, 200))
    c.rect(0.0, 0.0, 0.04, 1.0, (150, 110, 230, 200))
    c.rect(0.96, 0.0, 1.0, 1.0, (150, 110, 230, 200))


def hit_mark(c):
    c.disc(0.5, 0.5, 0.45, (250, 120, 30, 150))
    c.disc(0.5, 0.5, 0.25, (250, 200, 60, 180))


def grown(draw, tier):
    """A building's look in a higher range of its levels: the kind's own picture, its plate rimmed with
    dressed stone, a banner pole at each side (blue for the second range, gold for the third) and, in the
    third, a gold crest over its top."""
    cloth = (50, 90, 200) if tier == 2 else (230, 180, 40)

    def draw_tier(c):
        draw(c)
        c.rect(0.0, 0.0, 1.0, 0.04, (*shade(cloth, 0.8), 255))
        for x in (0.035, 0.965):
            c.rect(x - 0.015, 0.04, x + 0.015, 0.94, (90, 70, 50, 255))
            side = 1 if x < 0.5 else -1
            c.poly([(x, 0.93), (x + side * 0.1, 0.87), (x, 0.8)], (*cloth, 255))
        if tier >= 3:
            c.poly([(0.42, 0.9), (0.44, 0.99), (0.47, 0.94), (0.5, 1.0), (0.53, 0.94), (0.56, 0.99), (0.58, 0.9)],
                   (240, 200, 50, 255))
    return draw_tier


# The first level of each range of a building kind's levels that has a look of its own: the kind's levels
# split in thirds (a kind of one level has one look, of two levels two).
def level_ranges(levels):
    return sorted({1 + (k * levels) // 3 for k in range(3)} & set(range(1, levels + 1)))


def building_levels():
    """Each building kind's number of levels, by its template's name, from the design table."""
    table = json.loads((ROOT / "assets" / "tables" / "Building.json").read_text())
    return {row["PrefabName"]: len(row.get("LevelInfo", [])) for row in table}


# The battle replay's looks (on the city's sheet, whose figures they stand beside): the even tiers' soldiers
# (the odd tiers' are the parade's), the hell gate's demons, the monsters by id, the projectiles and the
# marks of blows by the effects' names.
REPLAY_LOOKS = {
    "Look_DwarfInfantry": stout((150, 60, 50), axe),
    "Look_ElfCavalry": lambda c: (horse(c), slender((60, 140, 90), lambda c: None)(c)),
    "Look_DwarfGunner": stout((120, 90, 60), gun, hair=(150, 150, 150)),
    "Look_ElfMages": slender((50, 140, 150), staff),
    "Look_Demon_Infantry": demon(shield),
    "Look_Demon_Cavalry": lambda c: (horse(c), demon(lambda c: None)(c)),
    "Look_Demon_Gunner": demon(gun),
    "Look_Demon_Mages": demon(staff),
    "Look_Demon_Dragon": lambda c: dragon(c, (90, 20, 60)),
    # The goblins as their icons show them (tools/ui_pictures.py's "Monster_GoblinScout" and "..Raider").
    "Look_Monster_6000001": goblin((110, 160, 70), (120, 90, 60)),
    "Look_Monster_6000002": goblin((90, 140, 60), (90, 70, 60), bandana=(200, 40, 40)),
    "Look_Monster_6000003": beast((90, 80, 120), (150, 140, 170), horns=(230, 220, 200)),
    "Look_Monster_6100001": beast((150, 60, 40), (200, 120, 80), horns=(60, 40, 30), eyes=(255, 220, 40)),
    "Look_Monster_6100002": beast((50, 50, 60), (110, 110, 130), horns=(220, 200, 90), eyes=(120, 220, 255)),
    "Look_Fx_Fireball": glow((255, 240, 160), (240, 110, 30)),
    "Look_Fx_MagicBolt": glow((240, 220, 255), (150, 80, 230)),
    "Look_Fx_Bolt": glow((255, 255, 220), (90, 170, 250)),
    "Look_Fx_Hit_Sword": slash((240, 240, 250)),
    "Look_Fx_Hit_Claw": slash((230, 60, 50)),
    "Look_Fx_Hit_Shot": burst((250, 210, 60)),
    "Look_Fx_Hit_Magic": burst((170, 100, 240)),
    "Look_Fx_Hit_Fire": burst((250, 120, 30)),
    "Look_Fx_Hit_Stone": burst((160, 150, 130), rays=6),
    "Look_Fx_Hit_Bolt": burst((110, 190, 255), rays=10),
    "Look_Fx_Hit_Charge": slash((250, 200, 80)),
    "Look_Fx_Hit_Cry": burst((240, 90, 90), rays=12),
    "Look_Fx_Hit_Shield": burst((120, 200, 240), rays=6),
}


# The dragon kinds of the parade's nests and their metals (as their icons show them).
DRAGON_METALS = {"Copper": (196, 104, 62), "Brass": (214, 178, 78), "Bronze": (150, 102, 48),
                 "Silver": (192, 198, 210)}
# name: (drawing, the colour the sheet records, a word for readers)
CITY = {
    "Look_Castle": castle,
    "Look_CastleSkin_8800100": lambda c: castle(c, (240, 236, 226), (220, 170, 40), (40, 80, 200)),
    "Look_Academy": academy,
    "Look_Barracks": barracks,
    "Look_TradingPort": trading_port,
    "Look_Watchtower": watchtower,
    "Look_Infirmary": infirmary,
    "Look_Farm": farm,
    "Look_Sawmill": sawmill,
    "Look_Alley": alley,
    "Look_Forge": forge,
    "Look_Vault": vault,
    "Look_TreeOfLife": tree_of_life,
    "Look_Embassy": embassy,
    "Look_Board": board,
    "Look_HolyObelisk": holy_obelisk,
    "Look_Jail": jail,
    "Look_HallOfHero": hall_of_hero,
    "Look_Podium": podium,
    "Look_Scaffold": scaffold,
    "Look_EmptySlot": empty_slot,
    "Look_Lock": lock,
    "Look_Lord_Knight": lord((70, 90, 160), knight_mark),
    "Look_Lord_Sorceress": lord((120, 60, 170), sorceress_mark),
    "Look_Lord_Warlord": lord((150, 50, 40), warlord_mark),
    "Look_Dragon": dragon,
    "Look_Infantry": troop((60, 100, 170), shield),
    "Look_Cavalry": troop((170, 120, 60), horse),
    "Look_Gunner": troop((90, 120, 70), gun),
    "Look_Mages": troop((110, 70, 170), staff),
    "Look_Golem": golem,
    "Look_TroopDragon": lambda c: dragon(c, (60, 130, 70)),
    # The parade's four dragons in their nests, each in its metal, and the nests (their stones too).
    **{f"Look_Dragon_{kind}": pictured("Troop_Dragon", metal) for kind, metal in DRAGON_METALS.items()},
    **{f"Look_DragonNest_{kind}": dragon_nest(metal) for kind, metal in DRAGON_METALS.items()},
    **REPLAY_LOOKS,
}
WORLD = {
    **{f"Tile_Castle_Lv{n}": tile_castle(n) for n in range(1, 8)},
    "Tile_Farm_1": tile_farm(3),
    "Tile_Farm_2": tile_farm(5),
    "Tile_Farm_Elite": tile_farm(8),
    "Tile_Sawmill": tile_sawmill,
    "Tile_IronMine": tile_mine((170, 180, 200)),
    "Tile_ManaMine": tile_mine((90, 120, 230)),
    "Tile_GoldMine": tile_mine((240, 200, 50)),
    "Tile_Monster_6000001": tile_goblin((110, 160, 70)),
    "Tile_Monster_6000002": tile_goblin((90, 140, 60), bandana=(200, 40, 40)),
    "Tile_Dragon_Bahamut": lambda c: dragon(c, (140, 20, 30)),
    "Tile_Dungeon": tile_dungeon,
    "Tile_HellGate": tile_hellgate((90, 30, 110), (40, 10, 50)),
    "Tile_HellGate_Attacked": hit_mark,
    "Tile_Throne": tile_throne,
    "Tile_ThronePost": tile_throne_post,
    "Tile_King": tile_king,
    "Tile_AllianceCapital": tile_alliance_capital,
    "Tile_AllianceFlag": tile_alliance_flag,
    "Tile_Territory": territory,
    "March_Infantry": troop((60, 100, 170), shield),
    "March_Cavalry": troop((170, 120, 60), horse),
    "March_Gunner": troop((90, 120, 70), gun),
    "March_Mages": troop((110, 70, 170), staff),
    "March_Scout": troop((70, 70, 80), spyglass),
    "March_Hero": troop((200, 160, 50), sword),
}
GROUND = {"Ground_City": city_ground, "Ground_Outskirts": outskirts_ground, "Ground_World": world_ground,
          "Ground_Battle": battlefield((110, 150, 76), (94, 134, 62), (126, 166, 90), (150, 124, 86)),
          "Ground_Battle_Monster": battlefield((84, 116, 64), (70, 100, 54), (98, 130, 74), (112, 96, 70)),
          "Ground_Battle_Hellgate": battlefield((96, 70, 60), (80, 56, 50), (112, 84, 70), (60, 40, 40), marks=18)}


def level_looks(levels):
    """The looks of every building kind's ranges of levels past the first, added to the city's sheet, and
    each kind's template entries ("first level:sprite", ...)."""
    entries = {}
    for prefab, sprite in BUILDINGS.items():
        ranges = level_ranges(levels.get(prefab, 1)) if prefab in levels else [1]
        looks = [f"1:{sprite}"]
        for tier, first in enumerate(ranges[1:], start=2):
            CITY[f"{sprite}_{tier}"] = grown(CITY[sprite], tier)
            looks.append(f"{first}:{sprite}_{tier}")
        entries[prefab] = ",".join(looks)
    return entries


def average(canvas):
    n, acc = 0, [0, 0, 0]
    for row in canvas.px:
        for r, g, b, a in row:
            if a >= 128:
                n += 1
                acc[0] += r
                acc[1] += g
                acc[2] += b
    return [int(v / max(n, 1)) for v in acc]


def write_sheet(name, cell, looks, outline=True):
    folder = ROOT / "assets" / "sprites" / name
    folder.mkdir(parents=True, exist_ok=True)
    entries = []
    for sprite, draw in looks.items():
        c = Canvas(cell)
        draw(c)
        if outline:
            c.outline()
        (folder / f"{sprite}.png").write_bytes(c.png())
        entries.append({"name": sprite, "color": average(c), "image": f"{name}/{sprite}.png"})
    sheet = {"name": name, "cell": cell, "script": SCRIPT, "sprites": entries}
    lines = ",\n".join("  " + json.dumps(e) for e in entries)
    text = (f'{{"name": "{name}", "cell": {cell}, "script": "{SCRIPT}", "sprites": [\n{lines}\n]}}\n')
    json.loads(text)
    (ROOT / "assets" / "sprites" / f"{name}.json").write_text(text)
    return sheet


# ---- hanging the looks on the templates ----


def renderer(sprite, size, facing=0, order=0, pivot=None, color=None):
    fields = {"sprite": sprite, "size": [round(size[0], 4), round(size[1], 4)], "facing": facing}
    if order:
        fields["sortingOrder"] = order
    if pivot is not None:
        fields["pivot"] = pivot
    if color is not None:
        fields["color"] = color
    return {"type": "SpriteRenderer", "fields": fields}


def find(node, path):
    for part in path.split("/"):
        node = next((c for c in node.get("children", []) if c["name"] == part), None)
        if node is None:
            return None
    return node


def with_renderer(node, component):
    others = [c for c in node.get("components", []) if c.get("type") != "SpriteRenderer"]
    node["components"] = others + [component]


def tidy(value):
    """Whole numbers written as integers, as the templates write them."""
    if isinstance(value, float) and value.is_integer():
        return int(value)
    if isinstance(value, list):
        return [tidy(v) for v in value]
    if isinstance(value, dict):
        return {k: tidy(v) for k, v in value.items()}
    return value


def edit(path, change):
    file = ROOT / "assets" / "content" / path
    data = json.loads(file.read_text())
    change(data)
    data = tidy(data)
    file.write_text(json.dumps(data) + ("\n" if file.read_text().endswith("\n") else ""))


BUILDINGS = {
    "Castle": "Look_Castle", "Castle_Skin_8800100": "Look_CastleSkin_8800100", "Academy": "Look_Academy",
    "Barracks": "Look_Barracks", "TradingPort": "Look_TradingPort", "Watchtower": "Look_Watchtower",
    "Infirmary": "Look_Infirmary", "Farm": "Look_Farm", "Sawmill": "Look_Sawmill", "Alley": "Look_Alley",
    "Forge": "Look_Forge", "Vault": "Look_Vault", "HallOfHero": "Look_HallOfHero", "Podium": "Look_Podium",
    "Embassy": "Look_Embassy", "Board": "Look_Board", "Jail": "Look_Jail",
    "HolyObelisk": "Look_HolyObelisk", "TreeOfLife": "Look_TreeOfLife",
}
FOOTPRINT = 16.0


def building(sprite, looks=None):
    def change(data):
        body = find(data, "Model/Body")
        height = float(body.get("scale", [10, 12, 10])[1])
        scale = body.get("scale", [10, height, 10])
        # The box the tap hits: the slot's footprint, as high as the body.
        box = {"center": [0, height / 2, 0], "size": [FOOTPRINT, height, FOOTPRINT]}
        components = data.setdefault("components", [])
        collider = next((c for c in components if c["type"] == "BoxCollider"), None)
        if collider is None:
            components.insert(0, {"type": "BoxCollider", "fields": box})
        else:
            collider["fields"] = box
        # The image at the box's centre, as wide as the box and as high as its outline at 45 degrees.
        body["position"] = [0, height / 2, 0]
        outline = (height + FOOTPRINT) * COS45
        with_renderer(body, renderer(sprite, (FOOTPRINT / scale[0], outline / scale[1])))
        # The look of each range of the kind's levels (the city shows the one of the building's level).
        others = [c for c in body["components"] if c.get("type") != "LevelLooks"]
        body["components"] = others + ([{"type": "LevelLooks", "fields": {"looks": looks}}] if looks else [])
    return change


def slot(data):
    plot = find(data, "Plot")
    plot["scale"] = [1, 1, 1]
    plot["position"] = [0, 0.05, 0]
    with_renderer(plot, renderer("Look_EmptySlot", (FOOTPRINT, FOOTPRINT), facing=1, order=-1))
    collider = next(c for c in data["components"] if c["type"] == "BoxCollider")
    collider["fields"] = {"center": [0, 1, 0], "size": [FOOTPRINT, 2, FOOTPRINT]}


def scaffold_look(data):
    frame = find(data, "Frame")
    scale = frame.get("scale", [12, 14, 12])
    frame["position"] = [0, scale[1] / 2, 0]
    outline = (scale[1] + FOOTPRINT) * COS45
    with_renderer(frame, renderer("Look_Scaffold", ((FOOTPRINT + 2) / scale[0], (outline + 2) / scale[1]),
                                  order=1))


def lock_look(data):
    node = find(data, "Lock")
    with_renderer(node, renderer("Look_Lock", (3, 3), order=2))


def standing(node_path, sprite, size, pivot=(0.5, 0.0), order=0):
    def change(data):
        node = find(data, node_path) if node_path else data
        with_renderer(node, renderer(sprite, size, pivot=list(pivot), order=order))
    return change


# Where a world object's name tag hangs: the world camera looks down at 45 degrees, so a point `d` below
# the ground stands d * cos 45 under the object's middle on the screen, and the lower edge of a look
# `footprint` wide lying on the ground stands footprint / 2 * sin 45 under it. The tag is centred on its
# anchor and half as high as a third of a tile at the farthest zoom (less nearer, where the map grows faster
# than the tag): an anchor half the footprint plus 0.55 below the ground keeps the tag's top edge clear of
# the look's lower edge at every zoom, whatever the object's size.
def name_anchor_depth(footprint):
    return round(footprint / 2 + 0.55, 3)


def world_tile(sprite, footprint, order=0, tiles=1):
    """A world object's look lying on its tiles. An object wider than one tile gets a touch box over all
    of them (without one the world model gives it a box one tile wide, and a tap on the rest of its
    picture would land on the ground, as on a vacant tile). Its name tag's anchor ("anchor/name") hangs
    below the look (name_anchor_depth)."""
    def change(data):
        name = find(data, "anchor/name")
        if name is not None:
            name["position"] = [0, -name_anchor_depth(footprint), 0]
        if tiles > 1:
            others = [c for c in data.get("components", []) if c.get("type") != "BoxCollider"]
            data["components"] = others + [{"type": "BoxCollider", "fields": {
                "center": [0, 1, 0], "size": [tiles, 2, tiles]}}]
        art = find(data, "Art")
        # The look's own parts under it (an alliance flag's mark) stay as the template has them.
        children = art.get("children")
        art.clear()
        art.update({"name": "Art", "position": [0, 0.02, 0],
                    "components": [renderer(sprite, (footprint, footprint), facing=1, order=order)]})
        if children:
            art["children"] = children
    return change


def scene_ground(path, sprite, size, order):
    def change(data):
        ground = find(data, path)
        with_renderer(ground, renderer(sprite, (size, size), facing=1, order=order))
    return change


def outskirts(tile, count, order):
    """The woods under the city's ground ("Bg_City_Root/Outskirts", made when missing): `count` by `count`
    tiles of `tile` units around the centre, so that wherever the city's camera pans and however far it
    zooms out the view ends on them, never on empty space."""
    def change(data):
        root = find(data, "Bg_City_Root")
        node = find(data, "Bg_City_Root/Outskirts")
        if node is None:
            node = {"name": "Outskirts"}
            children = root.setdefault("children", [])
            at = next((i + 1 for i, c in enumerate(children) if c["name"] == "Ground"), 0)
            children.insert(at, node)
        node.pop("components", None)
        first = -tile * (count - 1) / 2
        node["children"] = [
            {"name": f"Woods_{i}_{j}", "position": [first + i * tile, 0, first + j * tile],
             "components": [renderer("Ground_Outskirts", (tile, tile), facing=1, order=order)]}
            for j in range(count) for i in range(count)]
    return change


# Where the nests lie in the parade ("Bg_City_Root/TroopReview"): two by two right of the four blocks, the
# copper and the brass nest in front, far enough apart that a dragon standing in a front nest leaves the
# one behind it in sight.
NEST_PLACES = {"Copper": (64, 4), "Brass": (84, 4), "Bronze": (64, 26), "Silver": (84, 26)}
NEST_SIZE = 15


def dragon_nests(data):
    """The parade's four nests ("<Kind>DragonNest", each with its lying "Bed"), replacing the ones this
    script put there before; the city gives each its dragon's model "Dragon_<Kind>"."""
    parade = find(data, "Bg_City_Root/TroopReview")
    children = [c for c in parade.get("children", []) if not c["name"].endswith("DragonNest")]
    for kind in DRAGON_METALS:
        x, z = NEST_PLACES[kind]
        children.append({"name": f"{kind}DragonNest", "position": [x, 0, z],
                         "children": [{"name": "Bed", "position": [0, 0.05, 0], "components": [
                             renderer(f"Look_DragonNest_{kind}", (NEST_SIZE, NEST_SIZE), facing=1, order=-1)]}]})
    parade["children"] = children


def nest_dragon(kind):
    """A dragon's model in its nest ("character_prefab/troop/Dragon_<Kind>"): its picture standing on the
    nest, at a quarter of its size in the nest (the parade shows it four times larger), and the two idle
    states the nest gives it while it lands and once it has settled."""
    name = f"Dragon_{kind}"
    clips = [{"name": f"{name}_Idle_1", "length": 1, "loop": True}, {"name": f"{name}_Idle_2", "length": 1, "loop": True}]
    data = {"name": name, "components": [{"type": "Animator", "fields": {"controller": {
        "clips": clips,
        "states": [{"name": "Idle_1", "clip": clips[0]["name"]}, {"name": "Idle_2", "clip": clips[1]["name"]}],
        "transitions": [{"from": "*", "to": "Idle_1", "trigger": "Idle_1"},
                        {"from": "*", "to": "Idle_2", "trigger": "Idle_2"}]}}}],
        "children": [{"name": "Body", "components": [renderer(f"Look_Dragon_{kind}", (3, 3), pivot=[0.5, 0])]}]}
    (ROOT / "assets/content/character_prefab/troop" / f"{name}.prefab").write_text(json.dumps(tidy(data)))


# ---- the battle replay's templates ----

# The replay's battlefield: tiles 10 units apart, tile (1, 1) at the origin, X toward -x, Y toward +z. The
# camera looks down at 45 degrees over the middle of the field from the attackers' side (high Y), so the
# attackers stand at the bottom of the screen, the defenders at the top and X runs from left to right.
FIELD_CENTRE = (-40.0, 0.0, 45.0)
FIELD_CAMERA_DISTANCE = 100.0
FIELD_VIEW = 50  # half the height the orthographic camera sees: about six tiles across a portrait screen
# A soldier's scale: four of them side by side fill most of a tile.
SOLDIER = 3.0
REPLAY_SOLDIERS = {
    "Troop_HumanInfantry": "Look_Infantry", "Troop_DwarfInfantry": "Look_DwarfInfantry",
    "Troop_HumanCavalry": "Look_Cavalry", "Troop_ElfCavalry": "Look_ElfCavalry",
    "Troop_HumanGunner": "Look_Gunner", "Troop_DwarfGunner": "Look_DwarfGunner",
    "Troop_HumanMages": "Look_Mages", "Troop_ElfMages": "Look_ElfMages",
}
DEMONS = {"Infantry": "Look_Demon_Infantry", "Cavalry": "Look_Demon_Cavalry", "Gunner": "Look_Demon_Gunner",
          "Mages": "Look_Demon_Mages"}
MONSTERS = ("6000001", "6000002", "6000003", "6100001", "6100002")
# The effects by name: their look, their size and how high over their parent they stand.
EFFECT_LOOKS = {
    "Fx_Projectile_Fireball": ("Look_Fx_Fireball", 2.2, 0), "Fx_Projectile_Magic": ("Look_Fx_MagicBolt", 1.6, 0),
    "Projectile_Bolt": ("Look_Fx_Bolt", 4.0, 0),
    "Fx_Hit_Sword": ("Look_Fx_Hit_Sword", 4.0, 2.0), "Fx_Hit_Claw": ("Look_Fx_Hit_Claw", 5.0, 3.0),
    "Fx_Hit_Shot": ("Look_Fx_Hit_Shot", 3.5, 2.0), "Fx_Hit_Magic": ("Look_Fx_Hit_Magic", 4.0, 2.0),
    "Fx_Hit_Fire": ("Look_Fx_Hit_Fire", 5.0, 2.5), "Fx_Hit_Stone": ("Look_Fx_Hit_Stone", 4.5, 2.0),
    "FX_Hit_Bolt": ("Look_Fx_Hit_Bolt", 7.0, 3.0), "FX_Hit_Charge": ("Look_Fx_Hit_Charge", 7.0, 3.0),
    "FX_Hit_Cry": ("Look_Fx_Hit_Cry", 7.0, 3.0), "FX_Hit_Shield": ("Look_Fx_Hit_Shield", 7.0, 3.0),
}


def figure_animator(prefix=""):
    """A replay figure's states: it walks, strikes, falls (the end of its clip "Die" lets it sink) and
    cheers."""
    clips = [{"name": f"{prefix}Move", "length": 1, "loop": True}, {"name": f"{prefix}Attack", "length": 0.6},
             {"name": "Die", "length": 0.8}, {"name": f"{prefix}Win", "length": 1, "loop": True}]
    states = [{"name": f"{prefix}Idle"}] + [{"name": f"{prefix}{clip['name'].removeprefix(prefix)}", "clip": clip["name"]}
                                           for clip in clips]
    transitions = [{"from": "*", "to": f"{prefix}{trigger}", "trigger": trigger}
                   for trigger in ("Move", "Attack", "Die", "Win")]
    transitions.append({"from": f"{prefix}Attack", "to": f"{prefix}Idle", "exit": True})
    return {"type": "Animator", "fields": {"controller": {"clips": clips, "states": states,
                                                          "transitions": transitions}}}


def write_template(folder, name, data):
    path = ROOT / "assets/content" / folder / f"{name}.prefab"
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(tidy(data)))


def soldier(name, sprite, mage=False):
    """A soldier of a formation: its look standing on its feet, SOLDIER units wide; a mage's first child is
    the head of its staff, where its bolts start."""
    children = [{"name": "Body", "components": [renderer(sprite, (1, 1.2), pivot=[0.5, 0])]}]
    if mage:
        children.insert(0, {"name": "Staff", "position": [0.26, 0.98, 0]})
    return {"name": name, "scale": [SOLDIER, SOLDIER, SOLDIER], "components": [figure_animator()],
            "children": children}


def replay_templates():
    for name, sprite in REPLAY_SOLDIERS.items():
        write_template("character_prefab/troop", name, soldier(name, sprite, mage="Mages" in name))
    # The golem: one figure twice a soldier's height. (The dragon, "Troop_Dragon", is the world's marching
    # dragon too and keeps its template.)
    write_template("character_prefab/troop", "Troop_Golem", {
        "name": "Troop_Golem", "scale": [5, 5, 5], "components": [figure_animator()],
        "children": [{"name": "Body", "components": [renderer("Look_Golem", (1, 1.1), pivot=[0.5, 0])]}]})
    # The hell gate's troops: demons of each kind, both tiers alike, and its dragon.
    for kind, sprite in DEMONS.items():
        for tier in (1, 2):
            name = f"Hellgate_Human{kind}_T{tier}"
            write_template("character_prefab/troop_demon", name, soldier(name, sprite, mage=kind == "Mages"))
    # The hell gate's golem: the same stone figure.
    write_template("character_prefab/troop_demon", "Hellgate_Golem", {
        "name": "Hellgate_Golem", "scale": [5, 5, 5], "components": [figure_animator()],
        "children": [{"name": "Body", "components": [renderer("Look_Golem", (1, 1.1), pivot=[0.5, 0])]}]})
    write_template("character_prefab/troop_demon", "Hellgate_Dragon", {
        "name": "Hellgate_Dragon", "scale": [3, 3, 3], "components": [figure_animator("Dragon_")],
        "children": [{"name": "Mouse", "position": [0, 2, 1]},
                     {"name": "Body", "components": [renderer("Look_Demon_Dragon", (3, 3.5), pivot=[0.5, 0])]}]})
    # The monsters as they stand on the battlefield (their "Mouse" spits the ranged ones' fire).
    for monster in MONSTERS:
        name = f"Monster_{monster}"
        write_template("character_prefab/monster", name, {
            "name": name, "components": [figure_animator()], "children": [
                {"name": "Mouse", "position": [0, 4, 3]},
                {"name": "Body", "components": [renderer(f"Look_Monster_{monster}", (10, 8), pivot=[0.5, 0])]}]})
    # The dragon walks and strikes on the world map too; in the replay it also falls and cheers.
    def dragon_states(data):
        others = [c for c in data.get("components", []) if c.get("type") != "Animator"]
        data["components"] = [figure_animator("Dragon_")] + others
    edit("character_prefab/troop/Troop_Dragon.prefab", dragon_states)
    for name, (sprite, size, height) in EFFECT_LOOKS.items():
        def change(data, sprite=sprite, size=size, height=height):
            node = find(data, "Glow")
            node["position"] = [0, height, 0]
            with_renderer(node, renderer(sprite, (size, size), order=5))
        edit(f"3D_Effect_Prefab/{name}.prefab", change)


def replay_scenery(scene, ground):
    """A replay's scenery: its battlefield's ground under the middle of the field and the "Main Camera"
    the replay finds, replacing the ones this script put there before."""
    def change(data):
        # The ground: 4 by 4 tiles of 70 units round the middle of the field.
        node = find(data, f"{scene}_Root/Ground")
        node.pop("components", None)
        node["position"] = list(FIELD_CENTRE)
        tile, count = 70, 4
        first = -tile * (count - 1) / 2
        node["children"] = [
            {"name": f"Field_{i}_{j}", "position": [first + i * tile, 0, first + j * tile],
             "components": [renderer(ground, (tile, tile), facing=1, order=-10)]}
            for j in range(count) for i in range(count)]
        data["children"] = [c for c in data["children"] if c["name"] != "CameraAnchor"]
        d = round(FIELD_CAMERA_DISTANCE * COS45, 3)
        # The camera turns to look at its anchor when it wakes: the anchor stands in the middle of the field.
        data["children"].append({"name": "CameraAnchor", "position": list(FIELD_CENTRE), "children": [{
            "name": "Main Camera", "position": [0, d, d], "rotation": [45, 180, 0],
            "components": [{"type": "Camera", "fields": {"orthographic": True, "orthographicSize": FIELD_VIEW,
                                                         "farClipPlane": 2000}},
                           {"type": "TouchCamera"}],
            "tag": "MainCamera"}]})
    return change


def missing_tile(path, like, name):
    """A world tile template the tables name that the content lacks: made from a sibling's."""
    file = ROOT / "assets" / "content" / path
    if file.exists():
        return
    data = json.loads((ROOT / "assets" / "content" / like).read_text())
    data["name"] = name
    file.write_text(json.dumps(data))


def main():
    missing_tile("character_prefab/monster/Monster_6000002_world.prefab",
                 "character_prefab/monster/Monster_6000001_world.prefab", "Monster_6000002_world")
    missing_tile("Building_Prefab/world_building/Dungeon_world.prefab",
                 "Building_Prefab/world_building/World_HellGate_1.prefab", "Dungeon_world")
    for name in ("World_Farm_Elite", "World_Sawmill_1", "World_IronMine_1", "World_ManaMine_1", "World_GoldMine_1"):
        missing_tile(f"Building_Prefab/world_building/{name}.prefab",
                     "Building_Prefab/world_building/World_Farm_1.prefab", name)
    ranges = level_looks(building_levels())
    write_sheet("World_City", 128, CITY)
    write_sheet("World_Map", 64, WORLD)
    write_sheet("World_Ground", 256, GROUND, outline=False)

    for prefab, sprite in BUILDINGS.items():
        looks = ranges.get(prefab, "") if "," in ranges.get(prefab, "") else None
        edit(f"Building_Prefab/{prefab}.prefab", building(sprite, looks))
    edit("Building_Prefab/City_Slot.prefab", slot)
    for name in ("Scaffold_Medium", "building_scaffold_castle"):
        edit(f"Building_Prefab/building_scaffold/{name}.prefab", scaffold_look)
    edit("Building_Prefab/Level_lock.prefab", lock_look)

    for lord in ("Knight", "Sorceress", "Warlord"):
        edit(f"character_prefab/player/Lord_{lord}.prefab", standing("Body", f"Look_Lord_{lord}", (6 / 1, 8 / 2)))
    edit("character_prefab/player/Player_dragon.prefab", standing("Body", "Look_Dragon", (24 / 8, 20 / 6)))
    troops = {"Infantry": "Look_Infantry", "Cavalry": "Look_Cavalry", "Gunner": "Look_Gunner",
              "Mages": "Look_Mages"}
    for folder in ("troop", "troop_billboard"):
        for file in sorted((ROOT / "assets/content/character_prefab" / folder).glob("*.prefab")):
            name = file.stem
            kind = next((k for k in troops if k in name), None)
            sprite = troops.get(kind) if kind else None
            if name.startswith("Dragon_"):
                continue  # a nest's dragon, written below
            if folder == "troop" and (name in REPLAY_SOLDIERS or name == "Troop_Golem"):
                continue  # the replay's, written below
            if "Golem" in name:
                sprite = "Look_Golem"
            elif "Dragon" in name:
                sprite = "Look_TroopDragon"
            if sprite is None:
                continue
            node = "Quad" if folder == "troop_billboard" else "Body"
            data = json.loads(file.read_text())
            target = find(data, node)
            if target is None:
                continue
            scale = target.get("scale", [1, 1, 1])
            # The dragon stands on the replay's battlefield too, where a tile is 10 units: 12.6 units wide at
            # its scale of 3 (on the world map, scaled down with its march, about a soldier's height).
            size = (4.2, 4.9) if name == "Troop_Dragon" else (6, 7)
            edit(f"character_prefab/{folder}/{name}.prefab",
                 standing(node, sprite, (size[0] / abs(scale[0]), size[1] / abs(scale[1]))))

    tiles = {
        **{f"City_Castle_Lv{n}": (f"Tile_Castle_Lv{n}", 1.9) for n in range(1, 8)},
        "World_Farm_1": ("Tile_Farm_1", 0.95), "World_Farm_2": ("Tile_Farm_2", 0.95),
        "World_Farm_Elite": ("Tile_Farm_Elite", 1.9), "World_Sawmill_1": ("Tile_Sawmill", 0.95),
        "World_IronMine_1": ("Tile_IronMine", 0.95), "World_ManaMine_1": ("Tile_ManaMine", 0.95),
        "World_GoldMine_1": ("Tile_GoldMine", 0.95),
        "World_HellGate_1": ("Tile_HellGate", 2.9), "hellgate_attacked": ("Tile_HellGate_Attacked", 3.0),
        "World_Throne_1": ("Tile_Throne", 2.95), "World_ThronePost_1": ("Tile_ThronePost", 0.95),
        "cityking": ("Tile_King", 1.9), "Alliance_Capital_1": ("Tile_AllianceCapital", 3.8),
        "Alliance_Flag_1": ("Tile_AllianceFlag", 0.9),
    }
    # The tiles each stands on (the castles 2 by 2, the hell gate and the throne 3 by 3); the alliance's
    # buildings size their own touch boxes.
    wide = {**{f"City_Castle_Lv{n}": 2 for n in range(1, 8)}, "cityking": 2, "World_Farm_Elite": 2, "World_HellGate_1": 3,
            "hellgate_attacked": 3, "World_Throne_1": 3}
    for prefab, (sprite, footprint) in tiles.items():
        edit(f"Building_Prefab/world_building/{prefab}.prefab",
             world_tile(sprite, footprint, order=1 if prefab == "hellgate_attacked" else 0,
                        tiles=wide.get(prefab, 1)))
    edit("character_prefab/monster/Monster_6000001_world.prefab", world_tile("Tile_Monster_6000001", 0.95))
    edit("character_prefab/monster/Monster_6000002_world.prefab", world_tile("Tile_Monster_6000002", 0.95))
    edit("Building_Prefab/world_building/Dungeon_world.prefab", world_tile("Tile_Dungeon", 1.9, tiles=2))
    edit("character_prefab/monster/dragon_bahamut_world.prefab", world_tile("Tile_Dragon_Bahamut", 1.9))

    # The world's marching figures, one template a troop kind ("{kind}_world_marching").
    marching = {"Troop_HumanInfantry": "March_Infantry", "Troop_DwarfInfantry": "March_Infantry",
                "Troop_HumanCavalry": "March_Cavalry", "Troop_ElfCavalry": "March_Cavalry",
                "Troop_HumanGunner": "March_Gunner", "Troop_DwarfGunner": "March_Gunner",
                "Troop_HumanMages": "March_Mages", "Troop_ElfMages": "March_Mages",
                "spy": "March_Scout", "hero": "March_Hero",
                "Troop_Golem": "Look_Golem", "Troop_Dragon": "Look_TroopDragon"}
    for kind, sprite in marching.items():
        name = f"{kind}_world_marching"
        data = {"name": name, "children": [{"name": "Quad", "components": [
            renderer(sprite, (0.7, 0.8), pivot=[0.5, 0])]}]}
        (ROOT / "assets/content/character_prefab/troop_billboard" / f"{name}.prefab").write_text(
            json.dumps(tidy(data)))

    replay_templates()
    for scene, ground in (("Battle_Replay", "Ground_Battle"), ("Battle_Replay_monster", "Ground_Battle_Monster"),
                          ("Battle_Replay_hellgate", "Ground_Battle_Hellgate")):
        edit(f"Scenes/{scene}.scene", replay_scenery(scene, ground))

    edit("Scenes/Bg_City.scene", scene_ground("Bg_City_Root/Ground", "Ground_City", 320, -10))
    edit("Scenes/Bg_City.scene", outskirts(400, 4, -11))
    edit("Scenes/Bg_City.scene", dragon_nests)
    for kind in DRAGON_METALS:
        nest_dragon(kind)
    # The world's ground runs a little past the map's 1200 tiles, as far as the camera sees from the edge
    # (the tutorial's stage stands on the corner).
    edit("Scenes/WorldMap.scene", scene_ground("WorldMap_Root/Ground", "Ground_World", 1280, -10))


if __name__ == "__main__":
    main()
