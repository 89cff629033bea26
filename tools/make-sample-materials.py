#!/usr/bin/env python3
"""Writes the sample materials (assets/content/Materials/*.mat, data assets {"type": "Material", "fields":
{"shader", "color"}}): the march line's four kinds, each in its own colour (own and default white, hostile
red, peaceful blue, scouting yellow). Run from the repository root."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "content", "Materials")

WAYPOINTS = {
    "Waypoint_Default": [1, 1, 1, 1],
    "Waypoint_Hostile": [1, 0, 0, 1],
    "Waypoint_Peace": [0, 0, 1, 1],
    "Waypoint_Scout": [1, 0.92, 0.016, 1],
}

os.makedirs(ROOT, exist_ok=True)
for name, color in WAYPOINTS.items():
    with open(os.path.join(ROOT, name + ".mat"), "w") as out:
        json.dump({"type": "Material", "fields": {"shader": "Sprites/Default", "color": color}}, out, indent=1)
        out.write("\n")
