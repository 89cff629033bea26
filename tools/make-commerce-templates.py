#!/usr/bin/env python3
"""Writes the sample UI templates of the markets and the finder (JSON prefabs under assets/content/UI_Prefabs):
the gold auction with its rows and bid dialog, the trading port with its rows, and the world's VIP finder,
laid out on the 1080 x 1920 design. The node names are the ones the screens find; the art comes from the
sample sheets UI_Icon and UI_Item (assets/sprites).

Usage: tools/make-commerce-templates.py [content dir]   (default: assets/content)
"""
import json
import pathlib
import sys

from template_nodes import *  # noqa: F401,F403 (the shared node helpers)

WHITE = [1, 1, 1, 1]
GOLD = [1, 0.85, 0.4, 1]
PANEL = [0.1, 0.11, 0.14, 0.97]
ROW = [0.2, 0.19, 0.17, 1]
DARK = [0.07, 0.07, 0.08, 1]
BLUE = [0.25, 0.38, 0.62, 1]
GREEN = [0.22, 0.5, 0.28, 1]
RED = [0.6, 0.22, 0.2, 1]
TAG = [0.85, 0.3, 0.25, 1]
CONTENT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/content")
CELL = "UI_Prefabs/Common/Slot_Item_160"


def toggle(name, r, caption, on):
    return node(name, r, [image(DARK, True), {"type": "Toggle", "fields": {"graphicPath": "On", "isOn": on}}], [
        node("On", FILL, [image(BLUE)]),
        label("Text", caption, FILL, 34),
    ])


def gold_button(r, nested):
    # The player's gold, with the effect that replays when gold comes in.
    amount = (node("Text_Node", rect((200, 70), (40, 0)), None, [label("Text", "0", FILL, 34, 5, GOLD)]) if nested
              else label("Text", "0", rect((200, 70), (40, 0)), 34, 5, GOLD))
    return button("btn_Gold", r, DARK, None, [
        node("Icon", rect((70, 70), (45, 0), (0, 0.5)), [image(WHITE, False, "UI_Icon/Icon_128_Gold")]),
        amount,
        node("GoldPlus_Effect", rect((90, 90), (45, 0), (0, 0.5)), [image([1, 0.9, 0.3, 0.5])], active=False),
    ])


def popup_canvas():
    # The canvas of a popup opened over the HUD, whose canvas sits at 10: its own order keeps it above.
    return {"type": "Canvas", "fields": {"sortingOrder": 100}}


def full_popup(name, title, children, top_extra=None):
    return node(name, FILL, [{"type": "Canvas"}], [
        node("Bg", FILL, [image(PANEL[:3] + [1], True)]),  # opaque: a full screen hides the city
        node("Group_Top", top(140), [image(DARK)], [
            label("Text", title, rect((600, 100)), 48, 4, GOLD),
            button("Btn", rect((110, 110), (70, 0), (0, 0.5)), RED, "<"),
        ] + (top_extra or [])),
    ] + children)


def templates():
    t = {}
    # ---- the gold auction ----
    tabs = node("Group_Tab", rect((1040, 100), (0, -200), (0.5, 1)), [{"type": "ToggleGroup"}], [
        # The tabs leave the bar's right end to the help button.
        toggle("Tab_Auction", rect((290, 90), (-340, 0)), "$$Auction", True),
        toggle("Tab_WholeRecord", rect((290, 90), (-40, 0)), "$$Record", False),
        toggle("Tab_MyRecord", rect((290, 90), (260, 0)), "$$My Record", False),
    ])
    t["Commerce/Commerce_Auction"] = full_popup("Commerce_Auction", "$$Auction", [
        tabs,
        scroll("Scroll View", rect((0, -480), (0, -20), (0, 0), (1, 1))),
        node("Group_Return", rect((1040, 160), (0, 100), (0.5, 0)), [image(ROW)], [
            node("Icon", rect((90, 90), (70, 0), (0, 0.5)), [image(WHITE, False, "UI_Icon/Icon_128_Gold")]),
            label("Text_Num", "0", rect((300, 90), (300, 0), (0, 0.5)), 40, 3, GOLD),
            node("Group_Btn", rect((320, 120), (-200, 0), (1, 0.5)), None, [
                button("Btn", FILL, GREEN, "$$Collect")]),
        ]),
        button("Btn_Question", rect((90, 90), (-60, -200), (1, 1)), BLUE, "?"),
    ], [gold_button(rect((300, 100), (-180, 0), (1, 0.5)), True)])
    t["Commerce/Commerce_Auction_Item"] = node("Commerce_Auction_Item", rect((1040, 230), (0, 0), (0, 1), (0, 1), (0, 1)),
                                               [{"type": "LayoutElement", "fields": {"preferredHeight": 230}}], [
        node("Auction_Bg", FILL, [image(ROW)], [
            instantiator("Group_Item", rect((160, 160), (110, 0), (0, 0.5)), CELL),
            node("Group_Text_Time_Btn", rect((840, 210), (90, 0)), None, [
                node("Group_Text", rect((520, 70), (-150, 60)), None, [
                    label("Text1", "", rect((400, 70), (-60, 0)), 36, 3, GOLD),
                    label("Text3", "", rect((110, 70), (200, 0)), 34, 5),
                ]),
                node("Text_Num", rect((520, 60), (-150, -10)), None, [
                    label("Text1", "", rect((260, 60), (-130, 0)), 30, 3),
                    label("Text2", "", rect((250, 60), (130, 0)), 34, 5, GOLD),
                ]),
                # The time left of a running auction, or how long ago a closed one ended: the row sets the
                # caption to match.
                node("Group_Time", rect((520, 56), (-150, -75)), [image(DARK)], [
                    node("Time_Text", FILL, None, [
                        label("Caption", "$$Time left", rect((250, 56), (-130, 0)), 26, 5, [0.8, 0.78, 0.72, 1]),
                        label("Text", "", rect((250, 56), (135, 0)), 30, 3)])]),
                node("Group_Btn", rect((260, 110), (280, 0)), None, [button("Btn", FILL, GREEN, "$$Bid")]),
            ]),
        ]),
    ])
    t["Commerce/Popup_Auction"] = node("Popup_Auction", FILL, [popup_canvas()], [
        node("Bg", FILL, [image([0, 0, 0, 0.6], True)]),
        node("Group", rect((940, 1000)), [image(PANEL, True)], [
            button("btn_Close", rect((90, 90), (-50, -50), (1, 1)), RED, "X"),
            node("Group_Item", rect((200, 200), (0, 300)), [image(DARK)], [
                node("Image", rect((180, 180)), [image(WHITE, False, "UI_Item/Item_Box_Gold")])]),
            node("Group_Text", rect((800, 70), (0, 160)), None, [
                label("Text1", "", rect((560, 70), (-100, 0)), 38, 3, GOLD),
                label("Text3", "", rect((200, 70), (280, 0)), 36, 5),
            ]),
            node("Text_Num", rect((800, 60), (0, 90)), None, [label("Text2", "", FILL, 36, 4, GOLD)]),
            node("Time_Text", rect((500, 56), (0, 25)), [image(DARK)], [
                label("Caption", "$$Time left", rect((240, 56), (-125, 0)), 26, 5, [0.8, 0.78, 0.72, 1]),
                label("Text", "", rect((240, 56), (130, 0)), 30, 3)]),
            button("Minus_Btn", rect((110, 110), (-330, -90)), BLUE, "-"),
            node("InputField", rect((480, 110), (0, -90)), [image(DARK, True),
                                                             {"type": "InputField", "fields": {
                                                                 "characterLimit": 10, "textComponentPath": "Text",
                                                                 "placeholderPath": "Placeholder"}}], [
                label("Text", "", FILL, 40, 4, WHITE),
                label("Placeholder", "", FILL, 40, 4, [0.7, 0.7, 0.7, 1]),
            ]),
            button("Plus_Btn", rect((110, 110), (330, -90)), BLUE, "+"),
            node("Group_SubText", rect((800, 60), (0, -190)), None, [label("Text", "", FILL, 30)]),
            button("01_Cancel", rect((340, 120), (-200, -360)), RED, "$$Cancel"),
            button("02_Confirm", rect((340, 120), (200, -360)), GREEN, "$$Bid"),
        ]),
    ])
    # ---- the trading port ----
    resources = node("resources", rect((1040, 90), (0, -190), (0.5, 1)), None, [
        button(f"0{i + 1}_btn", rect((240, 80), (-390 + 260 * i, 0)), DARK, None, [
            node("Icon", rect((60, 60), (40, 0), (0, 0.5)), [image(WHITE, False, f"UI_Icon/Icon_128_{kind}")]),
            label("Text", "0", rect((160, 70), (50, 0)), 30, 5),
        ]) for i, kind in enumerate(["Food", "Wood", "Iron", "Mana"])
    ])

    def cash(name, r, color, caption):
        return button(name, r, color, None, [
            label("Caption", caption, rect((260, 50), (0, 25)), 30),
            node("Cash", rect((260, 50), (0, -25)), None, [
                node("Icon", rect((44, 44), (-60, 0)), [image(WHITE, False, "UI_Icon/Icon_128_Gold")]),
                label("Num", "", rect((160, 50), (30, 0)), 30, 4, GOLD),
            ]),
        ])

    t["Commerce/Commerce_Trade"] = full_popup("Commerce_Trade", "$$Trading Port", [
        resources,
        node("Group_Bg", rect((1040, 520), (0, -300), (0.5, 1), None, (0.5, 1)), [image(ROW)], [
            node("Content", rect((1000, 300), (0, 90)), [image(DARK)], [
                node("Text_Bg1", rect((600, 280), (-190, 0)), None, [
                    instantiator("Icon_Link", rect((160, 160), (-190, 0)), CELL),
                    label("Text", "", rect((380, 80), (90, 40)), 36, 3, GOLD),
                ]),
                node("Text_Bg2", rect((380, 280), (300, 0)), None, [
                    node("Cash1", rect((340, 70), (0, 50)), None, [
                        node("Icon", rect((56, 56), (-130, 0)), [image(WHITE)]),
                        label("Num", "", rect((240, 70), (30, 0)), 32, 3)]),
                    node("Cash2", rect((340, 70), (0, -40)), None, [
                        node("Icon", rect((56, 56), (-130, 0)), [image(WHITE)]),
                        label("Num", "", rect((240, 70), (30, 0)), 36, 3, GOLD)]),
                ]),
            ]),
            node("Medal", rect((300, 70), (-330, -120)), None, [
                node("Icon", rect((56, 56), (-110, 0)), [image(WHITE, False, "UI_Icon/Icon_medal")]),
                label("Medal_Text", "0", rect((200, 70), (30, 0)), 34, 3)]),
            # The time until the free refreshes come back.
            node("Time_Text", rect((340, 60), (0, -120)), [image(DARK)], [
                label("Caption", "$$Free refresh in", rect((210, 60), (-60, 0)), 24, 5, [0.8, 0.78, 0.72, 1]),
                label("Text", "", rect((110, 60), (110, 0)), 30, 3)]),
            cash("Refresh_Btn", rect((300, 110), (330, -200)), GREEN, "$$Refresh"),
            cash("FreeRefresh_Btn", rect((300, 110), (330, -200)), BLUE, "$$Free"),
            button("Btn_Question", rect((80, 80), (-470, -210)), BLUE, "?"),
        ]),
        scroll("Group_List", rect((0, -880), (0, -400), (0, 0), (1, 1))),
    ], [gold_button(rect((300, 100), (-180, 0), (1, 0.5)), False)])
    t["Commerce/Commerce_Trade_Item"] = node("Commerce_Trade_Item", rect((1040, 220), (0, 0), (0, 1), (0, 1), (0, 1)),
                                             [{"type": "LayoutElement", "fields": {"preferredHeight": 220}}], [
        node("Group_Content", FILL, [image(ROW)], [
            instantiator("Group_Item", rect((160, 160), (110, 0), (0, 0.5)), CELL),
            node("Text_Name", rect((520, 70), (-80, 50)), None, [
                # The name and the sale tag start clear of the item's cell on their left.
                label("Text1", "", rect((380, 70), (-50, 0)), 36, 3, GOLD),
                label("Text3", "", rect((110, 70), (200, 0)), 34, 5),
            ]),
            node("Tag_Bg", rect((200, 56), (-220, -40)), [image(TAG)], [label("Sale_Text", "", FILL, 28)]),
            button("Group_Btn", rect((300, 130), (-170, 0), (1, 0.5)), GREEN, None, [
                node("Cash", rect((60, 60), (-100, 0)), None, [node("Icon", FILL, [image(WHITE)])]),
                node("Group_Num", rect((200, 110), (30, 0)), None, [
                    label("Text1", "", rect((200, 55), (0, -20)), 36, 4, GOLD),
                    # The list price, struck through: the price paid below it is the one to read.
                    label("Text2", "", rect((200, 45), (0, 30)), 28, 4, [0.8, 0.8, 0.8, 1],
                          [node("Strike", rect((110, 3)), [image([0.8, 0.8, 0.8, 1])])]),
                ]),
            ]),
        ]),
    ])
    # ---- the VIP finder ----
    kinds = [("Monster", "UI_Pictures/Finder_Monster"), ("Dungeon", "UI_Pictures/Finder_Dungeon"),
             ("HellGate", "UI_Pictures/Finder_HellGate"), ("Gold", "UI_Icon/Icon_128_Gold"),
             ("Food", "UI_Icon/Icon_128_Food"), ("Wood", "UI_Icon/Icon_128_Wood"),
             ("Iron", "UI_Icon/Icon_128_Iron"), ("Mana", "UI_Icon/Icon_128_Mana")]
    elements = []
    for p, (kind, sprite) in enumerate(kinds):
        x = -330 + 220 * (p % 4)
        y = 130 - 250 * (p // 4)
        # Each kind's button is the plate its picture sits on.
        elements.append(button(f"{p + 1:02d}_Icon", rect((200, 230), (x, y)), DARK, None,
                               sprite="UI_Pictures/Slot_Frame", children=[
            node("Selected", rect((200, 230)), [image([1, 0.85, 0.3, 0.45])], active=False),
            node("Icon", rect((150, 150), (0, 25)), [image(WHITE, False, sprite)]),
            node("Text", rect((200, 50), (0, -85)), None, [label("Time_Text", kind, FILL, 28)]),
        ]))
    material_tabs = [toggle(f"Btn_{p}", rect((140, 80), (-375 + 150 * (p - 1), 0)), str(p), p == 1) for p in range(1, 7)]
    slider = node("Group_Slider", rect((860, 120), (0, 170)), None, [
        # The track ends short of the - and + buttons by half a knob, so the knob stands clear of both.
        node("Slider", rect((480, 40), (-60, 0)), [image(DARK), {"type": "Slider", "fields": {
            "fillRectPath": "Fill Area/Fill", "minValue": 1, "maxValue": 1, "wholeNumbers": True}}], [
            # The fill carries a knob at its end, so the level reads as a slider at its lowest value too.
            node("Fill Area", FILL, None, [node("Fill", FILL, [image(GREEN)], [
                node("Handle", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [0.5, 0.5],
                                "size": [56, 56], "position": [0, 0]},
                     [image(WHITE, False, "UI_Pictures/Slider_Knob")])])])]),
        node("Minus", rect((80, 80), (-390, 0)), None, [button("btn", FILL, BLUE, "-")]),
        node("Plus", rect((80, 80), (270, 0)), None, [button("btn", FILL, BLUE, "+")]),
        node("InputField", rect((110, 80), (380, 0)), [image(DARK, True), {"type": "InputField", "fields": {
            "characterLimit": 3, "textComponentPath": "Text", "placeholderPath": "Placeholder"}}], [
            label("Text", "1", FILL, 36), label("Placeholder", "", FILL, 36)]),
        # The highest level just right of the typed one; the box is captioned above.
        label("Max", "", rect((44, 40), (462, 0)), 24, 3),
        label("Caption", "$$Level", rect((160, 36), (380, 60)), 26, 4, [0.8, 0.78, 0.72, 1]),
    ])
    vip_group = lambda name, active, caption: node(name, rect((560, 140), (-180, -20)), None, [  # noqa: E731
        button("Btn", rect((140, 120), (-200, 0)), GOLD if active else DARK, None, [
            node("Icon", rect((100, 100)), [image(WHITE, False, "UI_Buff/Buff_Vip")]),
            label("Text", "0", rect((140, 40), (0, -45)), 28),
        ]),
        label("Text_caption", caption, rect((380, 60), (90, 30)), 26, 3),
    ] + ([node("timer", rect((380, 60), (90, -35)), [image(DARK)], [
        # The running VIP's time says what it counts: the caption above it steps out of sight once the
        # search is open, so the timer carries its own word.
        label("Caption", "$$Time left", rect((170, 60), (-100, 0)), 24, 5, [0.8, 0.78, 0.72, 1]),
        label("Time_Text", "", rect((190, 60), (90, 0)), 28, 3),
    ])] if active else []),
        active=active)
    t["World/Popup_Search"] = node("Popup_Search", FILL, [popup_canvas()], [
        node("Bg", FILL, [image([0, 0, 0, 0.6], True)]),
        node("Group", rect((1000, 1500)), None, [
            node("Pupup_Bg", FILL, [image(PANEL, True)], [
                node("01_Title", rect((900, 100), (0, -70), (0.5, 1)), [{"type": "ToggleGroup"}], [
                    toggle("Left", rect((390, 90), (-205, 0)), "$$Map", True),
                    toggle("Right", rect((390, 90), (205, 0)), "$$Material", False),
                ]),
                node("02_Content", rect((960, 560), (0, 260)), None, elements),
                node("03_Content", rect((960, 560), (0, 260)), None, [
                    node("Group_Tab", rect((940, 90), (0, 230)), None, [
                        node("Group_Btn", FILL, [{"type": "ToggleGroup"}], material_tabs)]),
                    scroll("Scroll", rect((940, 420), (0, -50)), grid=(5, 170)),
                ], active=False),
                node("04_Btn", rect((960, 520), (0, -420)), None, [
                    slider,
                    node("Group_Text", rect((900, 160), (0, 170)), None, [
                        label("01_Text", "", rect((880, 60), (0, 45)), 34, 4, GOLD),
                        label("02_Text", "", rect((880, 80), (0, -30)), 28),
                    ], active=False),
                    node("Group_Btn", rect((960, 200), (0, -60)), None, [
                        vip_group("02_Vip_Inactive", False, "$$VIP"),
                        vip_group("01_Vip_active", True, "$$VIP"),
                        button("03_Confirm", rect((300, 130), (300, -20)), GREEN, "$$Find"),
                    ]),
                ]),
                button("btn_Close", rect((90, 90), (-50, -50), (1, 1)), RED, "X"),
            ]),
        ]),
    ])
    return t


def main():
    root = CONTENT / "UI_Prefabs"
    for path, tree in templates().items():
        target = root / (path + ".prefab")
        target.parent.mkdir(parents=True, exist_ok=True)
        target.write_text(json.dumps(tree, indent=1, ensure_ascii=False) + "\n", encoding="utf-8")
        print(target)


if __name__ == "__main__":
    main()
