#!/usr/bin/env python3
"""Writes the sample UI templates of the event, quest, ranking and attendance screens (JSON prefabs under
assets/content/UI_Prefabs), laid out on the 1080 x 1920 design. The node names are the ones the screens
find; the art is the sample sprite sheet UI_Event (assets/sprites/UI_Event.json).

Usage: tools/make-event-templates.py [content dir]   (default: assets/content)
"""
import json
import pathlib
import sys

from template_nodes import *  # noqa: F401,F403 (the shared node helpers)

WHITE = [1, 1, 1, 1]
GOLD = [1, 0.85, 0.4, 1]
PANEL = [0.12, 0.1, 0.09, 0.96]
# A full screen hides the city or the map under it: its backdrop is opaque.
BACKDROP = [0.12, 0.1, 0.09, 1]
ROW = [0.22, 0.18, 0.14, 1]
DARK = [0.07, 0.06, 0.05, 1]
BLUE = [0.25, 0.38, 0.62, 1]
GREEN = [0.22, 0.5, 0.28, 1]
RED = [0.6, 0.22, 0.2, 1]
CONTENT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/content")


def slider(name, r, fill=GREEN, children=None):
    return node(name, r, [image(DARK), {"type": "Slider", "fields": {"fillRectPath": "Fill Area/Fill",
                                                                     "minValue": 0, "maxValue": 1}}],
                [node("Fill Area", FILL, None, [node("Fill", FILL, [image(fill)])])] + (children or []))


def full_popup(name, title, children):
    return node(name, FILL, [{"type": "Canvas"}], [
        node("Bg", FILL, [image(BACKDROP, True)]),
        node("Group_Top", top(140), [image(DARK)], [
            label("Text", title, rect((700, 100)), 48, 4, GOLD),
            button("Btn", rect((110, 110), (70, 0), (0, 0.5)), RED, "<"),
        ]),
    ] + children)


def semi_popup(name, children, size=(900, 1200)):
    # Opened over the HUD, whose canvas sits at 10: the popup's own order keeps it above.
    return node(name, FILL, [{"type": "Canvas", "fields": {"sortingOrder": 100}}], [
        node("Bg", FILL, [image([0, 0, 0, 0.6], True)]),
        node("Group", rect(size), None, children),
    ])


def instantiator_slot(name, r):
    # A reward slot: a copy of the common item cell (its CommonIcon finds the cell's own children).
    cell = json.loads((CONTENT / "UI_Prefabs/Common/Slot_Item_160.prefab").read_text(encoding="utf-8"))
    cell["name"] = name
    cell["rect"] = r
    cell.pop("components", None)
    # The reward slots of these screens carry no item tooltip of their own.
    for child in cell.get("children", []):
        if child.get("name") == "Btn":
            child["components"] = [c for c in child.get("components", []) if c.get("type") != "TooltipPresenter"]
    return cell


def templates():
    t = {}
    # ---- the event screen ----
    t["Event/Event_Main"] = full_popup("Event_Main", "$$Events", [
        # The list starts below the top bar (140 high), where its first row cut off the back button's foot.
        scroll("Event_List", rect((0, -220), (0, -40), (0, 0), (1, 1), (0.5, 0.5))),
    ])
    # Content is the list container the screen fills (its child "Content").
    t["Event/Event_Item"] = node("Event_Item", rect((1040, 450), (0, 0), (0, 1), (0, 1), (0, 1)),
                                 [image(ROW, True), {"type": "LayoutElement", "fields": {"preferredHeight": 450}}], [
        button("Btn", FILL, [0, 0, 0, 0.01]),
        node("Bar", top(80), [image(DARK)], [label("Title", "", rect((960, 70)), 38, 3, GOLD)]),
        node("Event_Contents", rect((1040, 170), (0, -90), (0.5, 1), None, (0.5, 1)), None, [
            node("TagIcon", rect((150, 150), (90, 0), (0, 0.5)), [image(DARK, False, "UI_Pictures/Slot_Frame")], [
                node("Solt", FILL, None, [node("Icon", rect((130, 130)), [image(WHITE)])]),
            ]),
            label("Text", "", rect((780, 100), (80, 20)), 30, 3),
            node("Time_Bg", rect((520, 56), (80, -55)), [image([0, 0, 0, 0.5])], [
                label("Text", "", FILL, 30, 4, WHITE),
            ]),
        ]),
        # The points and the rank above the bar; the boxes stand on the bar from its left end up to 950 units
        # along it (the last box at the phase's top points), their counts under them.
        node("Event_Slide", rect((1040, 180), (0, 10), (0.5, 0), None, (0.5, 0)), None, [
            # Each figure after the word that names it: the player's points, then his place.
            node("Event_Point", rect((340, 50), (190, 55), (0, 0.5)), None, [
                label("Caption", "$$Points", rect((160, 50), (-90, 0)), 28, 5),
                label("Text_Point", "0", rect((170, 50), (85, 0)), 34, 3, GOLD)]),
            node("MyRanking", rect((460, 50), (620, 55), (0, 0.5)), None, [
                label("Caption", "$$My rank", rect((170, 50), (-145, 0)), 28, 5),
                label("Rank", "-", rect((280, 50), (90, 0)), 30, 3)]),
            node("Box_Slide", rect((950, 40), (45, -20), (0, 0.5), None, (0, 0.5)), None, [
                slider("Slider", rect((950, 24), (0, 0), (0, 0.5), None, (0, 0.5)), GOLD),
            ]),
        ]),
    ])
    t["DailyMission/Box_Item"] = node("Box_Item", rect((90, 90), (0, 0), (0, 0.5)), None, [
        button("Group_Box", FILL, [0, 0, 0, 0.01], None, [
            node("Box_Close", FILL, [image(WHITE, False, "UI_Event/Gold_Closed")]),
            node("Box_Open", FILL, [image(WHITE, False, "UI_Event/Gold_Opened")], active=False),
            node("Effect", rect((110, 110)), [image([1, 0.9, 0.3, 0.4])], active=False),
        ]),
        label("Text", "", rect((120, 40), (0, -60)), 26),
    ])
    # ---- competition overview and phases ----
    # The overview's contents start below the top bar (140 high), where their band covered the back
    # button's lower half and the title's foot.
    t["Event/Event_Total"] = full_popup("Event_Total", "$$Competition", [
        node("Reward_List", rect((0, -220), (0, -40), (0, 0), (1, 1)), None, [
            node("Content_01", top(110), [image(ROW)], [
                node("Bar", FILL, None, [label("Title", "", rect((700, 90)), 40, 4, GOLD)]),
                button("Btn", rect((240, 80), (-140, 0), (1, 0.5)), BLUE, "$$지난 순위"),
            ]),
            node("MyRanking", rect((400, 80), (-250, -160), (0.5, 1)), None, [
                label("Caption", "$$My rank", rect((180, 70), (-100, 0)), 32),
                label("Num", "-", rect((200, 70), (100, 0)), 40, 4, GOLD)]),
            node("Point", rect((400, 80), (250, -160), (0.5, 1)), None, [
                label("Caption", "$$Points", rect((180, 70), (-100, 0)), 32),
                label("Text_Point", "0", rect((200, 70), (100, 0)), 40, 4, GOLD)]),
            label("noRewardableText", "$$No reward", rect((500, 60), (0, -240), (0.5, 1)), 30),
            node("Content_02", rect((240, 90), (-140, -260), (1, 1)), None, [button("Btn", FILL, GREEN, "$$Rewards")]),
        ] + [instantiator_slot(f"Item_0{i + 1}", rect((150, 150), (-330 + i * 190, -400), (0.5, 1))) for i in range(4)]
          + [scroll("EventDetail_List", rect((0, -520), (0, -260), (0, 0), (1, 1)))]),
    ])
    t["Event/EventTotal_List_Item"] = node("EventTotal_List_Item", rect((1000, 200), (0, 0), (0, 1), None, (0, 1)),
                                           [{"type": "LayoutElement", "fields": {"preferredHeight": 200}}], [
        node("Unselected_BG", FILL, [image(ROW)], [button("Btn", rect((200, 80), (-120, 0), (1, 0.5)), BLUE, "$$Rankers")]),
        node("Selected_BG", FILL, [image([0.35, 0.28, 0.12, 1])]),
        node("Contents", FILL, None, [
            node("Bar_Bg", top(60), [image(DARK)], [label("Title", "", rect((760, 56)), 34, 3, GOLD)]),
            node("Group_Text", rect((700, 70), (-120, 20), (0.5, 0.5)), None, [
                node("Left", rect((340, 70), (-180, 0)), None, [
                    label("Caption", "$$Points", rect((160, 60), (-80, 0)), 28),
                    label("Num", "0", rect((160, 60), (80, 0)), 32, 4, GOLD)]),
                node("Right", rect((340, 70), (180, 0)), None, [
                    label("Rank", "$$Rank", rect((160, 60), (-80, 0)), 28),
                    label("Num", "-", rect((160, 60), (80, 0)), 32, 4, GOLD)]),
            ]),
            node("timer", rect((600, 56), (-120, -60)), None, [
                node("Icon", rect((44, 44), (-260, 0)), [image(WHITE, False, "UI_Event/Timer")]),
                label("Time_Text", "", rect((260, 50), (-100, 0)), 28),
                label("Text", "", rect((260, 50), (160, 0)), 28, 3),
            ]),
        ]),
    ])
    t["Event/Event_Detail"] = full_popup("Event_Detail", "$$Phase", [
        node("Content", rect((0, -380), (0, 60), (0, 0), (1, 1)), None, []),
        # The phase's countdown to its end, under its caption.
        node("timer", rect((600, 70), (-170, 140), (0.5, 0)), [image([0, 0, 0, 0.5])], [
            label("Caption", "$$Ends in", rect((0, 0), (0, 0), (0, 0), (0.45, 1)), 30, 5),
            label("Time_Text", "", rect((0, 0), (0, 0), (0.5, 0), (1, 1)), 34, 3)]),
        button("actionButton", rect((400, 110), (260, 140), (0.5, 0)), BLUE, "$$통합 이벤트 정보"),
    ])
    t["Event/Event_Detail_Item"] = node("Event_Detail_Item", FILL, None, [
        node("Content_01", top(110), [image(ROW)], [
            node("Bar", FILL, None, [label("Title", "", rect((900, 90)), 40, 4, GOLD)])]),
        node("MyRanking", rect((400, 80), (-250, -160), (0.5, 1)), None, [
            label("Caption", "$$My rank", rect((180, 70), (-100, 0)), 32),
            label("Num", "-", rect((200, 70), (100, 0)), 40, 4, GOLD)]),
        node("Point", rect((400, 80), (250, -160), (0.5, 1)), None, [
            label("Caption", "$$Points", rect((180, 70), (-100, 0)), 32),
            label("Text_Point", "0", rect((200, 70), (100, 0)), 40, 4, GOLD)]),
        label("noRewardableText", "$$No reward", rect((500, 60), (0, -240), (0.5, 1)), 30),
        node("Content_02", rect((240, 90), (-140, -260), (1, 1)), None, [button("Btn", FILL, GREEN, "$$Rewards")]),
    ] + [instantiator_slot(f"Item_0{i + 1}", rect((150, 150), (-330 + i * 190, -400), (0.5, 1))) for i in range(4)] + [
        # The score rules stand on the screen's own ground: a backdrop of their own would stand mostly bare
        # under a phase of one or two rules.
        node("Content_03", rect((0, -560), (0, -20), (0, 0), (1, 1)), None, [
            label("Caption", "$$How to score", rect((600, 60), (0, -40), (0.5, 1)), 34, 4, GOLD),
            node("Contents", rect((0, -100), (0, -50), (0, 0), (1, 1)),
                 [{"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "paddingLeft": 30}}]),
        ]),
    ])
    t["Event/Event_DetailPoint_Item"] = node("Event_DetailPoint_Item", rect((980, 90), (0, 0), (0, 1), None, (0, 1)),
                                             [image(ROW), {"type": "LayoutElement", "fields": {"preferredHeight": 90}}], [
        # The rule, then what it scores under its caption.
        label("Title", "", rect((640, 80), (-160, 0)), 30, 3),
        label("Caption", "$$Points", rect((140, 80), (240, 0)), 28, 5),
        label("Text_Point", "0", rect((160, 80), (-90, 0), (1, 0.5)), 34, 4, GOLD),
    ])
    # ---- reward bands and previous rankers ----
    t["Event/Event_Reward"] = full_popup("Event_Reward", "$$Ranking rewards", [
        node("Reward_List", rect((1040, 560), (0, -160), (0.5, 1), None, (0.5, 1)), [image(DARK)], [
            node("Content_01", top(110), [image(ROW)], [
                node("Bar", FILL, None, [label("Title", "", rect((900, 90)), 40, 4, GOLD)])]),
            node("MyRanking", rect((400, 80), (-250, -160), (0.5, 1)), None, [
                label("Caption", "$$My rank", rect((180, 70), (-100, 0)), 32),
                label("Num", "-", rect((200, 70), (100, 0)), 40, 4, GOLD)]),
            node("Point", rect((400, 80), (250, -160), (0.5, 1)), None, [
                label("Caption", "$$Points", rect((180, 70), (-100, 0)), 32),
                label("Text_Point", "0", rect((200, 70), (100, 0)), 40, 4, GOLD)]),
            label("noRewardableText", "$$No reward", rect((500, 60), (0, -240), (0.5, 1)), 30),
        ] + [instantiator_slot(f"Item_0{i + 1}", rect((150, 150), (-330 + i * 190, -400), (0.5, 1))) for i in range(4)]),
        scroll("RewardRank_List", rect((0, -760), (0, -370), (0, 0), (1, 1))),
    ])
    t["Event/RewardRank_List_Item"] = node("RewardRank_List_Item", rect((1000, 190), (0, 0), (0, 1), None, (0, 1)),
                                           [image(ROW), {"type": "LayoutElement", "fields": {"preferredHeight": 190}}], [
        node("Rank123", rect((130, 130), (100, 0), (0, 0.5)), [image(WHITE)]),
        node("Rank_N", rect((180, 100), (100, 0), (0, 0.5)), [image(DARK)], [label("Text", "", FILL, 34, 4, GOLD)]),
    ] + [instantiator_slot(f"Item_0{i + 1}", rect((150, 150), (-20 + i * 180, 0))) for i in range(4)])
    t["Event/Popup_Event_Ranking"] = semi_popup("Popup_Event_Ranking", [
        node("Pupup_Bg", FILL, [image(PANEL, True)], [
            node("01_Title", top(110), [image(DARK)], [node("Normal", FILL, None, [label("Text", "", FILL, 40, 4, GOLD)])]),
            node("02_Content", rect((0, -260), (0, 10), (0, 0), (1, 1)), None, [
                node("Event_Rank_Item_Content", FILL, [{"type": "VerticalLayoutGroup", "fields": {"spacing": 6, "paddingTop": 10, "paddingLeft": 60}}]),
            ]),
            node("03_Btn", rect((0, 130), (0, 10), (0, 0), (1, 0), (0.5, 0)), None, [
                button("Close_Btn", rect((300, 100)), RED, "$$Close")]),
        ]),
    ], (900, 1100))
    t["Event/Event_Rank_Item"] = node("Event_Rank_Item", rect((760, 70), (0, 0), (0, 1), None, (0, 1)),
                                      [image(ROW), {"type": "LayoutElement", "fields": {"preferredHeight": 70}}], [
        label("Rank", "", rect((120, 64), (70, 0), (0, 0.5)), 32, 4, GOLD),
        label("Name", "", rect((560, 64), (60, 0)), 32, 3),
    ])
    # ---- the mission screen ----
    t["Event/Event_Irregular"] = full_popup("Event_Irregular", "", [
        node("Reward_Des", rect((1040, 300), (0, -160), (0.5, 1), None, (0.5, 1)), [image(DARK)], [
            node("Group_Des", FILL, None, [
                label("Des_Text", "", rect((980, 150), (0, 60)), 32, 3),
                node("Group_GoldText", rect((900, 80), (0, -80)), None, [
                    node("Gradient", FILL, None, [
                        label("Text", "", rect((600, 76), (-140, 0)), 34, 5, GOLD),
                        label("Num", "0", rect((260, 76), (320, 0)), 40, 3, GOLD)])]),
            ]),
        ]),
        scroll("RewardRank_List", rect((0, -500), (0, -230), (0, 0), (1, 1))),
    ])
    t["Event/EventIrregular_List_Item"] = node("EventIrregular_List_Item", rect((1000, 230), (0, 0), (0, 1), None, (0, 1)),
                                               [image(ROW), {"type": "LayoutElement", "fields": {"preferredHeight": 230}}], [
        node("Bg", FILL, None, [
            node("List_Title", rect((260, 200), (150, 0), (0, 0.5)), None, [label("Text", "", FILL, 30, 4, GOLD)]),
            node("Group_Text", rect((200, 100), (-120, 0), (1, 0.5)), None, [
                label("Text", "$$In progress", FILL, 30),
                node("Received_Img", rect((90, 90)), [image(WHITE, False, "UI_Event/Check")]),
            ]),
        ]),
    ] + [instantiator_slot(f"Item_0{i + 1}", rect((140, 140), (-130 + i * 150, 0))) for i in range(4)])
    # ---- the rankings ----
    t["Ranking/Ranking"] = full_popup("Ranking", "$$Rankings", [
        node("Group_Tab", rect((0, 120), (0, -150), (0, 1), (1, 1), (0.5, 1)), None, [
            node("Group_Btn", FILL, None, [
                node("Btn_1", rect((-16, -16), (0, 0), (0, 0), (0.5, 1)), [image([0.16, 0.18, 0.26, 1], True),
                     {"type": "Toggle", "fields": {"graphicPath": "On", "isOn": True}}],
                     [node("On", FILL, [image(BLUE)]), label("Label", "$$Personal", FILL, 40)]),
                node("Btn_2", rect((-16, -16), (0, 0), (0.5, 0), (1, 1)), [image([0.16, 0.18, 0.26, 1], True),
                     {"type": "Toggle", "fields": {"graphicPath": "On", "isOn": False}}],
                     [node("On", FILL, [image(BLUE)]), label("Label", "$$Alliance", FILL, 40)]),
            ]),
        ]),
        scroll("Scroll", rect((0, -300), (0, -130), (0, 0), (1, 1))),
    ])
    t["Ranking/Ranking_AllianceUser_Item"] = node("Ranking_AllianceUser_Item", rect((1000, 250), (0, 0), (0, 1), None, (0, 1)),
                                                  [{"type": "LayoutElement", "fields": {"preferredHeight": 250}}], [
        node("Bg", FILL, [image(ROW)], [
            node("Title_Bg", top(60), [image(DARK)], [label("Title_Text", "", FILL, 34, 4, GOLD)]),
            node("User_Icon", rect((150, 150), (100, -30), (0, 0.5)), [image(WHITE, False, "UI_Frame/Profile_Male")]),
            instantiator("Alliance_Icon", rect((150, 150), (100, -30), (0, 0.5)), "UI_Prefabs/Common/Alliance_Flag_Item"),
            node("Group_Text", rect((640, 170), (40, -30)), None, [
                node("Text_01", rect((640, 50), (0, 55)), None, [
                    label("Guild", "", rect((140, 50), (-250, 0)), 30, 3, GOLD),
                    label("UserName", "", rect((480, 50), (70, 0)), 32, 3)]),
                node("Text_02", rect((640, 50), (0, 0)), None, [
                    label("GuildTitle", "", rect((260, 50), (-190, 0)), 28, 3),
                    label("Name", "", rect((360, 50), (120, 0)), 28, 3)]),
                node("Text_03", rect((640, 50), (0, -55)), None, [
                    label("Text", "", rect((260, 50), (-190, 0)), 28, 3),
                    label("Num", "", rect((360, 50), (120, 0)), 32, 3, GOLD)]),
            ]),
            button("Arrow_Btn", rect((110, 110), (-80, -30), (1, 0.5)), BLUE, ">"),
        ]),
    ])
    t["Ranking/AllianceUser_Ranking"] = full_popup("AllianceUser_Ranking", "", [
        node("Bar", rect((0, 110), (0, -150), (0, 1), (1, 1), (0.5, 1)), [image(DARK)], [
            node("Group_Text", FILL, None, [
                label("Text_01", "", rect((480, 90), (-260, 0)), 34, 4, GOLD),
                label("Text_02", "", rect((480, 90), (260, 0)), 34, 4)]),
        ]),
        node("Group_List", rect((0, -300), (0, -130), (0, 0), (1, 1)), None, [
            node("Bar", top(70), [image(ROW)], [
                label("Rank", "$$Rank", rect((200, 60), (-380, 0)), 30),
                label("AllianceName", "", rect((300, 60), (-40, 0)), 30),
                label("BattlePoint", "", rect((300, 60), (320, 0)), 30)]),
            scroll("Scroll", rect((0, -80), (0, -40), (0, 0), (1, 1))),
        ]),
    ])
    t["Ranking/AllianceUser_Ranking_Item"] = node("AllianceUser_Ranking_Item", rect((1000, 150), (0, 0), (0, 1), None, (0, 1)),
                                                  [{"type": "LayoutElement", "fields": {"preferredHeight": 150}}], [
        node("Bg", FILL, [image(ROW)], [
            node("Group_Medal", rect((130, 130), (80, 0), (0, 0.5)), None, [
                node("1st", FILL, [image(WHITE, False, "UI_Event/1st_Medal")]),
                node("2st", FILL, [image(WHITE, False, "UI_Event/2st_Medal")]),
                node("3st", FILL, [image(WHITE, False, "UI_Event/3st_Medal")]),
                node("Normal", FILL, [image(DARK)], [label("Num", "", FILL, 36, 4, GOLD)]),
            ]),
            node("Group_Icon", rect((120, 120), (230, 0), (0, 0.5)), None, [
                instantiator("Alliance_Icon", FILL, "UI_Prefabs/Common/Alliance_Flag_Item"),
                node("User_Icon", FILL, [image(WHITE, False, "UI_Frame/Profile_Male")]),
                button("Btn", FILL, [0, 0, 0, 0.01]),
            ]),
            node("Group_Text", rect((440, 120), (70, 0)), None, [
                node("Text_01", rect((440, 56), (0, 28)), None, [
                    label("Guild", "", rect((120, 56), (-160, 0)), 28, 3, GOLD),
                    label("UserName", "", rect((320, 56), (60, 0)), 32, 3)]),
                node("Text_02", rect((440, 56), (0, -28)), None, [
                    label("GuildTitle", "", rect((200, 56), (-120, 0)), 26, 3),
                    label("Name", "", rect((240, 56), (100, 0)), 26, 3)]),
            ]),
            label("BattlePoint_Text", "", rect((220, 80), (-130, 0), (1, 0.5)), 34, 5, GOLD),
        ]),
    ])
    # ---- the quest screens ----
    t["Quest/Advisor"] = full_popup("Advisor", "$$Quests", [
        # The advisor stands in his frame at the bottom left, below the lists (his figure is 320 x 320 from
        # its feet, placed by the frame's UISkeletonScale from the frame's left middle).
        node("Group_Bg", rect((0, 420), (0, 20), (0, 0), (1, 0), (0.5, 0)), None, [
            node("Google_Btn", rect((120, 120)), None, [button("Icon_Btn", FILL, BLUE)]),
            node("Advisor_Frame", rect((380, 400), (30, 0), (0, 0.5), None, (0, 0.5)),
                 [image(DARK), {"type": "UISkeletonScale", "fields": {"scale": 1, "pos": [190, -170, 0]}}]),
        ]),
        node("Group_Tab", rect((0, 120), (0, -150), (0, 1), (1, 1), (0.5, 1)), None, [
            node("Group_Btn", FILL, None, [
                node("Btn_1", rect((-16, -16), (0, 0), (0, 0), (0.5, 1)), [image([0.16, 0.18, 0.26, 1], True),
                     {"type": "Toggle", "fields": {"graphicPath": "On", "isOn": True}}],
                     [node("On", FILL, [image(BLUE)]), label("Label", "$$Quests", FILL, 40),
                      node("Num_Count", rect((60, 60), (-40, -10), (1, 1)), [image(RED)], [label("Text", "", FILL, 30)])]),
                node("Btn_2", rect((-16, -16), (0, 0), (0.5, 0), (1, 1)), [image([0.16, 0.18, 0.26, 1], True),
                     {"type": "Toggle", "fields": {"graphicPath": "On", "isOn": False}}],
                     [node("On", FILL, [image(BLUE)]), label("Label", "$$Achievements", FILL, 40),
                      node("Num_Count", rect((60, 60), (-40, -10), (1, 1)), [image(RED)], [label("Text", "", FILL, 30)])]),
            ]),
        ]),
        node("Group_List", rect((0, -740), (0, 90), (0, 0), (1, 1)), None, [
            scroll("Quest_Scroll_View", FILL),
            scroll("Achievement_Scroll_View", FILL),
        ]),
    ])
    t["Quest/Advisor_Item"] = node("Advisor_Item", rect((1000, 230), (0, 0), (0, 1), None, (0, 1)),
                                   [image(ROW), {"type": "LayoutElement", "fields": {"preferredHeight": 230}}], [
        instantiator("Group_Item", rect((150, 150), (100, 0), (0, 0.5)), "UI_Prefabs/Common/Slot_Item_160"),
        node("Group_Title", rect((540, 90), (-50, 50)), None, [
            label("Title", "", rect((420, 90), (-60, 0)), 30, 3),
            label("Num", "", rect((140, 90), (210, 0)), 30, 5, GOLD)]),
        node("Group_Content", rect((540, 90), (-50, -50)), None, [
            node(f"Icon{i + 1}", rect((90, 90), (-220 + i * 110, 0)), None, [
                node("Icon", rect((70, 70)), [image(WHITE)]), label("Text", "", rect((100, 30), (0, -40)), 22)])
            for i in range(5)]),
        node("Group_Btn", rect((200, 110), (-120, 0), (1, 0.5)), None, [
            button("Btn1", FILL, GREEN, "$$Claim"), button("Btn2", FILL, BLUE, "$$Go")]),
    ])
    t["DailyMission/DailyMission"] = full_popup("DailyMission", "$$Daily quests", [
        node("Title_Point", rect((300, 80), (160, -190), (0, 1)), None, [
            label("Caption", "$$Points", rect((150, 70), (-70, 0)), 30),
            label("Text_Point", "0", rect((150, 70), (80, 0)), 40, 4, GOLD)]),
        # The time to the daily reset, captioned at its left.
        node("Time_Bg", rect((360, 70), (-200, -190), (1, 1)), [image([0, 0, 0, 0.5])], [
            label("Time_Num", "", rect((0, 0), (0, 0), (0.42, 0), (1, 1)), 32, 3, children=[
                label("Caption", "$$Resets in", rect((140, 0), (-6, 0), (0, 0), (0, 1), (1, 0.5)), 26, 5,
                      [0.8, 0.78, 0.72, 1])])]),
        node("Box_Slide", rect((1000, 160), (40, -320), (0, 1), None, (0, 0.5)), None, [
            slider("Slider", rect((950, 26), (0, 0), (0, 0.5), None, (0, 0.5)), GOLD),
        ]),
        node("Grid", rect((0, -640), (0, -110), (0, 0), (1, 1)), [image([0, 0, 0, 0.2], True),
             {"type": "ScrollRect", "fields": {"horizontal": False, "vertical": True,
                                               "contentPath": "Viewport/Content", "viewportPath": "Viewport"}}],
             [node("Viewport", FILL, [image([1, 1, 1, 0.01]), {"type": "Mask"}], [
                 node("Content", rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)),
                      # Two columns of rows across the whole width, a margin at each side and between them.
                      [{"type": "GridLayoutGroup", "fields": {"constraintCount": 2, "cellWidth": 510,
                                                              "cellHeight": 100, "spacingX": 20, "spacingY": 10,
                                                              "paddingLeft": 20, "paddingTop": 10}},
                       {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}])])]),
        node("Group_Bottom", rect((0, 160), (0, 0), (0, 0), (1, 0), (0.5, 0)), [image(DARK)], [
            button("Btn_Receive", rect((420, 110)), GREEN, "$$Receive all")]),
    ])
    # A row stretches over its grid cell: its gauge runs from the icon to the points.
    t["DailyMission/DailyMission_Item"] = node("DailyMission_Item", rect((510, 100), (0, 0), (0, 1), None, (0, 1)), None, [
        button("Bg", rect((-10, -10), (0, 0), (0, 0), (1, 1)), ROW),
        node("Bar_Bg", top(50), [image(DARK)], [label("Text", "", FILL, 28, 4, GOLD)]),
        node("Item_Slide", rect((-20, 45), (0, 22), (0, 0), (1, 0), (0.5, 0.5)), None, [
            node("Item_Bg", rect((40, 40), (22, 0), (0, 0.5)), None, [node("Icon", FILL, [image(WHITE)])]),
            slider("Slider", rect((-180, 24), (60, 0), (0, 0.5), (1, 0.5), (0, 0.5)), GREEN, [
                label("Text", "", FILL, 22)]),
        ]),
        node("Num_Point", rect((100, 40), (-55, 22), (1, 0)), None, [label("Text", "", FILL, 26, 4, GOLD)]),
        node("Effect", FILL, [image([1, 0.9, 0.3, 0.25])], active=False),
    ])
    t["DailyMission/Popup_DailyMission"] = semi_popup("Popup_DailyMission", [
        node("Pupup_Bg", FILL, [image(PANEL, True)], [
            node("01_Title", top(110), [image(DARK)], [node("Normal", FILL, None, [label("Text", "", FILL, 40, 4, GOLD)])]),
            node("02_Description", rect((0, 200), (0, -130), (0, 1), (1, 1), (0.5, 1)), None, [
                node("Item_Icon", rect((150, 150), (100, 0), (0, 0.5)), [image(WHITE)]),
                label("Text_Description", "", rect((600, 180), (80, 0)), 30, 3)]),
            node("02_Contents", rect((0, 420), (0, -340), (0, 1), (1, 1), (0.5, 1)), None, [
                label("Text", "", rect((800, 100), (0, 150)), 30, 3),
                node("Group_Content", rect((600, 100), (0, 30)), None, [
                    node(f"Icon{i + 1}", rect((90, 90), (-240 + i * 120, 0)), None, [
                        node("Icon", rect((70, 70)), [image(WHITE)]), label("Text", "", rect((100, 30), (0, -40)), 22)])
                    for i in range(5)]),
                slider("Slider", rect((700, 40), (0, -100)), GREEN, [label("Text", "", FILL, 26)]),
            ]),
            label("Text_Complete", "$$Complete", rect((400, 60), (0, 190), (0.5, 0)), 34, 4, GOLD),
            node("03_Btn", rect((0, 130), (0, 20), (0, 0), (1, 0), (0.5, 0)), None, [
                button("01_Close", rect((280, 100), (-170, 0)), RED, "$$Close"),
                button("02_Move", rect((280, 100), (170, 0)), BLUE, "$$Go")]),
        ]),
    ], (900, 1100))
    t["Common/Popup_ChapterQuest"] = semi_popup("Popup_ChapterQuest", [
        node("Pupup_Bg", FILL, [image(PANEL, True)], [
            node("01_Title", top(110), [image(DARK)], [label("Text", "", FILL, 40, 4, GOLD)]),
            node("02_Contents", rect((0, -600), (0, -130), (0, 0), (1, 1), (0.5, 1)),
                 [{"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "paddingLeft": 30, "paddingTop": 10}}]),
            node("03_Reward", rect((0, 250), (0, 170), (0, 0), (1, 0), (0.5, 0)), [image(DARK)], [
                node("Group_Reward", FILL, None, [
                    node(f"Icon{i + 1}", rect((90, 90), (-385 + i * 110, 0)), None, [
                        node("Icon_Img", rect((80, 80)), [image(WHITE)]),
                        label("Text", "", rect((100, 30), (0, -50)), 22)]) for i in range(8)]),
            ]),
            node("04_Btn", rect((0, 140), (0, 20), (0, 0), (1, 0), (0.5, 0)), None, [
                button("Btn", rect((360, 110)), GREEN, "$$Claim")]),
            button("btn_Close", rect((90, 90), (-15, -10), (1, 1), None, (1, 1)), RED, "X"),
        ]),
    ], (960, 1300))
    t["Common/ChapterQuest_Item"] = node("ChapterQuest_Item", rect((900, 150), (0, 0), (0, 1), None, (0, 1)),
                                         [{"type": "LayoutElement", "fields": {"preferredHeight": 150}}], [
        node("Bg", FILL, [image(ROW)], [
            # The text starts clear of the quest's icon cell (x 20 to 180 with its frame) and ends before the
            # progress figure.
            node("Group_Text", rect((540, 130), (-10, 0)), None, [
                label("Text", "", rect((380, 120), (-70, 0)), 28, 3),
                label("Num", "", rect((140, 120), (200, 0)), 30, 5, GOLD)]),
            button("Btn", rect((160, 100), (-100, 0), (1, 0.5)), BLUE, "$$Go"),
        ]),
        instantiator("Icon", rect((120, 120), (80, 0), (0, 0.5)), "UI_Prefabs/Common/Slot_Item_160"),
        node("Dimmed", FILL, [image([0, 0, 0, 0.55])], active=False),
    ])
    t["Common/ActivityReward"] = full_popup("ActivityReward", "$$Log-in rewards", [
        node("Group_Img", rect((0, 200), (0, -150), (0, 1), (1, 1), (0.5, 1)), [image(DARK)], [
            node("Des_Text", FILL, None, [label("Text", "", rect((980, 180)), 32)])]),
        node("Group_List", rect((0, -400), (0, -180), (0, 0), (1, 1)),
             [{"type": "GridLayoutGroup", "fields": {"constraintCount": 3, "cellWidth": 232, "cellHeight": 290,
                                                     "spacingX": 8, "spacingY": 5, "paddingLeft": 4}}]),
    ])
    for size, suffix in ((1, "1"), (2, "2")):
        t["Common/ActivityReward_List_0" + suffix] = node("ActivityReward_List_0" + suffix,
                                                          rect((232, 290), (0, 0), (0, 1), None, (0, 1)), None, [
            node("Bg", FILL, None, [
                node("Bg_01", FILL, [image(ROW)]),
                node("Group_Tag", top(70), None, [
                    node("Tag_01", FILL, [image(GREEN)]),
                    node("Tag_02", FILL, [image(DARK)]),
                    label("Text", "", FILL, 28, 4, GOLD, [
                        node("Check_Icon", rect((50, 50), (-30, 0), (1, 0.5)), [image(WHITE, False, "UI_Event/Check")])]),
                    # The turn's "received" mark or countdown stands under its rewards.
                    label("Finish_Text", "", rect((220, 40), (0, -227)), 24, 4, WHITE,
                          [label("Text", "$$Received", FILL, 24)]),
                    node("Timer", rect((220, 44), (0, -227)), [image([0, 0, 0, 0.6])], [label("Time_Text", "", FILL, 26)]),
                ]),
            ]),
            node("Group_Item", rect((222, 160), (0, -10)), [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 4}}]),
        ])
    # The details screen names its kind in a title of its own.
    t["Ranking/AllianceUser_Ranking"]["children"][1]["children"].append(
        node("Title", rect((700, 100)), None, [label("Text", "", FILL, 44, 4, GOLD)]))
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
