#!/usr/bin/env python3
"""Writes the sprite sheet UI_Content (assets/sprites/UI_Content.json) and draws its pictures: the sprites
the client's screens name that no other sample sheet holds (the toasts' icons, the city happenings' marks,
the march composer's team and troop faces, the replay's tiered troop faces, the monsters' faces of the hunt report, the gachas' icons, the alliance's help
marks, the rings' training and research icons, the training screen's tier dots, the academy's pictures,
the alliance contents' icons).
The pictures are the ones tools/make-sample-sprites.py draws for a sheet entry (the picture of
tools/ui_pictures.py that shows it, else its look for the name, else a disc of the sprite's colour), so
that either script writes the same files. Run from the repository
root."""

import importlib.util
import json
import pathlib

HERE = pathlib.Path(__file__).resolve().parent
SPRITES = HERE.parent / "assets" / "sprites"
SHEET = "UI_Content"
CELL = 32

_spec = importlib.util.spec_from_file_location("sample_sprites", HERE / "make-sample-sprites.py")
sample = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(sample)

# name, colour
LOOKS = [
    # The toasts: "Toast_" + the toast table's icon, "Toast_" alone for a toast without one.
    ("Toast_", (90, 90, 100)),
    ("Toast_Build", (220, 160, 60)),
    ("Toast_Research", (90, 150, 230)),
    ("Toast_Shop", (240, 190, 40)),
    ("Toast_Warning", (220, 70, 60)),
    # The city happenings' marks over their bubbles.
    ("Icon_Happening_Pull", (120, 200, 80)),
    ("Icon_Happening_Repeat", (230, 170, 70)),
    ("Icon_Happening_Rub", (170, 120, 220)),
    # The march composer: the team tab and the troop families' faces.
    ("Icon_64_Team_01", (80, 160, 220)),
    ("TroopFamily_HumanInfantry", (170, 70, 60)),
    ("TroopFamily_HumanCavalry", (200, 140, 60)),
    ("TroopFamily_HumanGunner", (90, 120, 70)),
    ("TroopFamily_HumanMages", (110, 90, 200)),
    ("TroopFamily_RecruitInfantry", (150, 90, 80)),
    ("TroopFamily_RecruitCavalry", (180, 150, 90)),
    ("TroopFamily_RecruitGunner", (110, 130, 90)),
    ("TroopFamily_RecruitMage", (130, 110, 190)),
    # A soldier's picture by its tier parity (odd tiers "_01", even "_02"): the replay's situation board,
    # the clinic's and the podium's rows.
    ("TroopFamily_HumanInfantry_01", (170, 70, 60)),
    ("TroopFamily_HumanInfantry_02", (150, 60, 50)),
    ("TroopFamily_HumanCavalry_01", (200, 140, 60)),
    ("TroopFamily_HumanCavalry_02", (180, 120, 50)),
    ("TroopFamily_HumanGunner_01", (90, 120, 70)),
    ("TroopFamily_HumanGunner_02", (80, 105, 60)),
    ("TroopFamily_HumanMages_01", (110, 90, 200)),
    ("TroopFamily_HumanMages_02", (95, 80, 180)),
    ("TroopFamily_RecruitInfantry_01", (150, 90, 80)),
    ("TroopFamily_RecruitInfantry_02", (135, 80, 70)),
    ("TroopFamily_RecruitCavalry_01", (180, 150, 90)),
    ("TroopFamily_RecruitCavalry_02", (160, 135, 80)),
    ("TroopFamily_RecruitGunner_01", (110, 130, 90)),
    ("TroopFamily_RecruitGunner_02", (95, 115, 80)),
    ("TroopFamily_RecruitMage_01", (130, 110, 190)),
    ("TroopFamily_RecruitMage_02", (115, 100, 170)),
    # The dragons' family face (a dragon is no soldier: one face for every tier).
    ("TroopFamily_Dragon", (170, 60, 50)),
    ("TroopFamily_Dragon_01", (170, 60, 50)),
    ("TroopFamily_Dragon_02", (150, 50, 45)),
    # The golems' family face, one for every tier as the dragons'.
    ("TroopFamily_Golem", (150, 150, 140)),
    ("TroopFamily_Golem_01", (150, 150, 140)),
    ("TroopFamily_Golem_02", (130, 130, 120)),
    # The world map's cell frame of the staged march.
    ("img_02_2", (200, 200, 210)),
    # The alliance's help request marks, the free speed-up tag and the city information icon.
    ("Icon_Alliance_Help", (90, 180, 120)),
    ("Icon_Alliance_Help_Request", (90, 180, 120)),
    ("Text_Free_2", (120, 200, 80)),
    ("Icon_128_CityInfo", (160, 170, 200)),
    # The rings' training, research, hero hall, forge, sawmill boost, clinic and army buttons, the clinic's bubbles
    # (wounded waiting, healing done), and the training screen's tier dots (lit and dim).
    ("Icon_128_TrainTroop", (200, 90, 70)),
    ("Icon_128_Research", (90, 150, 230)),
    ("Icon_128_HallOfHero", (220, 180, 80)),
    ("Icon_128_Equipments", (170, 170, 190)),
    ("Icon_128_ItemSawmillUpgrade", (150, 100, 50)),
    ("Icon_128_Heal", (90, 190, 150)),
    ("Icon_128_MarchingArmy", (180, 120, 200)),
    ("Icon_128_HealComplete", (120, 220, 140)),
    # The podium's bubble of the gathering reports waiting.
    ("Icon_128_DailyMission", (230, 180, 70)),
    # The ring's login reward function.
    ("Icon_128_LogInReward", (120, 190, 230)),
    # The city's other bubbles: a quest's reward waiting, new captives in the jail, the auction's returned
    # gold, the alliance's gifts and a free council seat.
    ("Icon_128_Quest", (240, 200, 90)),
    ("Icon_128_Jail", (90, 90, 100)),
    ("Icon_Gold_Return", (245, 196, 60)),
    ("Icon_Alliance_Gift04", (80, 125, 220)),
    ("Icon_128_Council", (170, 40, 60)),
    # The world map's bubble over a city whose jail holds the player's own hero.
    ("Icon_128_Jail2", (90, 90, 100)),
    # The jail ring's captive heroes button.
    ("Icon_128_CaptiveHero", (90, 90, 100)),
    # The healing job's mark on the clinic's gauge.
    ("Icon_MilitaryFigure_2", (90, 190, 150)),
    ("Icon_dot_02", (240, 220, 120)),
    ("Icon_dot_02_2", (110, 110, 120)),
    # The academy's research categories and research families ("UI_Img/07_AllianceResearch/" + the
    # research table's image key).
    ("ResearchCategory_Economy", (120, 190, 90)),
    ("ResearchCategory_Military", (200, 80, 70)),
    ("Research_101100", (150, 200, 90)),
    ("Research_101200", (170, 130, 70)),
    ("Research_102100", (110, 170, 150)),
    ("Research_301100", (200, 110, 80)),
    ("Research_301200", (180, 90, 120)),
    ("Research_302100", (150, 80, 160)),
    # The hunt report's monster faces ("UI_Img/MonsterFace/" + the monster's template name).
    ("Monster_6000001", (120, 90, 60)),
    ("Monster_6000002", (140, 70, 60)),
    ("Monster_6000003", (160, 50, 60)),
    ("Monster_6100001", (70, 110, 140)),
    ("Monster_6100002", (50, 90, 160)),
    # The gachas' icons (the gacha table's Icon): a monster's drops on its popup, the supply and forge boxes.
    ("Gacha_Supply", (200, 170, 90)),
    ("Gacha_Hunt", (170, 90, 70)),
    ("Gacha_Forge", (150, 150, 170)),
    # The alliance contents' icons on the main screen's list and the manage screen's grid
    # ("UI_Img/AllianceIcon/ContentIcon/" + the content table's Icon).
    ("Battle", (200, 80, 70)),
    ("Help", (90, 180, 120)),
    ("Research", (90, 150, 230)),
    ("Territory", (120, 170, 90)),
    ("Gift", (220, 170, 70)),
    ("Setting", (150, 150, 160)),
    ("Invitation", (120, 80, 190)),
    ("Approval", (80, 170, 150)),
    ("OtherAlliances", (90, 120, 200)),
    ("Diplomacy", (200, 160, 90)),
    ("Flag", (190, 90, 150)),
    ("Quit", (170, 70, 70)),
]


def main():
    sheet = {"name": SHEET, "cell": CELL, "sprites": []}
    for name, color in LOOKS:
        image = "%s/%s.png" % (SHEET, name)
        sheet["sprites"].append({"name": name, "color": list(color), "image": image})
        out = SPRITES / image
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_bytes(sample.sprite_png(name, CELL, color))
    lines = ",\n".join("  " + json.dumps(s) for s in sheet["sprites"])
    (SPRITES / (SHEET + ".json")).write_text(
        '{"name": "%s", "cell": %d, "sprites": [\n%s\n]}\n' % (SHEET, CELL, lines))


if __name__ == "__main__":
    main()
