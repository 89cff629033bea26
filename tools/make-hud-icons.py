#!/usr/bin/env python3
"""Draws the sheet of the HUD's and the tutorial's pictures, assets/sprites/UI_HUD.json with its PNGs under
assets/sprites/UI_HUD/: one icon for every HUD button (each its own thing: the quests' scroll, the
inventory's bag, the mail's envelope, the rankings' cup, the alliance's shield, the world's globe, the city's
castle, the chat's bubble, the events' calendar, the shop's cart, ...), the popups' close cross, the lord's bust, the tutorial's
pointing hand and the flat figures the screens show where the engine draws no 3D figure (the forge's smith,
the level-up's herald). The pictures are those of tools/ui_pictures.py; the sheet is marked with this
script so that tools/make-sample-sprites.py leaves it alone.

Usage: tools/make-hud-icons.py [sprites dir]   (default: assets/sprites)
"""
import json
import os
import pathlib
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_pictures  # noqa: E402

SCRIPT = "tools/make-hud-icons.py"
SHEET = "UI_HUD"
CELL = 64
PREFIXES = ("Hud_", "Btn_", "Finger_", "Figure_")


def png(pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites")
    names = sorted(n for n, p in ui_pictures.PICTURES.items() if n.startswith(PREFIXES) and not callable(p))
    sprites = []
    for name in names:
        image = f"{SHEET}/{name}.png"
        (root / SHEET).mkdir(parents=True, exist_ok=True)
        (root / image).write_bytes(png(ui_pictures.draw(name, CELL)))
        # The sheet's colour of the sprite: its first layer's (what a missing picture would be drawn in).
        sprites.append({"name": name, "color": list(ui_pictures.PICTURES[name][0][1]), "image": image})
    lines = ",\n".join("  " + json.dumps(s) for s in sprites)
    (root / f"{SHEET}.json").write_text(
        f'{{"name": "{SHEET}", "cell": {CELL}, "script": "{SCRIPT}", "sprites": [\n{lines}\n]}}\n')


if __name__ == "__main__":
    main()
