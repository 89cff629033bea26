#!/usr/bin/env python3
"""Writes the sample screen templates of the alliance territory screens (assets/content/UI_Prefabs): the
add-on building page, the bank's resource picker, the altar's execution log and its rows, the territory
index and the territory screen with its rows, in the engine's prefab JSON. Run from the repository root
after changing a layout; the output is committed."""

from prefab_nodes import *  # noqa: F401,F403 (the shared node helpers)

GREY = [0.3, 0.3, 0.3, 1]
FILL = {"fill": True}


# A vertical list with more nodes beside its viewport.
def scroll(name, rect, extra=None):
    content_rect = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 1000],
                    "position": [0, 0]}
    return node(name, rect, [img([0.1, 0.11, 0.15, 1]),
                             {"type": "ScrollRect", "fields": {"horizontal": False, "vertical": True,
                                                               "contentPath": "Viewport/Content",
                                                               "viewportPath": "Viewport"}}], [
        node("Viewport", FILL, [img(WHITE), {"type": "Mask", "fields": {"showMaskGraphic": False}}], [
            node("Content", content_rect, [{"type": "VerticalLayoutGroup",
                                            "fields": {"spacing": 12, "paddingTop": 8}}])])] + (extra or []))


def slider(name, rect, fill=GOLD, children=None, whole=False):
    fields = {"fillRectPath": "Fill Area/Fill"}
    if whole:
        fields["wholeNumbers"] = True
    return node(name, rect, [{"type": "Slider", "fields": fields}], [
        node("Background", FILL, [img(GREY)]),
        node("Fill Area", FILL, None, [node("Fill", FILL, [img(fill)])])] + (children or []))


def semi_root(name, size, children):
    """A half-screen popup: the dimmed background that closes it, and the panel; its canvas order keeps it
    above the HUD's (10), which it opens over."""
    return {"name": name, "ui": True, "rect": FILL, "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}], "children": [
        node("Bg", FILL, [img([0, 0, 0, 0.6])]),
        node("Panel", at(0, 0, size[0], size[1]), [img(PANEL)], children + [
            button("btn_Close", "X", at(-10, -10, 90, 90, 1, 1, [1, 1]), RED, 40)])]}


# ---- the add-on building page ----

def addon_building():
    middle = node("Group_Middle", band(560, 260, 40), [img(ROW)], [
        node("Case1", FILL, None, [label("Text", "", FILL, 30, 4)]),
        node("Case2", FILL, None, [
            label("Text", "", band(10, 60), 32, 4, GOLD),
            slider("Slider", at(0, -60, 800, 50), GOLD, [label("Text", "0 / 0", FILL, 28)])]),
        node("Case3", FILL, None, [
            label("Text", "", band(10, 60), 32, 4, GOLD),
            node("Title", at(0, -60, 600, 70), [img(DARK)], [label("Time", "00:00:00", FILL, 40)])]),
        node("Case4", FILL, None, [
            slider("Slider", at(-120, 0, 640, 50), GREEN, [label("Text", "0/0", FILL, 28)]),
            button("Btn", "$$자원인출", at(-20, 0, 240, 100, 1, 0.5, [1, 0.5]), BLUE, 30)]),
    ])
    counters = node("SuperResources_Contents", band(0, 100), [img(ROW)], [
        node(f"Text{i}", at(-340 + 340 * (i - 1), 0, 320, 90), None, [
            label("Title", caption, at(0, 0, 220, 90, 0, 0.5, [0, 0.5]), 26, 3),
            label("Num", "0", at(0, 0, 90, 90, 1, 0.5, [1, 0.5]), 32, 5, GOLD)])
        for i, caption in ((1, "$$고갈"), (2, "$$가득"), (3, "$$채집 가능"))])
    below_counters = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, -110],
                      "position": [0, -110]}
    contents = node("Group_Contents", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                       "size": [-80, -860], "position": [0, -400]}, None, [
        node("Level_Select", band(0, 100), [img(PANEL)], [
            button("Left", "<", at(20, 0, 100, 90, 0, 0.5, [0, 0.5]), BLUE, 48),
            label("Level_Text", "Lv.0", at(0, 0, 400, 90), 44, 4, GOLD),
            button("Right", ">", at(-20, 0, 100, 90, 1, 0.5, [1, 0.5]), BLUE, 48)]),
        scroll("Scroll View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, -260],
                               "position": [0, -110]},
               [label("Text", "", FILL, 30, 4)]),
        node("Btn_Area", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 130],
                          "position": [0, 0]}, None, [
            node("button_box", at(0, 0, 480, 120), None, [button("btn", "", FILL, GREEN, 36)])]),
    ])
    return popup_root("AllianceBuilding_Info", [
        top_bar(""),
        node("Building_Layout", band(180, 360, 40), [img(ROW)], [
            node("Img_Building", at(0, 0, 320, 320), [img(WHITE, "UI_Alliance2/AllianceBuilding_Altar", False)])]),
        middle,
        contents,
    ])


# ---- the bank's resource picker ----

def amount_picker():
    return node("_Instantiator_AmountSlider_", FILL, None, [
        node("Box", at(10, 0, 100, 100, 0, 0.5, [0, 0.5]), [img(DARK)], [
            node("Icon", at(0, 0, 84, 84), [img(WHITE, "UI_Icon/Icon_128_Food", False)])]),
        node("Minus", at(130, 0, 70, 70, 0, 0.5, [0, 0.5]), None, [button("btn", "-", FILL, BLUE, 40)]),
        slider("Slider", at(-10, 0, 420, 36), GREEN, whole=True),
        node("Plus", at(-150, 0, 70, 70, 1, 0.5, [1, 0.5]), None, [button("btn", "+", FILL, BLUE, 40)]),
        node("InputField", at(-20, 12, 120, 60, 1, 0.5, [1, 0.5]), [
            img(DARK), {"type": "InputField", "fields": {"characterLimit": 9, "textComponentPath": "Text",
                                                         "placeholderPath": "Placeholder"}}], [
            label("Text", "0", FILL, 28), label("Placeholder", "", FILL, 28)]),
        label("Max", "/0", at(-20, -34, 120, 36, 1, 0.5, [1, 0.5]), 22),
    ])


def resources_slide():
    pickers = [node(f"Group_Slider{i}", band(130 + 120 * (i - 1), 110, 30),
                    [img(ROW), {"type": "UIPrefabInstantiator",
                                "fields": {"PrefabPath": "UI_Prefabs/Common/AmountSlider"}}], [amount_picker()])
               for i in range(1, 5)]

    def line(name, top, caption):
        return node(name, band(top, 60, 30), None, [
            label("Text", caption, at(0, 0, 420, 60, 0, 0.5, [0, 0.5]), 28, 3),
            node("Group_Num", at(0, 0, 420, 60, 1, 0.5, [1, 0.5]), None, [
                label("1", "0", at(-230, 0, 190, 60, 1, 0.5, [1, 0.5]), 28, 5, GOLD),
                label("2", "/", at(-190, 0, 40, 60, 1, 0.5, [1, 0.5]), 28),
                label("3", "0", at(0, 0, 190, 60, 1, 0.5, [1, 0.5]), 28, 3)])])

    return semi_root("Popup_ResourcesSlide", (980, 1000), [
        node("01_Title", band(0, 110), [img(DARK)], [label("Text", "", FILL, 44)]),
    ] + pickers + [
        line("Group_Text1", 620, "$$오늘 보관량"),
        line("Group_Text2", 690, "$$보관량"),
        node("04_Btn", band(800, 160), None, [
            node("Group_Btn", FILL, None, [button("01_Confirm", "", at(0, 0, 420, 120), GREEN, 36)])]),
    ])


# ---- the execution log ----

def execution_log():
    return semi_root("Popup_HeroExecution_Log", (1000, 1400), [
        node("01_Title", band(0, 110), [img(DARK)], [label("Text", "$$처형기록", FILL, 44)]),
        node("02_Contents", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-40, -300],
                             "position": [0, -120]}, None, [scroll("Scroll View", FILL)]),
        node("Group_Btn", band(1240, 140), None, [button("01_Close", "$$Close", at(0, 0, 360, 110), BLUE, 36)]),
    ])


def execution_log_row():
    stars = [node(f"img_{i}", at(-120 + 50 * i, 0, 44, 44), [img(GOLD, "UI_Common/Icon_Star", False)])
             for i in range(1, 6)]

    def names(group, y):
        return node(group, at(220, y, 640, 50, 0, 1, [0, 1]), None, [
            label("Text_Guild", "", at(0, 0, 180, 50, 0, 0.5, [0, 0.5]), 26, 3, GOLD),
            label("Text_UserName", "", at(190, 0, 450, 50, 0, 0.5, [0, 0.5]), 26, 3)])

    return row_root("HeroExecution_Log_Item", 240, ROW, [
        node("Group_Contents", FILL, None, [
            node("Hero_Thumbnail", at(20, 0, 180, 180, 0, 0.5, [0, 0.5]), [img(DARK)]),
            node("Group_HeroName", at(220, -10, 500, 56, 0, 1, [0, 1]), None, [
                label("Text_HeroName", "", FILL, 32, 3)]),
            node("Group_Star", at(-20, -16, 300, 44, 1, 1, [1, 1]), None, stars),
            names("Group_UserName", -76),
            names("Group_Killed", -136),
            node("Group_Time", at(-20, 20, 240, 56, 1, 0, [1, 0]), None, [label("Num", "+ 0", FILL, 32, 5, GREEN)]),
        ])])


# ---- the territory screens ----

def toggle(name, rect, caption, on):
    return node(name, rect, [img(DARK), {"type": "Toggle", "fields": {"graphicPath": "On", "isOn": on}}], [
        node("On", FILL, [img(BLUE)]),
        label("Text", caption, FILL, 32)])


def points_gauge():
    """The preparation points: gauge, refill countdown, refill button."""
    return node("Group_Info", band(170, 110, 30), [img(ROW)], [
        label("Title", "$$건설 포인트", at(20, 0, 280, 80, 0, 0.5, [0, 0.5]), 30, 3, GOLD),
        slider("Slider", at(40, 10, 420, 40), GREEN, [label("Text", "", FILL, 26)]),
        # The time to the next build point, behind a timer's picture.
        node("TimeText_Bg", at(40, -30, 420, 36), None, [
            node("Icon", at(100, 0, 32, 32, 0, 0.5, [0, 0.5]), [img(WHITE, "UI_Event/Timer", False)]),
            label("Time", "", FILL, 24)]),
        button("Btn", "+", at(-20, 0, 90, 90, 1, 0.5, [1, 0.5]), GOLD, 44)])


def progress(name, rect):
    """A construction's progress: name, bar with the time left, speed-up button."""
    return node(name, rect, [img(PANEL)], [
        label("Name", "", at(20, 30, 500, 50, 0, 0.5, [0, 0.5]), 30, 3, GOLD),
        slider("Slider", at(-40, -25, 560, 40), GREEN, [node("Time_Bg", FILL, None, [label("Text", "", FILL, 24)])]),
        button("Btn", "$$가속", at(-20, 0, 160, 90, 1, 0.5, [1, 0.5]), BLUE, 30)])


def level_name(extra=None):
    return node("Lv_Name", at(20, -10, 600, 60, 0, 1, [0, 1]), None, [
        label("Lv", "Lv.1", at(0, 0, 120, 60, 0, 0.5, [0, 0.5]), 30, 3, GOLD),
        label("Name", "", at(130, 0, 470, 60, 0, 0.5, [0, 0.5]), 30, 3)] + (extra or []))


def durability(y):
    return [label("Text_Durability", "$$내구도", at(230, y, 200, 44, 0, 1, [0, 1]), 26, 3),
            node("Num", at(440, y, 360, 44, 0, 1, [0, 1]), None, [
                label("t1", "0", at(0, 0, 160, 44, 0, 0.5, [0, 0.5]), 26, 5),
                label("t2", "/", at(165, 0, 20, 44, 0, 0.5, [0, 0.5]), 26),
                label("t3", "0", at(190, 0, 160, 44, 0, 0.5, [0, 0.5]), 26, 3)]),
            # The repair's price, and under it the word that says what the price pays.
            button("Btn_Durability", "0", at(-20, y, 200, 70, 1, 1, [1, 1]), GREEN, 26, [
                node("Icon", at(-70, 0, 44, 44), [img(WHITE, "UI_Icon/Icon_128_Food", False)]),
                label("Caption", "$$Repair", at(0, -52, 200, 34), 22)])]


def capital_menu():
    return node("FixedGroup", band(0, 430), [{"type": "LayoutElement", "fields": {"preferredHeight": 430}}, img(ROW)], [
        level_name([label("Warning", "$$파괴됨", at(0, -50, 400, 40, 0, 0, [0, 1]), 24, 3, RED)]),
        button("Location", None, at(20, -80, 190, 190, 0, 1, [0, 1]), DARK, 26, [
            node("Bg", FILL, [img(PANEL, hit=False)]),
            node("Icon_Node", at(0, 20, 150, 150), [img(WHITE, "UI_Alliance2/AllianceBuilding_Capital", False)]),
            node("Icon", at(0, -75, 190, 40), None, [label("Text_Location", "", FILL, 22)])]),
        label("DescriptionA", "", at(230, -80, 780, 110, 0, 1, [0, 1]), 26, 0),
        label("DescriptionB", "", at(230, -80, 780, 60, 0, 1, [0, 1]), 26, 0),
        label("DescriptionC", "", at(230, -80, 780, 60, 0, 1, [0, 1]), 26, 0),
    ] + durability(-150) + [
        node("Btn_Group", band(290, 130, 20), None, [
            button("BtnA", "$$파괴", at(10, 0, 220, 110, 0, 0.5, [0, 0.5]), RED, 30),
            button("BtnB", "", at(-10, 0, 320, 110, 1, 0.5, [1, 0.5]), GREEN, 30),
            node("Group_Slider", at(120, 0, 560, 110), None, [
                slider("Slider", at(0, -20, 540, 40), GREEN, [node("Time_Bg", FILL, None, [label("Text", "", FILL, 24)])]),
                node("Text_Bg", at(0, 30, 540, 44), None, [
                    label("Lv", "", at(0, 0, 120, 44, 0, 0.5, [0, 0.5]), 26, 3, GOLD),
                    label("Text", "", at(130, 0, 400, 44, 0, 0.5, [0, 0.5]), 26, 3)])])])])


def territory_screen():
    tabs = node("Group_Tab", band(290, 110, 30), None, [
        node("Group_Btn", FILL, [{"type": "ToggleGroup"}], [
            toggle(f"Btn_{i}", at(-390 + 260 * (i - 1), 0, 240, 96), caption, i == 1)
            for i, caption in ((1, "$$수도"), (2, "$$깃발"), (3, "$$엘리트 자원"), (4, "$$불가사의"))])])
    # The capital's block stands fixed above the list of the add-on menus.
    tab1 = node("Tab1_Scroll View", FILL, None, [
        capital_menu(),
        scroll("List", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, -440],
                        "position": [0, -440]})])
    counters = node("SuperResources_Contents", band(0, 100), [img(ROW)], [
        node(f"Text{i}", at(-340 + 340 * (i - 1), 0, 320, 90), None, [
            label("Title", caption, at(0, 0, 220, 90, 0, 0.5, [0, 0.5]), 26, 3),
            label("Num", "0", at(0, 0, 90, 90, 1, 0.5, [1, 0.5]), 32, 5, GOLD)])
        for i, caption in ((1, "$$고갈"), (2, "$$가득"), (3, "$$채집 가능"))])
    below_counters = {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, -110],
                      "position": [0, -110]}
    contents = node("Group_Contents", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                       "size": [-60, -560], "position": [0, -410]}, None, [
        progress("SpeedUp_Contents", band(0, 140)),
        # The elite counters sit beside the tab frames (the elite tab finds them under its parent).
        node("Frames", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, -150],
                        "position": [0, -150]}, None, [
            counters, tab1, scroll("Tab2_Scroll View", FILL), scroll("Tab3_Scroll View", below_counters),
            # The wonders' tab holds no building of its own: its frame says so.
            node("Tab4_Scroll View", FILL, [img(ROW)], [
                label("Text", "$$No wonder yet", at(0, -80, 860, 120, 0.5, 1, [0.5, 1]), 30)])]),
    ])
    return popup_root("AllianceDomain_2Depth", [top_bar("$$연맹 영토"), points_gauge(), tabs, contents])


def index_entry(trait, caption, extra):
    return node(f"AllianceDomain_Index_Item{trait}", band(20 + 300 * (trait - 1), 280), [img(ROW)], [
        label("Title", caption, at(30, -20, 600, 60, 0, 1, [0, 1]), 36, 3, GOLD),
        node("Bar", at(-20, 20, 260, 100, 1, 0, [1, 0]), None, [button("Btn", "$$이동", FILL, BLUE, 32)]),
    ] + extra)


def territory_index():
    # The figures say what they count: a caption on their left.
    counts = lambda caption: node("Group_Num", at(30, -100, 640, 60, 0, 1, [0, 1]), None, [  # noqa: E731
        label("Caption", caption, at(0, 0, 260, 60, 0, 0.5, [0, 0.5]), 30, 3),
        label("Num1", "0", at(240, 0, 160, 60, 0, 0.5, [0, 0.5]), 34, 5),
        label("Num2", "/", at(410, 0, 30, 60, 0, 0.5, [0, 0.5]), 34),
        label("Num3", "0", at(450, 0, 160, 60, 0, 0.5, [0, 0.5]), 34, 3)])
    entries = node("List", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-60, -320],
                            "position": [0, -300]}, None, [
        index_entry(1, "$$수도와 부속 건물", [progress("Sub_Contents", at(-140, -80, 760, 130))]),
        index_entry(2, "$$깃발", [counts("$$Flags placed"), progress("Sub_Contents", at(0, -170, 500, 100, 0.5, 1, [0.5, 1]))]),
        index_entry(3, "$$엘리트 자원", [counts("$$Open to gather")]),
        index_entry(4, "$$불가사의", []),
    ])
    return popup_root("AllianceDomain_Index", [top_bar("$$연맹 영토"), points_gauge(), entries])


def addon_menu_row():
    return row_root("AllianceDomain_2DepthTab1_Item", 220, ROW, [
        # The button's own image is the family's picture (the row sets it).
        node("Icon", at(20, 0, 180, 180, 0, 0.5, [0, 0.5]),
             [img(WHITE, "UI_Alliance2/AllianceBuilding_Storehouse"), {"type": "Button"}]),
        node("Lv_Name", at(220, -20, 560, 56, 0, 1, [0, 1]), None, [
            label("Lv", "", at(0, 0, 120, 56, 0, 0.5, [0, 0.5]), 30, 3, GOLD),
            label("Name", "", at(130, 0, 430, 56, 0, 0.5, [0, 0.5]), 30, 3)]),
        # The missing prerequisite reads after its caption, which the row shows only while one is missing.
        node("Text_precondition", at(330, -90, 450, 90, 0, 1, [0, 1]), [text("", 26, 0)], [
            label("Caption", "$$Needs", at(-110, 0, 100, 40, 0, 1, [0, 1]), 26, 0, [0.95, 0.62, 0.3, 1])]),
        button("Btn", "", at(-20, 0, 240, 100, 1, 0.5, [1, 0.5]), GREEN, 30),
        slider("Slider", at(240, -130, 560, 40, 0, 1, [0, 1]), GREEN, [
            node("Time_Bg", FILL, None, [label("Text", "", FILL, 24)]),
            node("Text_Bg", at(0, 36, 200, 30), None, [label("Lv", "", FILL, 22, 3, GOLD)])]),
    ])


def flag_row():
    return row_root("AllianceDomain_2DepthTab2_Item", 240, ROW, [
        button("Location", None, at(20, 0, 190, 200, 0, 0.5, [0, 0.5]), DARK, 26, [
            node("Icon_Node", at(0, 20, 140, 140), [img(WHITE, "UI_Alliance2/AllianceBuilding_Flag", False)]),
            node("IconBg", at(0, -75, 190, 40), [img(PANEL, hit=False)], [label("Text_Location", "", FILL, 22)]),
            label("Name", "", at(0, 85, 190, 36), 24)]),
        node("Case1", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [-240, 0],
                       "position": [110, 0]}, None, [
            button("Btn", "$$건설", at(-20, 0, 260, 100, 1, 0.5, [1, 0.5]), GREEN, 30)]),
        node("Case2", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [-240, 0],
                       "position": [110, 0]}, None, [
            label("Text_Durability", "$$내구도", at(10, -30, 200, 44, 0, 1, [0, 1]), 26, 3),
            node("Num", at(220, -30, 360, 44, 0, 1, [0, 1]), None, [
                label("t1", "0", at(0, 0, 160, 44, 0, 0.5, [0, 0.5]), 26, 5),
                label("t2", "/", at(165, 0, 20, 44, 0, 0.5, [0, 0.5]), 26),
                label("t3", "0", at(190, 0, 160, 44, 0, 0.5, [0, 0.5]), 26, 3)]),
            button("Btn_Durability", "0", at(10, 30, 220, 70, 0, 0, [0, 0]), GREEN, 26, [
                node("Icon", at(-80, 0, 44, 44), [img(WHITE, "UI_Icon/Icon_128_Food", False)]),
                label("Caption", "$$Repair", at(0, 52, 220, 30), 22)]),
            button("Btn", "$$파괴", at(-20, 30, 200, 70, 1, 0, [1, 0]), RED, 28)]),
    ])


def elite_row():
    return row_root("AllianceDomain_2DepthTab3_Item", 220, ROW, [
        button("Location", None, at(20, 0, 190, 200, 0, 0.5, [0, 0.5]), DARK, 26, [
            node("Icon_Node", at(0, 20, 140, 140), [img(WHITE, "UI_Alliance2/Icon_256_GreatFarm", False)]),
            node("IconBg", at(0, -75, 190, 40), [img(PANEL, hit=False)], [
                node("Icon", FILL, None, [label("Text_Location", "", FILL, 22)])])]),
        node("Group", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [-240, 0],
                       "position": [110, 0]}, None, [
            node("Lv_Name", band(10, 56), None, [
                label("Lv", "", at(10, 0, 120, 56, 0, 0.5, [0, 0.5]), 30, 3, GOLD),
                label("Name", "", at(140, 0, 560, 56, 0, 0.5, [0, 0.5]), 30, 3)]),
            node("Text_Resources", at(10, -80, 420, 50, 0, 1, [0, 1]), None, [
                node("Icon", at(0, 0, 44, 44, 0, 0.5, [0, 0.5]), [img(WHITE, "UI_Icon/Icon_128_Food", False)]),
                label("Num", "0", at(60, 0, 340, 50, 0, 0.5, [0, 0.5]), 28, 3)]),
            node("Text_Distance", at(10, -140, 420, 50, 0, 1, [0, 1]), None, [
                label("Title", "$$거리", at(0, 0, 120, 50, 0, 0.5, [0, 0.5]), 26, 3),
                label("Num", "0", at(130, 0, 280, 50, 0, 0.5, [0, 0.5]), 28, 3)]),
            node("LoadGroup_Icon", at(-20, -80, 200, 50, 1, 1, [1, 1]), None, [
                label("Num", "0/5", FILL, 30, 5, GREEN)]),
        ]),
    ])


def preparation_popup():
    return semi_root("Popup_AllianceDomain_Build", (1000, 1500), [
        node("01_Title", band(0, 110), [img(DARK)], [node("Normal", FILL, None, [label("Text", "", FILL, 44)])]),
        node("02_Description", band(120, 240, 30), None, [
            node("Building_Icon", at(0, 0, 220, 220, 0, 0.5, [0, 0.5]), [img(ROW, "UI_Pictures/Slot_Frame")], [
                node("Icon", at(0, 0, 200, 200), [img(WHITE, "UI_Alliance2/AllianceBuilding_Capital", False)])]),
            label("Text_Description", "", at(240, 0, 680, 220, 0, 0.5, [0, 0.5]), 28, 0)]),
        node("02_Contents", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-60, -560],
                             "position": [0, -380]}, None, [scroll("Scroll View", FILL)]),
        node("03_Btn", band(1330, 160), None, [
            node("Group_Btn", FILL, None, [
                button("02_btn", "", at(0, 0, 440, 130), GREEN, 34, [
                    node("timer", at(0, -50, 440, 36), None, [label("Text", "", FILL, 24)])])])]),
    ])


def preparation_row():
    return row_root("Popup_AllianceDomain_Build_Item", 150, ROW, [
        node("Icon", at(20, 0, 110, 110, 0, 0.5, [0, 0.5]), [img(WHITE, "UI_Icon/Icon_128_Food", False)]),
        label("Text1", "", at(150, 25, 400, 50, 0, 0.5, [0, 0.5]), 30, 3),
        label("Text2", "", at(150, -25, 400, 50, 0, 0.5, [0, 0.5]), 28, 3),
        node("Check", at(-100, 0, 80, 80, 1, 0.5, [1, 0.5]), [img(WHITE, "UI_Pictures/Mark_Check", False)]),
        button("Btn", None, at(-20, 0, 260, 100, 1, 0.5, [1, 0.5]), BLUE, 28, [
            node("Icon", at(-80, 0, 60, 60), [img(WHITE, "UI_Icon/Icon_128_Food", False)]),
            label("Text", "0", at(40, 0, 160, 80), 28)]),
    ])


write("Alliance/AllianceBuilding_Info", addon_building())
write("Common/Popup_ResourcesSlide", resources_slide())
write("Hero/Popup_HeroExecution_Log", execution_log())
write("Hero/HeroExecution_Log_Item", execution_log_row())
write("Alliance/AllianceDomain_2Depth", territory_screen())
write("Alliance/AllianceDomain_Index", territory_index())
write("Alliance/AllianceDomain_2DepthTab1_Item", addon_menu_row())
write("Alliance/AllianceDomain_2DepthTab2_Item", flag_row())
write("Alliance/AllianceDomain_2DepthTab3_Item", elite_row())
write("Alliance/Popup_AllianceDomain_Build", preparation_popup())
write("Alliance/Popup_AllianceDomain_Build_Item", preparation_row())
