#!/usr/bin/env python3
"""Writes the sample screen templates of the mail box and the report popups (assets/content/UI_Prefabs/Mail,
UI_Prefabs/Monster) in the engine's prefab JSON. Run from the
repository root after changing a layout; the output is committed."""

from prefab_nodes import *  # noqa: F401,F403 (the shared node helpers)


PIN = "UI_Pictures/Icon_Location"


def location_button(name, rect, size=28):
    """A place on the map a tap moves the world view to: the map pin, then the place's "X,Y" beside it."""
    pin = min(rect["size"][1] - 16, 50)
    return button(name, None, rect, BLUE, size, [
        node("Pin", at(12, 0, pin, pin, 0, 0.5, [0, 0.5]), [img(sprite=PIN, hit=False)]),
        label("Text_Location", "", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                    "size": [-(pin + 24), 0], "position": [(pin + 24) / 2, 0]}, size)])


# ---- the mail box ----

def category(name, caption, y):
    return node(name, at(0, y, 300, 140, 0.5, 1, [0.5, 1]), [img(PANEL)], [
        button("DetailBtn", caption, {"fill": True}, PANEL, 34),
        node("Group", at(-10, -10, 70, 56, 1, 1, [1, 1]), [img(RED, hit=False)], [
            label("Num", "", {"fill": True}, 30)]),
    ])


def mail_box():
    names = ["$$Unread", "$$Battle", "$$Scout", "$$Hunt", "$$Dungeon", "$$Alliance", "$$Event", "$$Message",
             "$$System"]
    categories = [category("%02d_Category" % i, names[i], -10 - i * 150) for i in range(len(names))]
    panel = node("Group_2Depth", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                                  "size": [-340, -180], "position": [330, -80]}, [img(PANEL)], [
        scroll("Scroll View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                               "size": [-20, -200], "position": [0, -10]}),
        # After the list, whose opaque ground would hide it.
        label("NoMail_Text", "$$No mail", at(0, 0, 700, 100), 44),
        node("Bottom", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 170],
                        "position": [0, 0]}, [img(ROW)], [
            button("Btn_1", "$$Read all", at(-190, 0, 340, 110), GREEN),
            button("Btn_2", "$$Delete all", at(190, 0, 340, 110), RED),
        ]),
    ])
    write("Mail/MailBox", popup_root("MailBox", [
        top_bar("$$Mail"),
        node("Mail_Category", {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 1], "size": [320, -180],
                               "position": [10, -170]}, None, categories),
        button("Btn_OldMailClean", "$$Clean old mail", at(-30, -30, 320, 100, 1, 1, [1, 1]), BLUE, 30),
        panel,
    ]))


def mail_item():
    front = node("Group", {"fill": True}, [img(ROW)], [
        node("Icon", at(20, 0, 130, 130, 0, 0.5, [0, 0.5]), [img(sprite="UI_Mail/Icon_Mail_System", hit=False)]),
        node("RedDot", at(130, 55, 36, 36, 0, 0.5), [img(sprite="UI_Mail/Mail_RedDot", hit=False)]),
        label("Title", "", at(170, 30, 440, 60, 0, 0.5, [0, 0.5]), 36, 3),
        label("SubTitle", "", at(170, -30, 440, 56, 0, 0.5, [0, 0.5]), 28, 3, [0.8, 0.8, 0.8, 1]),
        label("Time", "", at(-20, 30, 150, 50, 1, 0.5, [1, 0.5]), 26, 5, [0.7, 0.7, 0.7, 1]),
        node("Icon_Bonus", at(-60, -30, 60, 60, 1, 0.5), [img(sprite="UI_Mail/Mail_Bonus", hit=False)]),
    ])
    write("Mail/Mail_Item", row_root("Mail_Item", 170, [0.1, 0.1, 0.12, 1], [
        node("Btn_Read", at(-175, 0, 170, 170, 1, 0.5, [1, 0.5]), None, [button("Btn", "$$Read", {"fill": True}, GREEN)]),
        node("Btn_Delete", at(0, 0, 170, 170, 1, 0.5, [1, 0.5]), None, [button("Btn", "$$Delete", {"fill": True}, RED)]),
        node("HeroThumbnail", at(20, 0, 130, 130, 0, 0.5, [0, 0.5]), [img(GOLD, hit=False)]),
        front,
    ]))


# ---- the small mail popups ----

def system_message():
    # The title stands between the back button and the translate button, which share its bar.
    bar = top_bar("")  # the popup names itself
    bar["children"][0]["rect"] = {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [440, 0],
                                  "position": [180, 0]}
    write("Mail/Mail_SystemMessage", popup_root("Mail_SystemMessage", [
        bar,
        node("Header", band(180, 220, 20), [img(PANEL)], [
            portrait(at(20, 0, 170, 170, 0, 0.5, [0, 0.5])),
            label("Title", "", at(210, 50, 560, 60, 0, 0.5, [0, 0.5]), 38, 3),
            label("SubTitle", "", at(210, -20, 560, 60, 0, 0.5, [0, 0.5]), 32, 3, GOLD),
            # How long ago the mail was sent, under its caption.
            label("Caption_Date", "$$Sent", at(-20, 92, 220, 34, 1, 0.5, [1, 0.5]), 22, 5, [0.8, 0.8, 0.8, 1]),
            label("Date", "", at(-20, 50, 220, 50, 1, 0.5, [1, 0.5]), 28, 5),
        ]),
        scroll("TextBody_Scroll View", band(420, 640, 20), inner=[
            label("Text", "", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-40, 600],
                               "position": [0, 0]}, 32, 0)]),
        scroll("Item_Scroll View", band(1080, 460, 20)),
        node("Group", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "size": [480, 130],
                       "position": [0, 60]}, None, [
            button("01_btn", None, {"fill": True}, GREEN),
            label("Text", "UITextBtnGetReward", {"fill": True}, 36),
        ]),
        button("Btn_Delete", "$$Delete", at(-30, -20, 200, 110, 1, 1, [1, 1]), RED),
        button("Btn_Translation", "$$Translate", at(-240, -20, 200, 110, 1, 1, [1, 1]), BLUE, 28),
    ]))
    write("Mail/Mail_SystemMessage_Item", row_root("Mail_SystemMessage_Item", 130, ROW, [
        node("Icon", at(20, 0, 110, 110, 0, 0.5, [0, 0.5]), [img(hit=False)]),
        label("Name", "", at(150, 0, 560, 60, 0, 0.5, [0, 0.5]), 32, 3),
        label("Num", "", at(-20, 0, 220, 60, 1, 0.5, [1, 0.5]), 32, 5),
    ]))


def captive():
    write("Mail/CaptiveReturnedMessage", popup_root("CaptiveReturnedMessage", [
        top_bar(""),
        node("Box1", band(200, 140, 20), [img(PANEL)], [label("Text", "", {"fill": True}, 34)]),
        node("Box2", band(360, 220, 20), [img(PANEL)], [
            portrait(at(20, 0, 170, 170, 0, 0.5, [0, 0.5])),
            label("Title", "", at(210, 0, 600, 60, 0, 0.5, [0, 0.5]), 36, 3)]),
        node("Content", band(600, 700, 20), [img(ROW)], [label("Text", "", {"fill": True, "size": [-40, -40]}, 32, 0)]),
        button("01_btn", "$$Close", at(0, 120, 420, 120, 0.5, 0), BLUE),
        button("Btn_Delete", "$$Delete", at(-30, -20, 200, 110, 1, 1, [1, 1]), RED),
    ]))


def invitation():
    write("Mail/Mail_AllianceInvite_Message", popup_root("Mail_AllianceInvite_Message", [
        top_bar("Alliance Invitation"),
        node("Title_Bg", band(190, 120, 20), [img(PANEL)], [
            label("Text1", "", at(-200, 0, 300, 100), 40),
            label("Text 2", "", at(150, 0, 500, 100), 40)]),
        node("Box3", band(330, 360, 20), [img(ROW)], [
            node("Guild_Content", at(20, 0, 300, 300, 0, 0.5, [0, 0.5]), None, [
                node("Flag_Link", {"fill": True}, [img(GOLD, hit=False)])]),
            node("Military_01", at(360, 100, 560, 70, 0, 0.5, [0, 0.5]), None, [label("Text", "", {"fill": True}, 32, 3)]),
            node("Military_02", at(360, 0, 560, 70, 0, 0.5, [0, 0.5]), None, [label("Text", "", {"fill": True}, 32, 3)]),
            node("Military_03", at(360, -100, 560, 70, 0, 0.5, [0, 0.5]), None, [label("Text", "", {"fill": True}, 32, 3)]),
        ]),
        node("Master", band(710, 200, 20), [img(PANEL)], [
            portrait(at(20, 0, 160, 160, 0, 0.5, [0, 0.5])),
            label("Lv", "", at(200, 40, 200, 60, 0, 0.5, [0, 0.5]), 32, 3),
            label("Name", "", at(200, -30, 500, 60, 0, 0.5, [0, 0.5]), 36, 3),
            label("Time_Text", "", at(-20, 40, 240, 50, 1, 0.5, [1, 0.5]), 28, 5)]),
        label("Invite_Text", "", band(930, 400, 40), 32, 0),
        button("01_btn", "$$Refuse", at(-320, 100, 280, 120, 0.5, 0), RED),
        button("02_btn", "$$Mail", at(0, 100, 280, 120, 0.5, 0), BLUE),
        button("03_btn", "$$Join", at(320, 100, 280, 120, 0.5, 0), GREEN),
        button("Btn_Delete", "$$Delete", at(-30, -20, 200, 110, 1, 1, [1, 1]), RED),
    ]))


def semi_root(name, children):
    # Opened over the HUD, whose canvas sits at 10: the popup's own order keeps it above.
    return {"name": name, "ui": True, "rect": {"fill": True},
            "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}],
            "children": [node("Bg", {"fill": True}, [img([0, 0, 0, 0.6]), {"type": "Button"}])] + children}


def mail_ordering():
    def option(i):
        return node("0%d" % i, at(0, 140 - (i - 1) * 120, 700, 100), [img(ROW)], [
            node("Toggle_Check", at(20, 0, 80, 80, 0, 0.5, [0, 0.5]), [img([0.9, 0.9, 0.85, 1]),
                                                                        {"type": "Toggle", "fields": {"graphicPath": "Checkmark"}}],
                 [node("Checkmark", {"fill": True, "size": [-16, -16]}, [img(GREEN, hit=False)])]),
            label("Text", "$$%d week(s)" % i, at(130, 0, 500, 80, 0, 0.5, [0, 0.5]), 34, 3)])
    write("Mail/Popup_MailOrdering", semi_root("Popup_MailOrdering", [
        node("Popup_Bg", at(0, 0, 900, 900), [img(PANEL)], [
            node("Normal", band(0, 120), [img(ROW)], [label("Text", "", {"fill": True}, 40)]),
            node("02_Contents", band(130, 140, 20), None, [label("Text", "", {"fill": True}, 30)]),
            node("Options", at(0, -20, 800, 400), None, [option(1), option(2), option(3)]),
            button("01_Cancel", "$$Cancel", at(-200, 90, 320, 110, 0.5, 0), RED),
            button("02_Confirm", "$$Confirm", at(200, 90, 320, 110, 0.5, 0), GREEN),
            button("btn_Close", "X", at(-20, -20, 90, 90, 1, 1, [1, 1]), RED),
        ]),
    ]))


def gather():
    write("Mail/Popup_GatherReport", semi_root("Popup_GatherReport", [
        node("Popup_Bg", at(0, 0, 960, 1300), [img(PANEL)], [
            label("Title", "$$Gathering report", band(0, 120), 44),
            scroll("Scroll View", band(130, 980, 20)),
            node("03_Btn", at(0, 90, 400, 120, 0.5, 0), None, [button("btn", "$$Confirm", {"fill": True}, GREEN)]),
            button("btn_Close", "X", at(-20, -20, 90, 90, 1, 1, [1, 1]), RED),
        ]),
    ]))
    write("Mail/Popup_GatherReport_Item", row_root("Popup_GatherReport_Item", 180, ROW, [
        node("Icon", at(20, 0, 120, 120, 0, 0.5, [0, 0.5]), [img(hit=False)]),
        label("Name", "", at(160, 45, 420, 56, 0, 0.5, [0, 0.5]), 34, 3),
        label("Text", "", at(160, -25, 480, 56, 0, 0.5, [0, 0.5]), 30, 3, GOLD),
        button("Group_Search", None, at(-20, 40, 260, 70, 1, 0.5, [1, 0.5]), BLUE, 28,
               [label("Text_Location", "", {"fill": True}, 28)]),
        label("Time", "", at(-20, -40, 260, 50, 1, 0.5, [1, 0.5]), 26, 5),
    ]))


# ---- the reports ----

def side_panel(name, x, detail=True):
    """One side of a report; `detail` gives it its own details button (the PvP report has its pair below)."""
    def count(group, caption, y):
        return node(group, at(0, y, 440, 54, 0.5, 1, [0.5, 1]), None, [
            label("Caption", caption, at(10, 0, 240, 54, 0, 0.5, [0, 0.5]), 28, 3, [0.8, 0.8, 0.8, 1]),
            label("Num", "", at(-10, 0, 190, 54, 1, 0.5, [1, 0.5]), 28, 5)])
    return node(name, at(x, 0, 500, 880, 0.5, 1, [0.5, 1]), [img(ROW)], [
        node("Bar", band(0, 80), None, [
            node("Bar_1", {"fill": True}, [img(RED, hit=False)]),
            node("Bar_2", {"fill": True}, [img(BLUE, hit=False)]),
            label("LevelAndName", "", {"fill": True}, 32)]),
        portrait(at(0, -100, 170, 170, 0.5, 1, [0.5, 1])),
        node("Alliance_Link", at(0, -100, 170, 170, 0.5, 1, [0.5, 1]), [img(GOLD, hit=False)]),
        location_button("Group_Search", at(0, -290, 300, 70, 0.5, 1, [0.5, 1])),
        node("Group_Loss", at(0, -360, 440, 54, 0.5, 1, [0.5, 1]), None, [
            label("Caption", "$$Power lost", at(10, 0, 240, 54, 0, 0.5, [0, 0.5]), 28, 3, [0.8, 0.8, 0.8, 1]),
            label("Text", "", at(-10, 0, 190, 54, 1, 0.5, [1, 0.5]), 28, 5, [1, 0.5, 0.5, 1])]),
        count("Group_1", "$$Participants", -420),
        count("Group_2", "$$Heroes", -480),
        count("Group_3", "$$Troops", -540),
        count("Group_4", "$$Dead", -600),
        count("Group_6", "$$Wounded", -660),
        count("Group_7", "$$Alive", -720),
    ] + ([button("Btn_Detail", "$$Details", at(0, 20, 260, 80, 0.5, 0, [0.5, 0]), GREEN, 28)] if detail else []))


def title_icons():
    # The battle's result: a plate with its picture (a trophy, a broken sword) beside its word.
    def result(name, color, sprite, word):
        return node(name, at(0, -170, 500, 140, 0.5, 1, [0.5, 1]), None, [
            node("Plate", {"fill": True}, [img(color)]),
            node("Picture", at(30, 0, 100, 100, 0, 0.5, [0, 0.5]), [img(sprite=sprite, hit=False)]),
            label("Text", word, {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [-280, 0],
                                 "position": [0, 0]}, 60)])
    return [result("Victory_Icon", GREEN, "UI_Mail/Icon_Mail_Win", "$$Victory"),
            result("Defeat_Icon", RED, "UI_Mail/Icon_Mail_Defeat", "$$Defeat")]


def battle_report():
    def take(group, caption, x):
        return node(group, at(x, -20, 240, 100), None, [
            label("Caption", caption, band(0, 40), 26),
            label("Num", "0", at(-60, -20, 110, 50), 28, 5),
            label("Num_2", "/0", at(58, -20, 116, 50), 28, 3, [0.8, 0.8, 0.8, 1])])

    def detail_pair(name, x):
        return node(name, at(x, 0, 240, 90), None, [
            button("Btn1", "$$Details", {"fill": True}, RED, 28),
            button("Btn2", "$$Details", {"fill": True}, BLUE, 28)])
    content = node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 1850],
                               "position": [0, 0]}, None, [
        side_panel("Me", -260, False), side_panel("Opposite", 260, False),
        node("Buttons", at(0, -900, 1000, 100, 0.5, 1, [0.5, 1]), None, [detail_pair("01_Btn", -260),
                                                                        detail_pair("02_Btn", 260)]),
        # What the report's side carried off: each resource's share of this player over the whole side's.
        node("Resource", at(0, -1020, 1000, 150, 0.5, 1, [0.5, 1]), [img(PANEL)], [
            label("Caption", "$$Resources carried off (yours / all)", band(0, 40), 26, 4, [0.8, 0.8, 0.8, 1]),
            take("Group_1", "$$Food", -375), take("Group_3", "$$Wood", -125), take("Group_2", "$$Iron", 125),
            take("Group_4", "$$Mana", 375)]),
        node("Group_Hero", at(0, -1190, 1000, 170, 0.5, 1, [0.5, 1]), [img(PANEL)], [
            label("Caption", "$$Captured heroes", band(0, 40), 26),
            label("Text_None", "$$No hero was captured", band(40, 130), 28, 4, [0.7, 0.7, 0.7, 1]),
            node("Content", band(40, 130), [{"type": "HorizontalLayoutGroup", "fields": {"spacing": 10}}])]),
        # The defender's health after the battle, and how long he still bleeds (the red box counts down).
        node("Group_LordLife", at(0, -1380, 1000, 110, 0.5, 1, [0.5, 1]), [img(PANEL)], [
            label("LordStaminaTitle", "$$Lord health", at(-330, 0, 320, 80), 30),
            label("Life_Num", "", at(-40, 0, 240, 80), 30),
            node("Hemorrhage", at(290, 0, 400, 80), [img(RED, hit=False)], [
                label("Caption", "$$Bleeding", at(15, 0, 180, 70, 0, 0.5, [0, 0.5]), 28, 3),
                label("Text", "", at(-15, 0, 190, 70, 1, 0.5, [1, 0.5]), 28, 5)])]),
        node("Group_Dragon", at(0, -1510, 1000, 100, 0.5, 1, [0.5, 1]), [img(PANEL)], [
            label("Caption", "$$Dragon spirit", at(-300, 0, 380, 80), 30),
            label("Text", "", at(80, 0, 300, 80), 30),
            label("Text2", "$$MAX", at(380, 0, 200, 80), 30, 4, GOLD)]),
        label("GroupText", "$$The power gap was too large: the details are unknown", at(0, -1630, 1000, 90, 0.5, 1, [0.5, 1]), 28, 4, GOLD),
        button("Btn_1", "$$Share to world", at(-340, -1740, 300, 100, 0.5, 1, [0.5, 1]), BLUE, 28),
        button("Btn_2", "$$Share to alliance", at(0, -1740, 300, 100, 0.5, 1, [0.5, 1]), GREEN, 28),
        button("Btn_3", "$$Replay", at(340, -1740, 300, 100, 0.5, 1, [0.5, 1]), GOLD, 28),
    ])
    view = node("Scroll View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                "size": [-20, -340], "position": [0, -330]},
                [img([0.1, 0.11, 0.15, 1]), {"type": "ScrollRect", "fields": {"horizontal": False, "vertical": True,
                                                                              "contentPath": "Viewport/Content",
                                                                              "viewportPath": "Viewport"}}],
                [node("Viewport", {"fill": True}, [img(WHITE), {"type": "Mask", "fields": {"showMaskGraphic": False}}],
                      [content])])
    write("Mail/Battle_Report", popup_root("Battle_Report", [
        top_bar("$$Battle report"), *title_icons(), view,
        button("Btn_Delete", "$$Delete", at(-30, -20, 200, 110, 1, 1, [1, 1]), RED)]))


def hell_gate_report():
    write("Mail/Battle_HellGateReport", popup_root("Battle_HellGateReport", [
        top_bar("$$Hell gate report"), *title_icons(),
        node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 900],
                         "position": [0, -330]}, None, [side_panel("Me", -260), side_panel("Opposite", 260)]),
        node("Group_Dragon", band(1250, 90, 40), [img(PANEL)], [
            label("Caption", "$$Dragon spirit", at(-300, 0, 380, 80), 30),
            label("Num", "", at(80, 0, 300, 80), 30),
            label("Description", "$$MAX", at(380, 0, 200, 80), 30, 4, GOLD)]),
        node("Group_Hero", band(1340, 10), None, [node("Content", {"fill": True})]),
        label("Reward", "$$Rewards", band(1350, 50), 30),
        scroll("Reuse Vertical Scroll Rect", band(1400, 330, 40)),
        node("Btn_Set", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 160],
                         "position": [0, 0]}, None, [node("Text_Bg", {"fill": True}, [img(ROW)], [
                             button("Btn_Healing", "$$Heal", at(-200, 0, 320, 110), GREEN),
                             button("Btn_Replay", "$$Replay", at(200, 0, 320, 110), GOLD)])]),
        button("Btn_Delete", "$$Delete", at(-30, -20, 200, 110, 1, 1, [1, 1]), RED)]))


def reward_row(name):
    return row_root(name, 120, ROW, [
        node("Icon", at(20, 0, 100, 100, 0, 0.5, [0, 0.5]), [img(hit=False)]),
        label("Name", "", at(140, 0, 520, 60, 0, 0.5, [0, 0.5]), 30, 3),
        label("Num", "", at(-20, 0, 200, 60, 1, 0.5, [1, 0.5]), 30, 5),
        node("First_Kill", at(-240, 0, 150, 50, 1, 0.5, [1, 0.5]), [img(GOLD, hit=False)], [
            label("Text", "$$First kill", {"fill": True}, 24)])])


def hunt():
    write("Monster/Monster_Info_Item", reward_row("Monster_Info_Item"))
    mid = node("Group_Mid", band(740, 330, 20), [img(PANEL)], [
        label(name, "", at(0, -20 - i * 60, 900, 54, 0.5, 1, [0.5, 1]), 30, 5)
        for i, name in enumerate(["Total_Num", "Die_Num", "Survive_num", "Injury_Num", "Power_Num"])] + [
        label("Caption" + str(i), caption, at(40, -20 - i * 60, 500, 54, 0, 1, [0, 1]), 30, 3, [0.8, 0.8, 0.8, 1])
        for i, caption in enumerate(["$$Troops", "$$Dead", "$$Survived", "$$Wounded", "$$Power lost"])])

    # The monster's figures beside its picture, each on a line of its own under its caption's name.
    def figure(i, caption, name, color=None):
        return [label("Caption" + str(i), caption, at(30, -30 - i * 90, 300, 60, 0, 1, [0, 1]), 30, 3,
                      [0.8, 0.8, 0.8, 1]),
                label(name, "", at(-30, -30 - i * 90, 340, 60, 1, 1, [1, 1]), 30, 5, color)]
    write("Monster/Hunt_Info", popup_root("Hunt_Info", [
        top_bar("$$Hunt report"),
        node("Bg", band(160, 10), None),
        # The picture stands whole beside the figures' panel, not under it.
        node("Img_Monster", at(40, -420, 300, 300, 0, 1, [0, 1]), [img(GOLD)]),
        node("Victory", at(0, -180, 500, 110, 0.5, 1, [0.5, 1]), [img(GREEN)], [label("Text", "$$Victory", {"fill": True}, 54)]),
        node("Defeat", at(0, -180, 500, 110, 0.5, 1, [0.5, 1]), [img(RED)], [label("Text", "$$Defeat", {"fill": True}, 54)]),
        node("First_Kill", at(-40, -190, 220, 80, 1, 1, [1, 1]), [img(GOLD)], [label("Text", "$$First kill", {"fill": True}, 30)]),
        # How long ago the hunt was, under its caption.
        node("Time", at(40, -180, 240, 100, 0, 1, [0, 1]), None, [
            label("Caption", "$$Report age", band(0, 40), 22, 3, [0.8, 0.8, 0.8, 1]),
            label("Text", "", band(40, 60), 28, 3)]),
        node("Group", {"fill": True}, None, [
            node("Group_Title", band(310, 90, 20), [img(PANEL)], [label("Text", "", {"fill": True}, 44)]),
            node("Group_Top", at(-20, -420, 680, 300, 1, 1, [1, 1]), [img(ROW)],
                 figure(0, "$$Territory", "Alliance_Name") + figure(1, "$$Battle power", "BattlePower_Num") +
                 figure(2, "$$Lord experience", "Reward_Num", GOLD)),
            mid,
            node("Group_Content", band(1090, 480, 20), None, [scroll("Scroll View", {"fill": True})]),
        ]),
        # The monster's place on the map: a tap moves the world view there.
        button("Location", None, at(0, -1590, 560, 90, 0.5, 1, [0.5, 1]), BLUE, 28, [
            node("Pin", at(20, 0, 60, 60, 0, 0.5, [0, 0.5]), [img(sprite=PIN, hit=False)]),
            label("Caption", "$$Go to", at(90, 0, 200, 70, 0, 0.5, [0, 0.5]), 28, 3),
            node("Icon", at(-20, 0, 240, 70, 1, 0.5, [1, 0.5]), None, [label("Text_Location", "", {"fill": True}, 28, 5)])]),
        node("Btn_Set", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 160],
                         "position": [0, 0]}, None, [node("Text_Bg", {"fill": True}, [img(ROW)], [
                             button("Btn_Healing", "$$Heal", at(-200, 0, 320, 110), GREEN),
                             button("Btn_Replay", "$$Replay", at(200, 0, 320, 110), GOLD)])]),
        button("Btn_Delete", "$$Delete", at(-30, -20, 200, 110, 1, 1, [1, 1]), RED)]))


def dungeon():
    write("Mail/DungeonReward_Item", reward_row("DungeonReward_Item"))
    write("Mail/DungeonPlayerList_Item", row_root("DungeonPlayerList_Item", 100, ROW, [
        label("GuildName", "", at(20, 0, 300, 60, 0, 0.5, [0, 0.5]), 30, 3, GOLD),
        label("UserName", "", at(340, 0, 400, 60, 0, 0.5, [0, 0.5]), 30, 3),
        label("Result", "", at(-20, 0, 220, 60, 1, 0.5, [1, 0.5]), 30, 5)]))
    write("Mail/Battle_Report_Dungeon", popup_root("Battle_Report_Dungeon", [
        top_bar("$$Dungeon report"),
        node("Group_Content", {"fill": True}, None, [
            node("Group1_Info", band(180, 220, 20), [img(PANEL)], [
                label("Title", "", at(0, -20, 900, 60, 0.5, 1, [0.5, 1]), 40),
                location_button("Group_Location", at(0, -95, 360, 70, 0.5, 1, [0.5, 1])),
                label("Caption", "$$Fights against players", at(40, -170, 500, 50, 0, 1, [0, 1]), 28, 3),
                label("Num", "", at(-40, -170, 200, 50, 1, 1, [1, 1]), 28, 5)]),
            node("Group_Box", {"fill": True}, None, [
                node("Group2_UserList", band(420, 420, 20), [img(ROW)], [scroll("Scroll View", {"fill": True})]),
                node("Group3_MonsterReward", band(860, 700, 20), [img(ROW)], [
                    label("Caption", "$$Monsters defeated", at(40, -10, 500, 60, 0, 1, [0, 1]), 30, 3),
                    label("Num", "", at(-40, -10, 200, 60, 1, 1, [1, 1]), 30, 5),
                    node("Img_BossKill", at(-260, -10, 160, 60, 1, 1, [1, 1]), [img(RED)], [label("Text", "$$Boss", {"fill": True}, 28)]),
                    label("Notice", "$$The march was defeated", at(0, -90, 900, 60, 0.5, 1, [0.5, 1]), 30),
                    scroll("Scroll View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                           "size": [-20, -100], "position": [0, -90]})]),
            ]),
            node("Group_Defeated", band(420, 420, 20), [img(PANEL)], [
                node("Text_Bg", {"fill": True}, None, [
                    node("User_Link", at(40, 0, 200, 200, 0, 0.5, [0, 0.5]), None, [portrait({"fill": True})]),
                    node("Monster_Profile", at(40, 0, 200, 200, 0, 0.5, [0, 0.5]), [img(GOLD)], [
                        node("Photo_mask", {"fill": True}, None, [node("Face_Img", {"fill": True}, [img(hit=False)])]),
                        node("Boss_Text", at(0, -80, 160, 40), [img(RED)], [label("Text", "$$Boss", {"fill": True}, 24)])]),
                    label("Name", "", at(280, 0, 600, 80, 0, 0.5, [0, 0.5]), 36, 3)])]),
        ]),
        button("Btn_Delete", "$$Delete", at(-30, -20, 200, 110, 1, 1, [1, 1]), RED)]))


def scouted():
    write("Mail/Battle_Report_Scout_UserItem", row_root("Battle_Report_Scout_UserItem", 300, ROW, [
        node("Contents", {"fill": True}, None, [
            portrait(at(20, 0, 150, 150, 0, 0.5, [0, 0.5])),
            label("Name", "", at(190, -20, 520, 56, 0, 1, [0, 1]), 32, 3),
            node("WatchtowerLv", at(-20, -20, 300, 56, 1, 1, [1, 1]), None, [label("Lv", "", {"fill": True}, 28, 5)]),
            node("Group", at(190, -90, 840, 80, 0, 1, [0, 1]), None, [
                location_button("Group_Location", at(0, 0, 260, 70, 0, 0.5, [0, 0.5]), 26),
                label("Time", "", at(-20, 0, 480, 60, 1, 0.5, [1, 0.5]), 26, 5)]),
            node("ScoutContents", at(190, -180, 840, 80, 0, 1, [0, 1]), None, [
                label("Name", "", at(0, 0, 400, 60, 0, 0.5, [0, 0.5]), 28, 3),
                location_button("Group_Location", at(-20, 0, 260, 70, 1, 0.5, [1, 0.5]), 26)])])]))
    write("Mail/Battle_Report_Scout", popup_root("Battle_Report_Scout", [
        top_bar("$$Scouted by"),
        label("Title", "$$These lords scouted you", band(170, 80), 34),
        scroll("Scroll View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                               "size": [-40, -440], "position": [0, -260]}),
        button("Btn_Delete", "$$Delete all", at(0, 60, 420, 120, 0.5, 0, [0.5, 0]), RED)]))


def section(name, height, children, unidentified=True):
    kids = [node("Contents", {"fill": True}, None, children)]
    if unidentified:
        kids.append(label("Text_non", "$$Not identified", {"fill": True}, 34, 4, [0.7, 0.7, 0.7, 1]))
    return {"name": name, "ui": True,
            "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, height],
                     "position": [0, 0]},
            "components": [{"type": "LayoutElement", "fields": {"preferredHeight": height}}, img(ROW)],
            "children": kids}


def list_section(name, height, caption, extra=None):
    return {"name": name, "ui": True,
            "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, height],
                     "position": [0, 0]},
            "components": [{"type": "LayoutElement", "fields": {"preferredHeight": height}}, img(ROW)],
            "children": [
                node("Bar", band(0, 60), [img(PANEL)], [label("Caption", caption, at(20, 0, 500, 60, 0, 0.5, [0, 0.5]), 30, 3),
                                                        label("Text", "", at(-20, 0, 300, 60, 1, 0.5, [1, 0.5]), 30, 5)]
                     + (extra or [])),
                node("Contents", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, -60],
                                  "position": [0, -60]}, [{"type": "VerticalLayoutGroup", "fields": {"spacing": 6}}]),
                label("Text_non", "$$Not identified", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                       "size": [0, -60], "position": [0, -60]}, 34, 4,
                      [0.7, 0.7, 0.7, 1])]}


def common_detail():
    def count(group, caption, x):
        return node(group, at(x, 0, 130, 120), None, [label("Caption", caption, band(0, 50), 24),
                                                     label("Num", "", band(55, 60), 30)])
    player = section("0_Player_Info", 260, [
        portrait(at(20, 0, 200, 200, 0, 0.5, [0, 0.5])),
        node("Text_Bg", {"fill": True}, None, [node("Text_Group", {"fill": True}, None, [
            label("Name", "", at(250, -20, 560, 60, 0, 1, [0, 1]), 36, 3),
            # How long ago the scouts saw the target, under its caption.
            node("Group_Text", at(250, -90, 560, 60, 0, 1, [0, 1]), None, [
                label("Caption", "$$Report age", at(0, 0, 180, 60, 0, 0.5, [0, 0.5]), 28, 3),
                label("Time", "", at(190, 0, 360, 60, 0, 0.5, [0, 0.5]), 28, 3)]),
            node("Lord_Life", at(250, -150, 400, 50, 0, 1, [0, 1]), None, [
                label("Caption", "$$Health", at(0, 0, 180, 50, 0, 0.5, [0, 0.5]), 28, 3),
                label("PlusNum", "", at(190, 0, 200, 50, 0, 0.5, [0, 0.5]), 28, 3)]),
            node("Group_Loss", at(-20, -150, 300, 50, 1, 1, [1, 1]), None, [
                label("Caption", "$$Power lost", at(0, 0, 160, 50, 0, 0.5, [0, 0.5]), 28, 3),
                label("Text_Location", "", {"fill": True}, 28, 5, [1, 0.5, 0.5, 1])])])]),
        button("Group_Search", None, at(-20, -20, 260, 75, 1, 1, [1, 1]), BLUE, 26, [
            label("Text_Location", "", {"fill": True}, 26)]),
    ], unidentified=False)
    strip = {"name": "0_Player_List", "ui": True,
             "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 220],
                      "position": [0, 0]},
             "components": [{"type": "LayoutElement", "fields": {"preferredHeight": 220}}, img(ROW)],
             "children": [node("Contents", {"fill": True}, None, [scroll("Scroll View", {"fill": True}, vertical=False)]),
                          label("Text_non", "$$Not identified", {"fill": True}, 34, 4, [0.7, 0.7, 0.7, 1])]}
    tile = section("0_Alliance_Info", 220, [
        node("Resource_Profile", at(20, 0, 160, 160, 0, 0.5, [0, 0.5]), [img(GOLD)]),
        node("Alliance_Profile", at(20, 0, 160, 160, 0, 0.5, [0, 0.5]),
             [{"type": "UIPrefabInstantiator", "fields": {"PrefabPath": "UI_Prefabs/Common/Alliance_Flag_Item"}}]),
        label("Text_Name", "", at(210, -20, 500, 60, 0, 1, [0, 1]), 34, 3),
        node("Durability", at(210, -90, 400, 50, 0, 1, [0, 1]), None, [
            label("Caption", "$$Durability", at(0, 0, 180, 50, 0, 0.5, [0, 0.5]), 28, 3),
            label("Num", "", at(190, 0, 210, 50, 0, 0.5, [0, 0.5]), 28, 3)]),
        button("Group_Search", None, at(-20, -20, 260, 75, 1, 1, [1, 1]), BLUE, 26),
        label("Text_Location", "", at(-20, -20, 260, 75, 1, 1, [1, 1]), 26),
        label("Caption_Time", "$$Report age", at(-250, -100, 200, 50, 1, 1, [1, 1]), 26, 5),
        label("Time", "", at(-20, -100, 220, 50, 1, 1, [1, 1]), 26, 3)])
    # The side's totals, each column over the same figure of the troop rows below (Battle_Report_Military_Item).
    troops = section("1_TroopInfo", 160, [node("Text_Bg", {"fill": True}, None, [node("Contents", {"fill": True}, None, [
        label("Caption", "$$All troops", at(-360, -25, 300, 60), 28, 3),
        count("Group_1", "$$Troops", -80), count("Group_2", "$$Killed", 50), count("Group_3", "$$Dead", 180),
        count("Group_4", "$$Wounded", 310)])])], unidentified=False)
    survived = node("Group_5", at(440, 0, 130, 120, 0.5, 0.5), None, [label("Caption", "$$Survived", band(0, 50), 24),
                                                                     label("Num", "", band(55, 60), 30)])
    troops["children"][0]["children"].append(survived)
    military_list = {"name": "1_MilitaryInfo_List", "ui": True,
                     "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 500],
                              "position": [0, 0]},
                     "components": [{"type": "LayoutElement", "fields": {"preferredHeight": 500}}, img(ROW)],
                     "children": [node("Contents", {"fill": True}, [{"type": "VerticalLayoutGroup", "fields": {"spacing": 6}}])]}
    resource = section("2_Resource", 150, [
        node(g, at(x, 0, 240, 110), None, [label("Caption", c, band(0, 45), 26), label("Num", "", band(50, 55), 30)])
        for g, c, x in [("Group_1", "$$Food", -375), ("Group_2", "$$Wood", -125), ("Group_3", "$$Iron", 125),
                        ("Group_4", "$$Mana", 375)]])
    # The troops' two totals, each after its caption (a caption is its figure's child, hidden with it): all
    # the troops the report saw, and the selected lord's own.
    def total(name, caption, x, width):
        return node(name, at(x, 0, width, 60, 1, 0.5, [1, 0.5]), [text("", 30, 3)], [
            label("Caption", caption, at(-10, 0, 170, 60, 0, 0.5, [1, 0.5]), 26, 5, [0.8, 0.8, 0.8, 1])])
    military = list_section("2_Military_List", 520, "$$Troops", [total("Text1", "$$In all", -400, 170),
                                                               total("Text2", "$$This lord", -20, 190)])
    heroes = list_section("0_Hero_List", 300, "$$Heroes")
    # A known list without heroes says so rather than leaving its panel blank.
    heroes["children"].append(label("Text_Empty", "$$No heroes", {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                                  "pivot": [0.5, 1], "size": [0, -60],
                                                                  "position": [0, -60]}, 34, 4,
                                    [0.7, 0.7, 0.7, 1]))
    heroes["children"][-1]["active"] = False
    buffs = list_section("0_Buff_List", 300, "$$Buffs")
    content = node("Contents", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 3000],
                                "position": [0, 0]}, [{"type": "VerticalLayoutGroup", "fields": {"spacing": 12}}],
                   [tile, strip, player, troops, military_list, resource, military, heroes, buffs])
    view = node("Scroll View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-20, -360],
                                "position": [0, -170]},
                [img([0.1, 0.11, 0.15, 1]), {"type": "ScrollRect", "fields": {"horizontal": False, "vertical": True,
                                                                              "contentPath": "Viewport/Contents",
                                                                              "viewportPath": "Viewport"}}],
                [node("Viewport", {"fill": True}, [img(WHITE), {"type": "Mask", "fields": {"showMaskGraphic": False}}],
                      [content])])
    write("Mail/Battle_Report_CommonDetail", popup_root("Battle_Report_CommonDetail", [
        top_bar("$$Report"),
        node("Group_Contents", {"fill": True}, None, [
            view,
            node("Group_ShareBottom", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                       "size": [0, 170], "position": [0, 0]}, [img(PANEL)], [
                button("Btn_2", "$$Share to alliance", at(0, 0, 420, 110), GREEN)])]),
        button("Btn_Delete", "$$Delete", at(-30, -20, 200, 110, 1, 1, [1, 1]), RED)]))
    write("Mail/Player_Item", {"name": "Player_Item", "ui": True,
                               "rect": {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [180, 0],
                                        "position": [0, 0]},
                               "components": [{"type": "LayoutElement", "fields": {"preferredWidth": 180}}, img(ROW)],
                               "children": [
                                   node("Selected_Img", {"fill": True}, [img(GOLD, hit=False)]),
                                   portrait(at(0, 20, 140, 140)),
                                   label("Text", "", at(0, -80, 170, 40), 26)]})
    # A troop's row: its figures stand in the order of the totals above it (troops, killed, dead, wounded,
    # survived), so "Text5" (wounded) comes before "Text4" (survived).
    write("Mail/Battle_Report_Military_Item", row_root("Battle_Report_Military_Item", 90, PANEL, [
        node("Icon", at(20, 0, 80, 80, 0, 0.5, [0, 0.5]), [img(hit=False)], [node("Image", at(-15, 15, 30, 30, 1, 0), [img(hit=False)])]),
        label("Name", "", at(110, 0, 260, 60, 0, 0.5, [0, 0.5]), 26, 3)] + [
        node("Text%d" % n, at(390 + i * 130, 0, 120, 60, 0, 0.5, [0, 0.5]), None, [label("Num", "", {"fill": True}, 26)])
        for i, n in enumerate([1, 2, 3, 5, 4])]))
    write("Mail/Recon_Report_Troop_Item", row_root("Recon_Report_Troop_Item", 80, PANEL, [
        label("Name", "", at(30, 0, 500, 60, 0, 0.5, [0, 0.5]), 28, 3),
        label("Num", "", at(-30, 0, 300, 60, 1, 0.5, [1, 0.5]), 28, 5)]))
    # A buff line of a scouted or fighting player: the stat's name, its base value and its bonus.
    write("Mail/Recon_Report_Buff_Text_Item", row_root("Recon_Report_Buff_Text_Item", 70, PANEL, [
        label("Title", "", at(30, 0, 520, 60, 0, 0.5, [0, 0.5]), 28, 3),
        node("Group_Num1", at(-30, 0, 360, 60, 1, 0.5, [1, 0.5]), None, [
            label("num", "", at(-130, 0, 200, 60, 1, 0.5, [1, 0.5]), 28, 5),
            label("num_Plus", "", at(0, 0, 130, 60, 1, 0.5, [1, 0.5]), 28, 5, [0.3, 0.9, 0.4, 1])])]))
    # One line of the scout report's modifier list: the line is the cell's own text.
    write("Mail/Recon_Report_Buff_Line_Item", {
        "name": "Recon_Report_Buff_Line_Item", "ui": True,
        "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 50], "position": [0, 0]},
        "components": [{"type": "LayoutElement", "fields": {"preferredHeight": 50}}, text("", 24, 3)]})
    # The captured heroes' row is the hero screens' "UI_Prefabs/Hero/Hero_Item".


def main():
    mail_box()
    mail_item()
    system_message()
    captive()
    invitation()
    mail_ordering()
    gather()
    battle_report()
    hell_gate_report()
    hunt()
    dungeon()
    scouted()
    common_detail()


if __name__ == "__main__":
    main()
