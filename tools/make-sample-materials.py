#!/usr/bin/env python3
"""Writes the sample materials (assets/content/Materials/*.mat, data assets {"type": "Material", "fields":
{"shader", "color", "texture", "textureScale"}}) and their textures (assets/content/Textures/*.png): the march
line's four kinds, each in its own colour (own and default white, hostile red, peaceful blue, scouting
yellow), and the territory outline's dotted look, a white dash and a gap that the line's colour tints, one
dash and gap every ten line widths. Run from the repository root."""

import json
import os
import struct
import zlib

CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "content")
MATERIALS = os.path.join(CONTENT, "Materials")
TEXTURES = os.path.join(CONTENT, "Textures")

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
