#!/usr/bin/env python3
"""Writes the sample templates of three city screens in the engine's prefab JSON: the castle skin popup
(UI_Prefabs/Building/Building_Skin), the castle level-up banner (UI_Prefabs/Common/Castle_LevelUp_Ani) and
the citizens' speech bubble (UI_Prefabs/HUD/Mark/RoamerTalk), on the 1080 x 1920 design. Run from the
repository root after changing a layout; the output is committed and a second run writes the same files."""

from prefab_nodes import *  # noqa: F401,F403 (the shared node helpers)

FILL = {"fill": True}
BROWN = [0.5, 0.4, 0.3, 1]
CREAM = [0.9, 0.85, 0.7, 1]
INK = [0.15, 0.12, 0.1, 1]


def box(ax, ay, pivot, w, h, x=0, y=0):
    return {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "pivot": pivot, "size": [w, h], "position": [x, y]}


def stretch(amin, amax, pivot, size, position):
    return {"anchorMin": amin, "anchorMax": amax, "pivot": pivot, "size": size, "position": position}


def timer_button(name, caption, x, color, active=True):
    b = button(name, caption, box(0.5, 0.5, [0.5, 0.5], 300, 110, x, 0), color, 34, [
        node("timer", box(0.5, 0, [0.5, 1], 280, 44), [img([0.05, 0.05, 0.08, 0.9], hit=False)],
             [label("Text", "00:00:00", FILL, 28)], active=False)])
    if not active:
        b["active"] = False
    return b


def arrow(side, caption):
    at_left = side == "L"
    # The arrow's caption is what it shows, in ink on the cream face; its icon node stays clear under it,
    # for a look that has one.
    face = button("Left" if at_left else "Right", caption, FILL, CREAM, 34, [
        node("Icon", box(0.5, 0.5, [0.5, 0.5], 110, 110), [img([1, 1, 1, 0], hit=False)])])
    face["children"][0]["components"][0]["fields"]["color"] = INK
    return node(side, box(0 if at_left else 1, 0.5, [0 if at_left else 1, 0.5], 150, 150, 20 if at_left else -20, 0),
                None, [face])


def building_skin():
    """The castle skin popup: the swipe area over the previewed castle, the arrows to the neighbour looks,
    the look's name and its in-use mark, and below the modifiers at a chosen castle level with the buy,
    activate or use and extend buttons."""
    skin_name = label("Text_Name", "", box(0.5, 1, [0.5, 1], 700, 80), 46)
    in_use = node("Text_Use", box(0.5, 0, [0.5, 0], 240, 60, 0, 20), [img([0.3, 0.65, 0.3, 1], hit=False)],
                  [label("Text", "In use", FILL, 30)])
    level_select = node("Level_Select", box(0.5, 1, [0.5, 1], 520, 90, 0, -20), None, [
        button("Left", "<", box(0, 0.5, [0, 0.5], 90, 90), BROWN),
        node("Image", box(0.5, 0.5, [0.5, 0.5], 300, 80), [img([0.08, 0.07, 0.06, 1], hit=False)],
             [label("Level_Text", "Lv.1", FILL, 40)]),
        button("Right", ">", box(1, 0.5, [1, 0.5], 90, 90), BROWN),
    ])
    buttons = node("Btn_Area", stretch([0, 0], [1, 0], [0.5, 0], [0, 160], [0, 20]), None, [
        node("Button_box", FILL, None, [
            button("01_btn", "Buy", box(0.5, 0.5, [0.5, 0.5], 300, 110, -170, 0), [0.55, 0.3, 0.75, 1]),
            timer_button("02_btn", "Activate", 170, [0.25, 0.45, 0.85, 1]),
            timer_button("03_btn", "Extend", 170, [0.3, 0.65, 0.3, 1], active=False),
        ])])
    contents = node("Group_Contents", stretch([0, 0], [1, 0.5], [0.5, 0], [-60, -40], [0, 20]),
                    [img([0.18, 0.15, 0.13, 0.95], hit=False)], [
        level_select,
        # The modifier rows' list, as wide as a row.
        node("Content", box(0.5, 1, [0.5, 1], 1000, 380, 0, -130),
             [{"type": "VerticalLayoutGroup", "fields": {"spacing": 8}}]),
        # The classic castle's two lines stand in the middle of the panel, where the hidden rows leave it bare.
        label("TextNo", "No castle skin is in use.", box(0.5, 0.5, [0.5, 0], 900, 80, 0, 10), 34),
        label("TextNoBonus", "The classic castle gives no bonus.", box(0.5, 0.5, [0.5, 1], 900, 80, 0, -10), 30),
        buttons,
    ])
    return {"name": "Building_Skin", "ui": True, "rect": dict(FILL), "components": [{"type": "Canvas"}],
            "children": [
                node("SwipeArea", stretch([0, 0.5], [1, 1], [0.5, 0.5], [0, -160], [0, -80]), [img([0, 0, 0, 0])]),
                node("Group_Top", band(0, 140), [img([0.15, 0.12, 0.1, 0.95], hit=False)], [
                    label("Text", "Castle Skin", FILL, 48),
                    button("Btn", "X", box(0, 0.5, [0, 0.5], 120, 120, 10, 0), BROWN),
                ]),
                node("Group_Arrow", stretch([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 200], [0, 300]), None,
                     [arrow("L", "<"), arrow("R", ">")]),
                node("Group_Middle", stretch([0, 0.5], [1, 0.5], [0.5, 0.5], [0, 200], [0, 80]), None, [
                    # The look's name reads on a dark plate of its own over the previewed castle.
                    node("Group_Text", FILL, None, [
                        node("Name_Plate", box(0.5, 1, [0.5, 1], 700, 80), [img([0.08, 0.07, 0.06, 0.92], hit=False)]),
                        skin_name, in_use])]),
                contents,
            ]}


def animator(clips, states, transitions=()):
    """An animator playing the named clips (name, seconds) in its states (name, clip or None); the first
    state is where it starts."""
    controller = {"clips": [{"name": n, "length": t} for n, t in clips],
                  "states": [dict({"name": n}, **({"clip": c} if c else {})) for n, c in states]}
    if transitions:
        controller["transitions"] = list(transitions)
    return {"type": "Animator", "fields": {"controller": controller}}


# The banner's show and hide: the city waits the start clip (and 0.3 s more), then the end clip.
BANNER_START = ("Castle_Levelup_Start", 1.2)
BANNER_END = ("Castle_Levelup_End", 0.4)
# The bubble's slide in and out, switched by the triggers "In" and "Out"; the end of the slide-out hides it.
BUBBLE_IN = ("RoamerTalk_In", 0.25)
BUBBLE_OUT = ("RoamerTalk_Out", 0.25)


def castle_level_up():
    """The banner of a new castle level: a band across the screen with the title and the level."""
    play = animator([BANNER_START, BANNER_END], [(BANNER_START[0], BANNER_START[0]), (BANNER_END[0], BANNER_END[0])])
    return {"name": "Castle_LevelUp_Ani", "ui": True, "rect": dict(FILL), "components": [{"type": "Canvas"}],
            "children": [
                node("Group", box(0.5, 0.5, [0.5, 0.5], 900, 300, 0, 200), [img([0.2, 0.15, 0.05, 1], hit=False), play], [
                    label("Caption", "Castle Level Up!", stretch([0, 1], [1, 1], [0.5, 1], [0, 90], [0, -10]), 54,
                          color=[1, 0.95, 0.8, 1]),
                    node("Title_Img", stretch([0, 0], [1, 1], [0.5, 0.5], [0, -110], [0, -45]), None, [
                        label("Lv_Text", "", FILL, 120, color=[1, 0.85, 0.3, 1])]),
                ])]}


def roamer_talk():
    """The speech bubble over a walking citizen; the city moves its box over the speaker."""
    slide = animator([BUBBLE_IN, BUBBLE_OUT],
                     [("RoamerTalk_Idle", None), (BUBBLE_IN[0], BUBBLE_IN[0]), (BUBBLE_OUT[0], BUBBLE_OUT[0])],
                     [{"from": "*", "to": BUBBLE_IN[0], "trigger": "In"},
                      {"from": "*", "to": BUBBLE_OUT[0], "trigger": "Out"}])
    return {"name": "RoamerTalk", "ui": True, "rect": dict(FILL), "components": [{"type": "Canvas"}],
            "children": [
                node("Box", box(0.5, 0.5, [0.5, 0], 420, 120), [img(WHITE, hit=False), slide], [
                    label("Text", "", stretch([0, 0], [1, 1], [0.5, 0.5], [-24, -16], [0, 0]), 30, color=INK)])]}


if __name__ == "__main__":
    write("Building/Building_Skin", building_skin())
    write("Common/Castle_LevelUp_Ani", castle_level_up())
    write("HUD/Mark/RoamerTalk", roamer_talk())
