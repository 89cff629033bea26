#!/usr/bin/env python3
"""Writes the sample figures the screens place beside their content: Skeleton_Prefab/{AdvisorFigure,Forge,
Hero_Aldric}.prefab (the quest advisor beside the quest lists, the blacksmith in the forge, the speaker of the
dialogues, each a flat picture in a square frame, so that it is drawn as it is and not stretched), each hero's
figure in the hall (Skeleton_Prefab/<the hero table's Skeleton>.prefab) and each troop tier's soldier in the
training screen (Skeleton_Prefab/<the troop table's SkeletonPrefab>.prefab). The engine draws no skeleton, so
a figure is its character's picture on the screen's canvas. The world's models (the dungeon on its tile, the
marching troops' boards) are tools/make-world-looks.py's. Run from the repository root."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "content")


def figure(name, sprite, size):
    return {"name": name, "ui": True, "rect": {"size": size, "pivot": [0.5, 0]},
            "children": [{"name": "Figure", "ui": True, "rect": {"fill": True},
                          "components": [{"type": "Image", "fields": {"sprite": sprite, "raycastTarget": False}}]}]}


def write(path, value):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(value, out, indent=1)
        out.write("\n")


write("Skeleton_Prefab/AdvisorFigure.prefab", figure("AdvisorFigure", "Hero_Aldric", [320, 320]))
write("Skeleton_Prefab/Forge.prefab", figure("Forge", "Forge_Npc", [360, 360]))
write("Skeleton_Prefab/Hero_Aldric.prefab", figure("Hero_Aldric", "Hero_Aldric", [320, 320]))
# Each hero's figure in the hall's detail, by the hero table's skeleton name, in its portrait.
with open(os.path.join(ROOT, "..", "tables", "Hero.json")) as heroes:
    for hero in json.load(heroes):
        write("Skeleton_Prefab/%s.prefab" % hero["Skeleton"], figure(hero["Skeleton"], hero["Icon"], [320, 320]))
# Each tier's soldier in the training screen's frame, by the troop table's skeleton name, in its picture.
with open(os.path.join(ROOT, "..", "tables", "Troop.json")) as troops:
    for family in json.load(troops):
        for tier in family.get("TierTroops", []):
            if tier.get("SkeletonPrefab") and tier.get("Icon"):
                write("Skeleton_Prefab/%s.prefab" % tier["SkeletonPrefab"],
                      figure(tier["SkeletonPrefab"], tier["Icon"], [320, 320]))
