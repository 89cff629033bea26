#!/usr/bin/env python3
"""Draws the sample sprites: one PNG per sprite the sprite sheets under assets/sprites name, a simple shape
in the sprite's colour with a short label (or, for the resources, currencies, items, portraits and the
lord, the picture of tools/ui_pictures.py that says what it is), written to the sheet entry's "image" (a path relative to the
sheets' folder; without one, <sheet>/<sprite>.png). The bundle builder packs them into the sheets' atlases at
build time. Sprite names may differ only in case (the design has such pairs); their files may not, or a
clone on a case-insensitive file system would lose one: such a sheet names a distinct "image" for one of
them, and the script refuses a sheet whose files would collide. A sheet that names another "script" is drawn
by that script and left alone here (the world's looks: tools/make-world-looks.py).

Usage: tools/make-sample-sprites.py [sprites dir]   (default: assets/sprites)
"""
import json
import os
import pathlib
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_pictures  # noqa: E402

SCRIPT = "tools/make-sample-sprites.py"

# Shape and label of each sprite (sprites not listed: a disc without a label).
LOOKS = {
    "Icon_128_Gold": ("disc", "G"),
    "Icon_128_Food": ("square", "F"),
    "Icon_128_Wood": ("square", "W"),
    "Icon_128_Iron": ("diamond", "I"),
    "Icon_128_Mana": ("diamond", "M"),
    "Icon_medal": ("disc", "1"),
    # The march list's kinds, each its letter.
    "Team_Lion": ("diamond", "A"),
    "Team_Eagle": ("disc", "F"),
    "Team_Wolf": ("square", "W"),
    "Icon_March_Monster": ("disc", "M"),
    "Icon_March_Attack": ("diamond", "A"),
    "Icon_March_Scout": ("disc", "S"),
    "Icon_March_Support": ("square", "T"),
    "Icon_March_Rally": ("diamond", "U"),
    "Icon_March_Gather": ("square", "G"),
    "Icon_March_Dungeon": ("square", "C"),
    "Icon_March_Hero": ("diamond", "I"),
    "Icon_March_HellGate": ("diamond", "W"),
    "Icon_March_Flag": ("disc", "F"),
    # The throne: the king's and the titles' icons, the national flags, the war's crowns.
    "Title_King": ("diamond", "I"),
    "Title_Builder": ("square", "U"),
    "Title_Slacker": ("disc", "S"),
    "Icon_256_King": ("diamond", "I"),
    "Icon_256_Queen": ("diamond", "M"),
    "Frame_King": ("square", ""),
    "Frame_Queen": ("square", ""),
    "Flag_KR": ("square", ""),
    "Flag_US": ("square", ""),
    "Flag_FR": ("square", "F"),
    "Crown_Hud_01": ("disc", "1"),
    "Crown_Hud_02": ("disc", ""),
    "Crown_Hud_03": ("disc", ""),
    "HUD_Package_Starter": ("square", "S"),
    # The city's ring functions and the city/world switch.
    "Icon_128_Details": ("disc", "I"),
    "Icon_128_Upgrade": ("diamond", "U"),
    "Icon_128_SpeedupCash": ("disc", "G"),
    "Icon_128_SpeedupItem": ("square", "S"),
    "Icon_128_ItemFarmUpgrade": ("square", "F"),
    "Icon_128_Skin": ("diamond", "S"),
    "Icon_128_Collect": ("disc", "C"),
    "Icon_128_Membership": ("diamond", "M"),
    "Icon_128_LogInReward": ("square", "1"),
    # The trading port's market functions.
    "Icon_128_Trading": ("square", "T"),
    "Icon_128_Auction": ("diamond", "A"),
    "img_02": ("square", "W"),
    # The lord's settings entries.
    "Icon_Account": ("disc", "I"),
    "Icon_System": ("square", "S"),
    "Icon_Notice": ("diamond", "1"),
    "Icon_Board": ("square", ""),
    "Icon_Block": ("disc", ""),
    "Icon_Help": ("diamond", "C"),
    # The city buffs' icons.
    "Buff_Shield": ("diamond", "S"),
    "Buff_Food": ("square", "F"),
    "Buff_Wood": ("square", "W"),
    "Buff_BeginnerShield": ("diamond", "1"),
    "Buff_Fog": ("disc", "F"),
    "Buff_Vip": ("disc", "M"),
    "Blank": ("full", ""),
    # The plate an icon sits on (a kind's button, an icon's frame): a flat face and its rim, tinted by its node,
    # no picture of its own for a text to be laid over.
    "Slot_Frame": ("square", ""),
    "Dot_Gray": ("dot", ""),
    "Roman_01": ("square", "I"),
    "Roman_02": ("square", "II"),
    "Roman_03": ("square", "III"),
    "Profile_Male": ("disc", "M"),
    "Profile_Female": ("disc", "F"),
    "RewardBox_Closed": ("square", ""),
    "RewardBox_Opened": ("diamond", ""),
    # The card game's suits (white, tinted by the suit's colour), card faces and the chip pile.
    "Icon_128_cavalry_Card": ("disc", "C"),
    "Icon_128_gunner_Card": ("square", "G"),
    "Icon_128_infantry_Card": ("diamond", "I"),
    "Icon_128_mage_Card": ("disc", "M"),
    "Card_Back": ("full", ""),
    "Card_Face": ("full", ""),
    "Chip_Pile": ("disc", "C"),
    # Alliance emblem shapes (white, tinted by the emblem's colour) and marks.
    "FlagShape_101": ("square", ""),
    "FlagShape_102": ("diamond", ""),
    "FlagShape_103": ("disc", ""),
    "FlagMark_201": ("disc", "I"),
    "FlagMark_202": ("diamond", "M"),
    "FlagMark_203": ("square", "W"),
    # Building icons and their frames (the construction screen's families).
    "Icon_Castle": ("square", "1"),
    "Icon_Farm": ("square", "F"),
    "Icon_Sawmill": ("square", "W"),
    "Icon_Podium": ("square", "I"),
    "Icon_TradingPort": ("square", "T"),
    "Icon_Watchtower": ("square", "W"),
    "Icon_Alley": ("square", "A"),
    "Icon_HallOfHero": ("square", "I"),
    "Icon_Embassy": ("square", "E"),
    "Icon_NoticeBoard": ("square", "N"),
    "Icon_Jail": ("square", "J"),
    "Frame_Castle": ("full", ""),
    "Frame_Infirmary": ("full", ""),
    "Frame_Farm": ("full", ""),
    "Frame_Sawmill": ("full", ""),
    "Frame_Podium": ("full", ""),
    "Frame_Academy": ("full", ""),
    "Frame_Barracks": ("full", ""),
    "Frame_TradingPort": ("full", ""),
    "Frame_Watchtower": ("full", ""),
    "Frame_Alley": ("full", ""),
    "Frame_HallOfHero": ("full", ""),
    "Frame_Embassy": ("full", ""),
    "Frame_NoticeBoard": ("full", ""),
    "Frame_Jail": ("full", ""),
    # Item icons (the item table's Icon names).
    "Item_Box_Food": ("square", "F"),
    "Item_Box_Wood": ("square", "W"),
    "Item_Box_Gold": ("square", "G"),
    "Item_Shield_8h": ("diamond", ""),
    "Item_Shield_3d": ("diamond", ""),
    "Item_VipPoint": ("diamond", ""),
    "Item_CastleSkin": ("square", ""),
    "Item_Speedup_5m": ("disc", "1"),
    "Item_Speedup_1h": ("disc", "1"),
    "Item_Speedup_Build": ("disc", "1"),
    "Item_Rename": ("diamond", ""),
    "Item_ResetTalent": ("disc", "S"),
    "Item_Zuvirurir": ("diamond", ""),
    "Item_Spirit": ("disc", ""),
    "Item_Chip": ("disc", ""),
    "Item_Medal": ("disc", "1"),
    "Item_Torch": ("diamond", ""),
    "Item_SoulShard": ("diamond", ""),
    "Item_VipActivation": ("diamond", ""),
    "Item_BeginnerShield": ("diamond", ""),
    "Item_Teleport_Beginner": ("disc", ""),
    "Item_Speedup_1m": ("disc", ""),
    "Item_Stamina_Flask": ("disc", ""),
    "Item_Execution": ("square", ""),
    "Item_ReportSeal": ("square", ""),
    # The research tree's tier frames and number plates (its requirement tick is a picture).
    "box_frame_Academy_01": ("full", ""),
    "box_frame_Academy_02": ("full", ""),
    # The talent tree's tier frames and talent icons.
    "box_frame_Lord_01": ("full", ""),
    "box_frame_Lord_02": ("full", ""),
    "Talent_100101": ("diamond", "W"),
    "Talent_100102": ("diamond", "W"),
    "Talent_100201": ("diamond", "W"),
    "Talent_200101": ("square", "F"),
    "Talent_200102": ("square", "F"),
    "Talent_200201": ("disc", "S"),
    "button_number_01": ("full", ""),
    "button_number_02": ("full", ""),
    # The alliance help list's gauge and help-all button.
    "Gauge_Help": ("full", ""),
    # The castle skins' frames.
    "Skin_Frame_1": ("full", ""),
    "Skin_Frame_2": ("full", ""),
    "Btn_Help": ("full", ""),
}

# A 3 x 5 pixel font: rows from the top, three bits a row (left bit first).
FONT = {
    "E": ["111", "100", "110", "100", "111"],
    "J": ["001", "001", "001", "101", "111"],
    "N": ["101", "111", "111", "111", "101"],
    "F": ["111", "100", "110", "100", "100"],
    "G": ["111", "100", "101", "101", "111"],
    "I": ["111", "010", "010", "010", "111"],
    "M": ["101", "111", "111", "101", "101"],
    "W": ["101", "101", "111", "111", "101"],
    "1": ["010", "110", "010", "010", "111"],
    "C": ["111", "100", "100", "100", "111"],
    "S": ["111", "100", "111", "001", "111"],
    "U": ["101", "101", "101", "101", "111"],
    "T": ["111", "010", "010", "010", "010"],
    "A": ["010", "101", "111", "101", "101"],
}


def inside(shape, x, y, cell):
    c = (cell - 1) / 2.0
    dx, dy = abs(x - c) / (cell / 2.0), abs(y - c) / (cell / 2.0)
    if shape == "full":
        return True
    if shape == "square":
        return dx <= 0.85 and dy <= 0.85
    if shape == "diamond":
        return dx + dy <= 0.95
    if shape == "dot":
        return dx * dx + dy * dy <= 0.2
    return dx * dx + dy * dy <= 0.9  # disc


def rim(shape, x, y, cell):
    if shape == "full":
        return False  # a blank sprite stays one colour, to be tinted
    return inside(shape, x, y, cell) and not all(
        inside(shape, x + ox, y + oy, cell) for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1)))


def draw(cell, color, shape, label):
    pixels = [[(0, 0, 0, 0)] * cell for _ in range(cell)]
    dark = tuple(int(c * 0.55) for c in color)
    for y in range(cell):
        for x in range(cell):
            if inside(shape, x, y, cell):
                pixels[y][x] = (*(dark if rim(shape, x, y, cell) else color), 255)
    scale = max(1, cell // 16)
    width = len(label) * 4 * scale - scale
    left, top = (cell - width) // 2, (cell - 5 * scale) // 2
    for i, ch in enumerate(label):
        for row, bits in enumerate(FONT[ch]):
            for col, bit in enumerate(bits):
                if bit != "1":
                    continue
                for sy in range(scale):
                    for sx in range(scale):
                        x, y = left + (i * 4 + col) * scale + sx, top + row * scale + sy
                        if 0 <= x < cell and 0 <= y < cell:
                            pixels[y][x] = (255, 255, 255, 255) if sum(color) < 600 else (40, 40, 40, 255)
    return pixels


def png(pixels):
    height, width = len(pixels), len(pixels[0])
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in pixels)

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def sprite_png(name, cell, color):
    """The sprite's PNG: the picture of tools/ui_pictures.py that shows it, else its look of LOOKS (a disc
    without a label when it has none) in its colour."""
    picture = ui_pictures.SPRITES.get(name)
    if picture is not None:
        return png(ui_pictures.draw(picture, cell, color))
    shape, label = LOOKS.get(name, ("disc", ""))
    return png(draw(cell, tuple(color), shape, label))


def image_path(sheet, sprite):
    """The sprite's picture, relative to the sheets' folder."""
    return sprite.get("image", sheet["name"] + "/" + sprite["name"] + ".png")


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/sprites")
    # Every picture's path is checked before any is written.
    planned = {}  # lower-cased path -> (path, sheet file, cell, sprite)
    for sheet_file in sorted(root.glob("*.json")):
        sheet = json.loads(sheet_file.read_text())
        if sheet.get("script", SCRIPT) != SCRIPT:
            continue
        for sprite in sheet["sprites"]:
            image = image_path(sheet, sprite)
            if pathlib.PurePosixPath(image).is_absolute() or ".." in image.split("/"):
                sys.exit(f"{sheet_file}: {sprite['name']}: the image {image} is outside the sheets' folder")
            earlier = planned.get(image.lower())
            # Two sprites may share one picture file when they draw the same picture.
            if earlier is not None and earlier[0] == image and earlier[2] == sheet["cell"] and sprite_png(
                    earlier[3]["name"], earlier[2], earlier[3]["color"]) == sprite_png(
                    sprite["name"], sheet["cell"], sprite["color"]):
                continue
            if earlier is not None:
                sys.exit(f"{sheet_file}: {sprite['name']}: the image {image} collides with {earlier[0]} "
                         f"(of {earlier[1]}) where case does not count; give one of them its own \"image\"")
            planned[image.lower()] = (image, sheet_file.name, sheet["cell"], sprite)
    for image, _, cell, sprite in planned.values():
        out = root / image
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_bytes(sprite_png(sprite["name"], cell, sprite["color"]))


if __name__ == "__main__":
    main()
