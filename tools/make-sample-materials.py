#!/usr/bin/env python3
"""Writes the sample materials (assets/content/Materials/*.mat, data assets {"type": "Material", "fields":
{"shader", "color", "texture", "textureScale"}}) and their textures (assets/content/Textures/*.png): the march
line's four kinds, each in its own colour (own and default white, hostile red, peaceful blue, scouting
yellow), the territory outline's dotted look, a white dash and a gap that the line's colour tints, one
dash and gap every ten line widths, and the burning castle's fire: a sprite sheet of flames (FIRE_COLUMNS x
FIRE_ROWS frames, read left to right from the top row down, one flicker that loops), its material, and the
world castle's three fire templates (assets/content/3D_Effect_Prefab/CityFire_{Small,Medium,Large}.prefab),
whose flames are sprite renderers of that material with a SpriteSheet stepping its frames. Run from the
repository root."""

import json
import math
import os
import struct
import zlib

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "content")
MATERIALS = os.path.join(CONTENT, "Materials")
TEXTURES = os.path.join(CONTENT, "Textures")
EFFECTS = os.path.join(CONTENT, "3D_Effect_Prefab")

FIRE_COLUMNS, FIRE_ROWS, FIRE_CELL, FIRE_FPS = 4, 4, 64, 12
FIRE_MATERIAL = "Materials/CityFire"
# Each size's flames over the castle: (x, z, width): a tall one in the middle and smaller ones around it,
# standing on the castle's ground with their feet a little below its roofs.
FIRE_FLAMES = {
    "_Small": [(0.0, 0.0, 0.9), (-0.45, 0.3, 0.55)],
    "_Medium": [(0.0, 0.0, 1.1), (-0.55, 0.35, 0.65), (0.5, -0.3, 0.6)],
    "_Large": [(0.0, 0.0, 1.4), (-0.7, 0.45, 0.8), (0.65, -0.35, 0.75), (0.2, 0.7, 0.6)],
}

WAYPOINTS = {
    "Waypoint_Default": [1, 1, 1, 1],
    "Waypoint_Hostile": [1, 0, 0, 1],
    "Waypoint_Peace": [0, 0, 1, 1],
    "Waypoint_Scout": [1, 0.92, 0.016, 1],
}


def png(pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def dash(width, height):
    """One repeat of the dotted line along u: an opaque white dash over the first half, its ends rounded,
    then a clear gap."""
    pixels = []
    radius = height / 2
    for y in range(height):
        row = []
        for x in range(width):
            inside = False
            if x < width // 2:
                # Rounded ends: a half disc at each end of the dash.
                cy = y + 0.5 - radius
                ends = (radius, width // 2 - radius)
                cx = x + 0.5
                if ends[0] <= cx <= ends[1]:
                    inside = True
                else:
                    nearest = ends[0] if cx < ends[0] else ends[1]
                    inside = (cx - nearest) ** 2 + cy**2 <= radius**2
            row.append((255, 255, 255, 255) if inside else (255, 255, 255, 0))
        pixels.append(row)
    return pixels


def flame_frame(cell, phase):
    """One frame of the flames in a cell of `cell` pixels, `phase` 0..1 round the loop: a big tongue in
    the middle and two small ones beside it, each swaying and flickering on its own beat; white-yellow at
    the core, orange, then red at the edge, fading out. A clear pixel is kept round the cell's border so
    that no frame bleeds into the next."""
    turn = 2 * math.pi * phase
    tongues = [
        # centre x, height, half width at the foot, sway, beat
        (0.5 + 0.03 * math.sin(turn), 0.86 + 0.08 * math.sin(2 * turn), 0.30, 0.07, 1),
        (0.30 + 0.02 * math.sin(turn + 2.0), 0.52 + 0.10 * math.sin(2 * turn + 1.3), 0.16, 0.05, 2),
        (0.70 + 0.02 * math.sin(turn + 4.0), 0.58 + 0.10 * math.sin(3 * turn + 0.4), 0.16, 0.05, 3),
    ]
    pixels = []
    for row in range(cell):
        line = []
        v = 1 - (row + 0.5) / cell  # up from the bottom
        for col in range(cell):
            u = (col + 0.5) / cell
            heat = 0.0
            if 1 <= row < cell - 1 and 1 <= col < cell - 1:
                for cx, height, half, sway, beat in tongues:
                    t = (v - 0.04) / height
                    if not 0 <= t <= 1:
                        continue
                    # A teardrop: round at the foot, pointed at the tip, bent by the sway.
                    width = half * math.sin(math.pi * (0.25 + 0.75 * t)) * (1 - t) ** 0.35
                    width *= 1 + 0.18 * math.sin(9 * t - beat * turn)
                    centre = cx + sway * t * t * math.sin(beat * turn + 4 * t)
                    if width <= 0:
                        continue
                    d = abs(u - centre) / width
                    if d < 1:
                        heat = max(heat, (1 - d) * (1 - 0.55 * t))
            if heat <= 0:
                line.append((255, 96, 0, 0))
                continue
            if heat > 0.6:
                colour = (255, 240, 170)
            elif heat > 0.35:
                colour = (255, 170, 40)
            else:
                colour = (230, 70, 20)
            line.append((*colour, min(255, int(255 * min(1.0, heat * 3.0)))))
        pixels.append(line)
    return pixels


def fire_sheet():
    """The flames' frames on one texture, frame k at column k % FIRE_COLUMNS of row k // FIRE_COLUMNS
    counted from the top."""
    frames = FIRE_COLUMNS * FIRE_ROWS
    sheet = [[(0, 0, 0, 0)] * (FIRE_COLUMNS * FIRE_CELL) for _ in range(FIRE_ROWS * FIRE_CELL)]
    for k in range(frames):
        frame = flame_frame(FIRE_CELL, k / frames)
        top, left = (k // FIRE_COLUMNS) * FIRE_CELL, (k % FIRE_COLUMNS) * FIRE_CELL
        for y, line in enumerate(frame):
            sheet[top + y][left : left + FIRE_CELL] = line
    return sheet


def fire_template(tag):
    flames = []
    for i, (x, z, width) in enumerate(FIRE_FLAMES[tag]):
        flames.append(
            {
                "name": f"Flame_{i}",
                "position": [x, 0.05, z],
                "components": [
                    {
                        "type": "SpriteRenderer",
                        "fields": {
                            "material": FIRE_MATERIAL,
                            "size": [width, round(width * 1.25, 4)],
                            "pivot": [0.5, 0],
                            "sortingOrder": 2,
                        },
                    },
                    {
                        "type": "SpriteSheet",
                        "fields": {"Columns": FIRE_COLUMNS, "Rows": FIRE_ROWS, "FramesPerSecond": FIRE_FPS},
                    },
                ],
            }
        )
    return {"name": "CityFire" + tag, "children": flames}


def write_material(name, fields):
    with open(os.path.join(MATERIALS, name + ".mat"), "w") as out:
        json.dump({"type": "Material", "fields": fields}, out, indent=1)
        out.write("\n")


os.makedirs(MATERIALS, exist_ok=True)
os.makedirs(TEXTURES, exist_ok=True)
for name, color in WAYPOINTS.items():
    write_material(name, {"shader": "Sprites/Default", "color": color})

with open(os.path.join(TEXTURES, "alliance_territory_dot.png"), "wb") as out:
    out.write(png(dash(32, 8)))
write_material(
    "alliance_territory_dot",
    {
        "shader": "Sprites/Default",
        "color": [1, 1, 1, 1],
        "texture": "Textures/alliance_territory_dot",
        "textureScale": [0.1, 1],
    },
)

with open(os.path.join(TEXTURES, "CityFire_Sheet.png"), "wb") as out:
    out.write(png(fire_sheet()))
write_material(
    "CityFire",
    {"shader": "Sprites/Default", "color": [1, 1, 1, 1], "texture": "Textures/CityFire_Sheet"},
)
for tag in FIRE_FLAMES:
    with open(os.path.join(EFFECTS, "CityFire" + tag + ".prefab"), "w") as out:
        json.dump(fire_template(tag), out)
