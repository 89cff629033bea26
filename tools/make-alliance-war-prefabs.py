#!/usr/bin/env python3
"""Writes the sample screen templates of the alliance war and research screens (assets/content/UI_Prefabs/
Alliance): the war overview and its rows, the rally and defence member list and its rows, the alliance
battle log and its rows, the research screen, the skill tree and the two research popups, in the engine's
prefab JSON. Run from the repository root after changing a layout; the output is
committed."""

from prefab_nodes import *  # noqa: F401,F403 (the shared node helpers)


ORANGE = [0.86, 0.55, 0, 1]
BROWN = [0.28, 0.21, 0.13, 1]
ICON_WIN = "UI_Alliance/Battle_Win"
ICON_LOSE = "UI_Alliance/Battle_Lose"
ARROW_ATTACK = "UI_Alliance/Battle_Attack"
ARROW_DEFEND = "UI_Alliance/Battle_Defend"
LOCK = "UI_Hero/Icon_Lock"
GREY = [0.75, 0.75, 0.78, 1]
# The alliance's goal research carries the star its leaders mark it with.
GOAL_MARK = "UI_WorldMenu/Bookmark_01"


def location(name, rect):
    """A coordinate: its label and the button that moves the map there."""
    return node(name, rect, None, [label("Text", "0,0", {"fill": True}, 28, 3, GOLD),
                                   button("Btn", None, {"fill": True}, [0, 0, 0, 0])])


# A figure's caption on the left of its line, the figure on the right.
CAPTION = {"anchorMin": [0, 0], "anchorMax": [0.45, 1], "pivot": [0.5, 0.5], "size": [0, 0], "position": [0, 0]}
FIGURE = {"anchorMin": [0.47, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, 0], "position": [0, 0]}


def side(prefix, x_anchor, troop_name):
    # Each side keeps to its third of the row; the middle third holds the countdown and the buttons.
    names = node(prefix + ("_Left" if x_anchor == 0 else "_Right"), at(0, -70, 360, 60, x_anchor, 1,
                                                                    [x_anchor, 1]), None, [
        node("Text_Name", {"fill": True}, None, [
            label("Guild", "[TAG]", at(10, 0, 110, 60, 0, 0.5, [0, 0.5]), 30, 3, GOLD),
            label("Name", "Name", at(125, 0, 230, 60, 0, 0.5, [0, 0.5]), 30, 3)])])
    content = node(prefix + "_Content", at(0, 20, 340, 170, x_anchor, 0, [x_anchor, 0]), None, [
        node("Text1", band(0, 40), None, [label("Caption", "$$Members", CAPTION, 24, 3, GREY),
                                          label("Text_Num", "0", FIGURE, 26, 3)]),
        node("Text2", band(42, 40), None, [label("Text_City", "City", {"fill": True}, 26, 3)]),
        node("Text3", band(84, 40), None, [label("Caption", "$$Location", CAPTION, 24, 3, GREY),
                                          location("Text_Location", FIGURE)]),
        node("Text4", band(126, 40), None, [label("Caption", "$$Troops", CAPTION, 24, 3, GREY),
                                            label(troop_name, "0", FIGURE, 26, 3),
                                            node("Location_Mark", at(-20, 0, 30, 30, 1, 0.5), [img(GOLD)],
                                                 active=False)])])
    return [names, content]


def briefing_row():
    kids = [
        button("Btn", None, {"fill": True}, ROW),
        node("Icon_Arrow_Win", at(0, -10, 90, 90, 0.5, 1, [0.5, 1]), [img(sprite=ARROW_ATTACK, hit=False)]),
        node("Icon_Arrow_Lose", at(0, -10, 90, 90, 0.5, 1, [0.5, 1]), [img(sprite=ARROW_DEFEND, hit=False)]),
        node("Title_Frame", band(0, 60), [img(ORANGE, hit=False)]),
        label("Title", "Attack", band(0, 60), 34),
        # What the countdown counts to above the countdown, and below them the one button the player has
        # (the host disbands, a member withdraws, anyone else joins: never two at once).
        label("Rally_Text", "March Time:", at(0, 135, 340, 40, 0.5, 0), 26, 4),
        label("Time_Text", "00:00:00", at(0, 90, 340, 40, 0.5, 0), 26, 4, GOLD),
        button("Join_Btn", "Join", at(0, 15, 220, 60, 0.5, 0, [0.5, 0]), GREEN, 28),
        button("Disband_Btn", "Disband", at(0, 15, 220, 60, 0.5, 0, [0.5, 0]), RED, 28),
        button("Withdraw_Btn", "Withdraw", at(0, 15, 220, 60, 0.5, 0, [0.5, 0]), BLUE, 28),
    ] + side("Ally", 0, "Text_power") + side("Enemy", 1, "Text_Power")
    return row_root("Alliance_Battles_Item", 300, ROW, kids)


def briefing():
    return popup_root("Alliance_Battles", [
        top_bar("Battles"),
        label("Situation_Text", "", band(170, 50), 28),
        # The list starts below the situation line, which says when no battle is under way.
        scroll("Scroll View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                               "size": [-40, -440], "position": [0, -20]}),
        node("Group_Bottom", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 160],
                              "position": [0, 0]}, [img(PANEL)], [
            button("Btn", "Battle Log", at(0, 0, 400, 110), BLUE)])])


def time_item(name, y):
    return node(name, at(0, y, 600, 50, 0.5, 1, [0.5, 1]), None, [
        # The kind of time ends left of the middle and the countdown starts right of it.
        label("Rally_Text", "Rally:", at(-150, 0, 280, 50, 0.5, 0.5), 30, 5),
        label("Time_Text", "00:00", at(110, 0, 200, 50, 0.5, 0.5), 30, 3, GOLD)])


def member_list():
    group = lambda name, x: node(name, {"anchorMin": [x, 0], "anchorMax": [x + 0.5, 1], "pivot": [0.5, 0.5],
                                        "size": [-20, -420], "position": [0, -40]},
                                 [img(PANEL), {"type": "VerticalLayoutGroup", "fields": {"spacing": 8}}])
    return popup_root("Popup_Rally", [
        node("Bg", {"fill": True}, [img([0, 0, 0, 0.6])]),
        node("Popup_Bg", at(0, 0, 1000, 1500), [img(DARK)], [
            node("Normal", band(0, 100), [img(PANEL)], [label("Text", "Rally", {"fill": True}, 44)]),
            node("Attack", band(0, 100), [img(RED)], [label("Text", "Attack", {"fill": True}, 44)]),
            button("btn_Close", "X", at(-10, -10, 90, 90, 1, 1, [1, 1]), RED, 44),
            time_item("Rally_Time_Item_Content_01", -110),
            time_item("Rally_Time_Item_Content_02", -110),
            node("Battle_Point_01", at(-240, -170, 440, 50, 0.5, 1, [0.5, 1]), None, [
                label("Num_Text", "0 / 0", {"fill": True}, 30, 4, GOLD)]),
            node("Battle_Point_02", at(240, -170, 440, 50, 0.5, 1, [0.5, 1]), None, [
                label("Num_Text", "", {"fill": True}, 30)]),
            label("Text_Num_01", "", at(-240, -230, 440, 50, 0.5, 1, [0.5, 1]), 28),
            label("Text_Num_02", "", at(240, -230, 440, 50, 0.5, 1, [0.5, 1]), 28),
            node("Participation_Text_01", at(-240, -290, 440, 50, 0.5, 1, [0.5, 1]), None, [
                label("Text", "", {"fill": True}, 28)]),
            node("Participation_Text_02", at(240, -290, 440, 50, 0.5, 1, [0.5, 1]), None, [
                label("Text", "", {"fill": True}, 28)]),
            group("Group_1", 0), group("Group_2", 0.5),
            button("Disband_Withdraw_Btn", "Disband", at(0, 30, 400, 100, 0.5, 0, [0.5, 0]), RED)])], order=ABOVE_HUD)


MILITARY = "UI_Icon/Ability_Military"


def figure_with_icon(sprite, size, caption, text_size, align, gap=8):
    """A figure behind the icon of what it counts: the icon at the box's left, the text in the rest."""
    return [node("Icon", at(0, 0, size, size, 0, 0.5, [0, 0.5]), [img(sprite=sprite, hit=False)]),
            label("Text", caption, {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                    "size": [-(size + gap), 0], "position": [(size + gap) / 2, 0]}, text_size,
                  align)]


def member_row(name, color):
    return row_root(name, 150, color, [
        button("Rally_01", None, {"fill": True}, color),
        portrait(at(70, 0, 110, 110, 0, 0.5)),
        node("HellGate_Icon", at(70, 0, 110, 110, 0, 0.5), [img(RED, hit=False)]),
        # The tag, the name and the time side by side on the top line, none over another.
        label("Text_Guild", "", at(140, 30, 85, 44, 0, 0.5, [0, 0.5]), 26, 3, GOLD),
        label("Text_Name", "Name", at(228, 30, 110, 44, 0, 0.5, [0, 0.5]), 26, 3),
        # The member's troops, behind the troops' icon.
        node("Battle_Point", at(140, -30, 200, 44, 0, 0.5, [0, 0.5]), None,
             figure_with_icon(MILITARY, 35, "0", 26, 3)),
        node("timer", at(-20, 30, 120, 44, 1, 0.5, [1, 0.5]), None, [
            label("Time_Text", "", {"fill": True}, 26, 5, GOLD)]),
        button("Btn1", "-", at(-20, -30, 70, 50, 1, 0.5, [1, 0.5]), RED, 30),
        button("Btn2", ">>", at(-100, -30, 70, 50, 1, 0.5, [1, 0.5]), GREEN, 30)])


def join_slot():
    return row_root("Rally_Add_Item", 150, PANEL, [
        button("Slot", "+", {"fill": True}, [0.2, 0.3, 0.25, 1], 60),
        label("Text", "Join", band(100, 50), 28)])


def battle_log():
    return popup_root("Alliance_Battle_Log", [
        top_bar("Battle Log"),
        scroll("Scroll View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                               "size": [-40, -220], "position": [0, -80]})])


def battle_log_row():
    return row_root("Alliance_Battle_Log_Item", 180, ROW, [
        node("Icon_Win", at(70, 0, 110, 110, 0, 0.5), [img(sprite=ICON_WIN, hit=False)]),
        node("Icon_Lose", at(70, 0, 110, 110, 0, 0.5), [img(sprite=ICON_LOSE, hit=False)]),
        node("Icon_Arrow_Win", at(0, 0, 80, 80), [img(sprite=ARROW_ATTACK, hit=False)]),
        node("Icon_Arrow_Lose", at(0, 0, 80, 80), [img(sprite=ARROW_DEFEND, hit=False)]),
        label("Ally", "", at(150, 25, 300, 50, 0, 0.5, [0, 0.5]), 30, 3),
        label("Enemy", "", at(-230, 25, 300, 50, 1, 0.5, [1, 0.5]), 30, 5),
        # How long ago the battle was fought, after a caption that says it is the time since, not the
        # fight's length ("Fought 33 min" read as a half-hour battle).
        label("Caption_Time", "Time since battle", at(-130, -50, 250, 40), 24, 5, [0.8, 0.8, 0.8, 1]),
        label("Text", "", at(90, -50, 170, 40), 26, 3, GOLD),
        button("Btn", "Replay", at(-20, 0, 180, 90, 1, 0.5, [1, 0.5]), BLUE, 30)])


write("Alliance/Alliance_Battles", briefing())
write("Alliance/Alliance_Battles_Item", briefing_row())
write("Alliance/Popup_Rally", member_list())
write("Alliance/Rally_Item", member_row("Rally_Item", ROW))
write("Alliance/Rally_Enemy_Item", member_row("Rally_Enemy_Item", [0.3, 0.15, 0.15, 1]))
write("Alliance/Rally_Add_Item", join_slot())
write("Alliance/Alliance_Battle_Log", battle_log())
write("Alliance/Alliance_Battle_Log_Item", battle_log_row())


# ---- research ----

CAPTION_GREY = [0.8, 0.78, 0.72, 1]
PARCHMENT = [0.93, 0.87, 0.74, 1]


def donation_figures():
    """A donation button's two figures, the research points it adds and the medals it earns, each after its
    caption on its own row."""
    rows = []
    for figure, caption, y in (("TextA", "$$Points", -20), ("TextB", "$$Medals", -60)):
        rows.append(label("Caption_" + caption[2:], caption, at(-30, y, 160, 40), 26, 5, [0.9, 0.9, 0.92, 1]))
        rows.append(label(figure, "0", at(120, y, 120, 40), 26, 3, GOLD))
    return rows


def label_slider(name, rect, fill=GOLD, caption="0/0", title=None):
    """A gauge with its figure on it; `title` (its text, width and gap) names what it counts, at its left."""
    kids = [node("Background", {"fill": True}, [img([0.2, 0.2, 0.2, 1])]),
            node("Fill Area", {"fill": True}, None, [node("Fill", {"fill": True}, [img(fill)])]),
            label("Text", caption, {"fill": True}, 28)]
    if title:
        words, width, gap = title
        kids.append(label("Caption", words, {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [1, 0.5],
                                             "size": [width, 0], "position": [-gap, 0]}, 26, 5, CAPTION_GREY))
    return node(name, rect, [{"type": "Slider", "fields": {"fillRectPath": "Fill Area/Fill"}}], kids)


def slider(name, rect, fill=GOLD, children=None):
    return node(name, rect, [{"type": "Slider", "fields": {"fillRectPath": "Fill Area/Fill"}}], [
        node("Background", {"fill": True}, [img([0.2, 0.2, 0.2, 1])]),
        node("Fill Area", {"fill": True}, None, [node("Fill", {"fill": True}, [img(fill)])])] + (children or []))


def research_list():
    return popup_root("AllianceAcademy_List", [
        top_bar("Research"),
        node("Group_Middle", band(170, 160), [img(PANEL)], [
            node("Text_Group", {"fill": True}, None, [
                # The donations the player may still make, captioned on their left.
                label_slider("Slider", at(-60, 30, 520, 50), title=("$$Donations", 200, 8)),
                # The time to the next donation point, behind a timer's picture.
                node("TimeText_Bg", at(-60, -35, 300, 46), [img(DARK)], [
                    node("Icon", at(8, 0, 36, 36, 0, 0.5, [0, 0.5]), [img(WHITE, "UI_Event/Timer", False)]),
                    label("Time", "00:00", {"fill": True}, 28, 4, GOLD)]),
                button("Btn", "+", at(-30, 0, 140, 110, 1, 0.5, [1, 0.5]), GREEN, 50)])]),
        scroll("Scroll View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-40, -760],
                               "position": [0, -340]}),
        node("Group_Description", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 400],
                                   "position": [0, 0]}, [img(PANEL)], [
            node("1", {"fill": True}, None, [label("Text", "", {"fill": True}, 32)]),
            node("2", {"fill": True}, None, [
                label("skill_name", "", band(20, 60), 36, 4, GOLD),
                label("description", "", band(90, 100), 28),
                label_slider("Slider", at(0, 120, 700, 50, 0.5, 0, [0.5, 0]), title=("$$Progress", 170, 10)),
                button("Btn", "Donate", at(0, 20, 300, 90, 0.5, 0, [0.5, 0]), GREEN)])])])


def research_row():
    return row_root("AllianceAcademy_Item", 240, ROW, [
        button("Btn", None, {"fill": True}, ROW),
        node("Icon_Skill", at(110, 0, 180, 180, 0, 0.5), [img(BLUE, hit=False)]),
        label("skill_name", "", at(230, 60, 600, 50, 0, 0.5, [0, 0.5]), 34, 3, GOLD),
        label("description", "", at(230, 0, 600, 50, 0, 0.5, [0, 0.5]), 26, 3),
        slider("Slider", at(230, -60, 600, 40, 0, 0.5, [0, 0.5]), GREEN, [label("Text", "0%", {"fill": True}, 26)]),
        # Found by the row but never shown: hidden, it keeps off the description.
        node("Effect", at(0, 0, 10, 10), [img(GOLD, hit=False)], active=False),
        # Locked: the row dims and the lock sits on the category's icon, clear of the texts.
        node("Lock", {"fill": True}, [img([0, 0, 0, 0.6], hit=False)], [
            node("Icon", at(110, 0, 90, 110, 0, 0.5), [img(WHITE, LOCK, False)])])])


def condition_row(name, y):
    return node(name, at(0, y, 860, 90, 0.5, 1, [0.5, 1]), [img(ROW)], [
        node("Icon", at(50, 0, 70, 70, 0, 0.5), [img(BLUE, hit=False)]),
        label("Text1", "", at(100, 0, 420, 60, 0, 0.5, [0, 0.5]), 28, 3),
        # The counter is painted in the rules' brown or red: it reads on a parchment plate of its own.
        node("Plate", at(-190, 0, 180, 56, 1, 0.5, [1, 0.5]), [img(PARCHMENT, hit=False)]),
        label("Text2", "0/0", at(-200, 0, 160, 60, 1, 0.5, [1, 0.5]), 28, 5),
        # Met: the green check mark beside the counter.
        node("Check", at(-150, 0, 50, 50, 1, 0.5), [img(WHITE, "UI_Pictures/Mark_Check", False)]),
        button("BtnA", "Go", at(-20, 0, 100, 60, 1, 0.5, [1, 0.5]), BLUE, 26)])


def skill_popup(name, contents, buttons):
    return popup_root(name, [
        node("Bg", {"fill": True}, [img([0, 0, 0, 0.6])]),
        node("Popup_Bg", at(0, 0, 960, 1400), [img(DARK)], [
            node("Normal", band(0, 100), [img(PANEL)], [label("Text", "", {"fill": True}, 44)]),
            button("btn_Close", "X", at(-10, -10, 90, 90, 1, 1, [1, 1]), RED, 44),
            node("02_Description", band(110, 380), None, [
                node("Icon_Skill", at(120, -20, 200, 200, 0, 1, [0.5, 1]), [img(BLUE, hit=False)]),
                node("WonderFrame", at(120, -20, 220, 220, 0, 1, [0.5, 1]), [img([0.9, 0.8, 0.3, 0.4], hit=False)]),
                node("Marker_Icon", at(200, -20, 50, 50, 0, 1, [0.5, 1]), [img(WHITE, GOAL_MARK, False)]),
                node("Lv_bg", at(120, -240, 160, 50, 0, 1, [0.5, 1]), [img(PANEL)], [
                    label("Text", "Lv.0", {"fill": True}, 28)]),
                label("Text_Title", "", at(260, -20, 640, 120, 0, 1, [0, 1]), 28, 0),
                # Each effect under its caption: the level's effect now and the next level's.
                node("NowSkill", at(260, -190, 300, 60, 0, 1, [0, 1]), None, [
                    label("Caption", "$$Current", at(0, 0, 300, 36, 0, 1, [0, 0]), 24, 3, GREY),
                    label("Num", "0", {"fill": True}, 30, 3, GREEN)]),
                node("NextSkill", at(580, -190, 300, 60, 0, 1, [0, 1]), None, [
                    label("Caption", "$$Next", at(0, 0, 300, 36, 0, 1, [0, 0]), 24, 3, GREY),
                    label("Num", "0", {"fill": True}, 30, 3, GOLD)])]),
            # The goal button, beside the description under a name of its own: the popups' common part
            # finds the icon, the level and the effects under "02_Description".
            node("02_Descrioption", band(110, 380), None, [
                node("Btn", at(-20, -300, 200, 70, 1, 1, [1, 1]), [img(BLUE), {"type": "Button"}], [
                    label("Text", "Goal", {"fill": True}, 28)])]) if name == "Popup_AllianceAcademy" else
            node("Spacer", at(0, 0, 1, 1)),
            node("02_Contents", band(500, 600), None, contents),
            node("03_Btn", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 200],
                            "position": [0, 0]}, None, buttons)])], order=ABOVE_HUD)


def contribution_popup():
    prefab = skill_popup("Popup_AllianceAcademy", [
        slider("Slider", band(20, 60), GOLD, [
            label("Caption", "$$Progress", at(20, 0, 220, 60, 0, 0.5, [0, 0.5]), 26, 3),
            label("Text1", "0", at(-10, 0, 200, 60, 0.5, 0.5, [1, 0.5]), 28, 5),
            label("Text2", "/", at(0, 0, 20, 60), 28),
            label("Text3", "0", at(10, 0, 200, 60, 0.5, 0.5, [0, 0.5]), 28, 3)]),
        condition_row("Category", -120),
        condition_row("Building", -230)], [
        node("01_btn", at(-230, 0, 400, 160), [img(GREEN), {"type": "Button"}], [
            label("Text", "0", band(10, 50), 30),
            node("Icon", at(-150, 0, 60, 60), [img(WHITE, hit=False)]),
            *donation_figures()]),
        node("02_btn", at(230, 0, 400, 160), [img(BLUE), {"type": "Button"}], [
            label("Text", "0", band(10, 50), 30),
            # The cash donation's price is paid in gold.
            node("Icon_Gold", at(-150, 0, 60, 60), [img(WHITE, "UI_Icon/Icon_128_Gold", False)]),
            *donation_figures()])])
    return prefab


def completion_popup():
    return skill_popup("Popup_AllianceAcademy_Complete", [
        label("Text", "", band(20, 60), 34),
        label("Num", "", band(90, 60), 30),
        label("TextA", "Highest level reached", band(170, 60), 30, 4, GOLD),
        label("TextB", "", band(170, 60), 30)], [
        node("01_btn", at(0, 0, 400, 140), [img(BLUE), {"type": "Button"}], [
            label("Text", "OK", {"fill": True}, 34)])])


def skill_tree():
    return popup_root("AllianceAcademy_Tree", [
        top_bar("Research Tree"),
        node("Tab_Menu", band(170, 170), [img(PANEL)], [
            scroll("Scroll View", {"fill": True}, vertical=False, spacing=10)]),
        scroll("Tree_Scroll View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                    "size": [-40, -380], "position": [0, -350]}, spacing=16)])


def tree_tab():
    return {"name": "AllianceAcademy_Tree_Tab_Item", "ui": True,
            "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "size": [330, 150],
                     "position": [0, 0]},
            "components": [{"type": "LayoutElement", "fields": {"preferredWidth": 330}}, img(ROW)],
            "children": [
                button("btn", None, {"fill": True}, ROW),
                node("Icon_Skill", at(60, 0, 90, 90, 0, 0.5), [img(BLUE, hit=False)]),
                label("Name", "", at(120, 25, 200, 50, 0, 0.5, [0, 0.5]), 28, 3),
                label("Progress", "0%", at(120, -30, 200, 44, 0, 0.5, [0, 0.5]), 26, 3, GOLD),
                node("Effect", band(140, 10), [img(GOLD, hit=False)]),
                node("Dimmed", {"fill": True}, [img([0, 0, 0, 0.4], hit=False)]),
                node("Lock", at(60, 0, 50, 60, 0, 0.5), [img(WHITE, LOCK, False)])]}


def tree_row():
    return row_root("AllianceAcademy_Tree_Item", 300, [0, 0, 0, 0], [
        node("AllianceAcademy_Tree_Item", {"fill": True}, [img(ROW, hit=False)]),
        node("Image", at(60, 0, 80, 80, 0, 0.5), [img(GOLD, hit=False)], [
            label("Text", "1", {"fill": True}, 36, 4, DARK)]),
        node("TreeIcon_Group", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                "size": [-160, -20], "position": [60, 0]},
             [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 20}}])])


def tree_icon():
    return {"name": "AllianceAcademy_Tree_Icon", "ui": True,
            "rect": {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "size": [200, 260],
                     "position": [0, 0]},
            "components": [{"type": "LayoutElement", "fields": {"preferredWidth": 200}}],
            "children": [
                node("WonderFrame", at(0, 40, 170, 170), [img([0.9, 0.8, 0.3, 0.5], hit=False)]),
                node("Icon_Skill", at(0, 40, 150, 150), [img(BLUE), {"type": "Button"}]),
                node("Effect", at(0, 40, 160, 160), [img([1, 0.9, 0.4, 0.3], hit=False)]),
                node("Marker_Icon", at(55, 95, 40, 40), [img(WHITE, GOAL_MARK, False)]),
                # The level sits below the picture with a gap, the gauge below it.
                label("Text", "Lv.0", at(0, -62, 190, 36), 28),
                # The gauge's figure is a whole percentage; its unit stands right after it.
                slider("Slider", at(0, -108, 180, 28), GREEN, [
                    label("Text", "0", {"anchorMin": [0, 0], "anchorMax": [0.5, 1], "pivot": [1, 0.5],
                                        "size": [0, 0], "position": [0, 0]}, 20, 5),
                    label("Unit", "%", {"anchorMin": [0.5, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                                        "size": [0, 0], "position": [0, 0]}, 20, 3)])]}


write("Alliance/AllianceAcademy_List", research_list())
write("Alliance/AllianceAcademy_Item", research_row())
write("Alliance/Popup_AllianceAcademy", contribution_popup())
write("Alliance/Popup_AllianceAcademy_Complete", completion_popup())
write("Alliance/AllianceAcademy_Tree", skill_tree())
write("Alliance/AllianceAcademy_Tree_Tab_Item", tree_tab())
write("Alliance/AllianceAcademy_Tree_Item", tree_row())
write("Alliance/AllianceAcademy_Tree_Icon", tree_icon())
