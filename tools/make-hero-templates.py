#!/usr/bin/env python3
"""Writes the sample templates of the hero screens (the hall of heroes, hero detail, council, pickers and
gem screens) under assets/content/UI_Prefabs. Node names are the ones the screens look up; the layout is
a plain sample one, drawn with the sprites of assets/sprites/UI_Hero.json.

Usage: tools/make-hero-templates.py [content dir]   (default: assets/content)
"""
from panel_nodes import *  # noqa: F401,F403 (the shared node helpers)

WHITE = [1, 1, 1, 1]
DARK = [0.08, 0.07, 0.1, 1]
PANEL = [0.16, 0.14, 0.2, 1]
BUTTON = [0.25, 0.45, 0.3, 1]
GOLD = [0.75, 0.6, 0.2, 1]


CAPTION_GREY = [0.8, 0.78, 0.72, 1]


def caption(words, width, size, gap=10):
    """What a figure counts, ending just left of the figure."""
    return node("Caption", rect((width, 0), (-gap, 0), (0, 0), (0, 1), (1, 0.5)), [text(words, size, CAPTION_GREY, 5)])


def side_icon(sprite, size=36, gap=6):
    """The icon of what a figure counts, ending just left of the figure."""
    return node("Icon", rect((size, size), (-gap, 0), (0, 0.5), None, (1, 0.5)),
                [{"type": "Image", "fields": {"sprite": sprite, "raycastTarget": False}}])


def figure(name, value, r, size, mark):
    """A figure read from its left edge, with its caption or icon before it."""
    return node(name, r, [text(value, size, WHITE, 3)], [mark])


def stars(r):
    return node("Group_Star", r, None, [pic("img_%d" % i, "UI_Hero/Icon_Star", rect((28, 28), (-60 + 30 * (i - 1), 0)))
                                        for i in range(1, 6)])


def scroll(name, r, vertical=True, spacing=8):
    group = "VerticalLayoutGroup" if vertical else "HorizontalLayoutGroup"
    content_rect = rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)) if vertical else rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5))
    return node(name, r, [image(PANEL, ray=True), {"type": "ScrollRect", "fields": {
        "horizontal": not vertical, "vertical": vertical, "contentPath": "Viewport/Content",
        "viewportPath": "Viewport"}}], [
        node("Viewport", FILL, [image([0, 0, 0, 0.01]), {"type": "Mask"}], [
            node("Content", content_rect, [{"type": group, "fields": {"spacing": spacing,
                                                                       "childControlWidth": False,
                                                                       "childControlHeight": False}}])])])


def thumbnail(name="Hero_Thumbnail", r=None):
    # The frames are drawn first: the sample art's frames are filled shapes behind the face. The face takes
    # the frame's upper part; its level ("Text_Lv") reads on the frame below it, not over the face.
    return node(name, r or rect((140, 140)), None, [
        pic("Frame_Normal", "UI_Hero/Frame_Normal", FILL),
        pic("Frame_Rare", "UI_Hero/Frame_Rare", FILL, active=False),
        node("Hero_Face", rect((104, 104), (0, 12)), None, [pic("Bg", "UI_Hero/HeroFace_bg01", FILL),
                                                           pic("Face_Img", "UI_Hero/Hero_Aldric", rect((92, 92)))]),
        pic("Img_Prisoner", "UI_Hero/Icon_Prisoner", rect((50, 50), (40, 40)), active=False),
        pic("Img_Reinforce", "UI_Hero/Icon_RankUp", rect((50, 50), (40, 40)), active=False),
        pic("Img_Lock", "UI_Hero/Icon_Lock", rect((60, 60)), active=False),
        node("Building_Level", rect((120, 36), (0, -40)), [image(DARK)], [label("Lv", "", FILL, 22)], active=False),
        node("Text_Lv", rect((96, 26), (0, -54)), [image([0, 0, 0, 0.55])], [label("Text", "", FILL, 22)], active=False),
        node("Time", rect((140, 30), (0, 0)), [image([0, 0, 0, 0.6])], [label("Text", "", FILL, 22)], active=False),
        pic("Img_Plus", "UI_Hero/Icon_Plus", rect((60, 60)), active=False),
        pic("Img_March", "UI_Hero/Icon_March", rect((44, 44), (-45, 45)), active=False),
        pic("Img_Death", "UI_Hero/Icon_Death", rect((44, 44), (-45, 45)), active=False),
        pic("Icon_Ministry", "UI_Hero/Icon_Council", rect((40, 40), (45, -45)), active=False),
        pic("Img_Return", "UI_Hero/Icon_Return", rect((44, 44), (-45, 45)), active=False),
        stars(rect((150, 30), (0, -80))),
    ])


def skill_cell(name, r):
    return node(name, r, [image(PANEL, ray=True), {"type": "Button"}], [
        pic("Img", "UI_Hero/Skill_ShieldWall", rect((90, 90))),
        node("Text_Lv", rect((110, 28), (0, -58)), None, [label("Text", "Lv.1", rect((60, 28), (-20, 0)), 20),
                                                          label("Num", "", rect((50, 28), (30, 0)), 20, GOLD)]),
        node("Text_Name", rect((120, 28), (0, 58)), None, [label("Text", "", FILL, 20)]),
        pic("Lock", "UI_Hero/Icon_Lock", rect((50, 50)), active=False),
    ])


def top_bar(caption=""):
    return node("Group_Top", rect((0, 140), (0, 0), (0, 1), (1, 1), (0.5, 1)), [image(DARK)], [
        label("Text", caption, rect((700, 80)), 48), button("Btn", "<", rect((110, 110), (-470, 0)), [0.5, 0.2, 0.2, 1])])


def full(name, children, caption=""):
    return {"name": name, "ui": True, "rect": FILL, "components": [{"type": "Canvas"}],
            "children": [node("Bg", FILL, [image(DARK, ray=True)])] + children + [top_bar(caption)]}


def semi(name, children, size=(900, 1300)):
    # Opened over the HUD, whose canvas sits at 10: the popup's own order keeps it above.
    return {"name": name, "ui": True, "rect": FILL, "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}], "children": [
        node("Bg", FILL, [image([0, 0, 0, 0.6], ray=True), {"type": "Button"}]),
        node("Panel", rect(size), [image(PANEL, ray=True)])] + children + [
        button("btn_Close", "X", rect((80, 80), (size[0] / 2 - 50, size[1] / 2 - 50)), [0.5, 0.2, 0.2, 1])]}


def gem_slot(name, r):
    return node(name, r, [image(PANEL, ray=True), {"type": "Button"}], [
        pic("Image_Gem", "UI_Hero/Gem_Hunting", rect((80, 80)), active=False),
        pic("Lock", "UI_Hero/Icon_Lock", rect((50, 50)), active=False),
        pic("Add", "UI_Hero/Icon_Plus", rect((50, 50)), active=False),
        pic("Damage", "UI_Hero/Icon_Death", rect((34, 34), (30, 30)), active=False),
        pic("Effect", None, rect((100, 100)), [1, 1, 0.6, 0.3], active=False),
    ])


def templates():
    t = {}
    t["Hero/Hero_Thumbnail"] = dict(thumbnail(), rect=rect((140, 140)))
    # ---- hall list ----
    t["Hero/Hero_ListItem"] = node("Hero_ListItem", rect((1000, 190)), [image(PANEL, ray=True), {"type": "LayoutElement", "fields": {"preferredHeight": 190}}], [
        # A rare family's mark: a slim gold band along the row's left edge (the round rare frame pulled
        # into a strip read as a stray half oval).
        node("Bg", FILL, None, [pic("Group_RareDeco", None, rect((10, 170), (-493, 0)), [0.85, 0.66, 0.2, 1], active=False)]),
        button("Btn", None, FILL, [0, 0, 0, 0.01]),
        thumbnail("Hero_Thumbnail", rect((150, 150), (-400, 0))),
        label("Text_Name", "", rect((400, 44), (-80, 55)), 32),
        pic("StrikeThrough", None, rect((300, 4), (-80, 55)), [0.9, 0.2, 0.2, 1], active=False),
        stars(rect((150, 30), (220, 55))),
        node("Group_Exp", rect((500, 60), (-30, -20)), None, [label("Text_Lv", "", rect((120, 36), (-190, 0)), 26),
                                                              slider("Slider", rect((260, 20), (40, 0))),
                                                              label("Text_Exp", "", rect((200, 30), (40, -30)), 20)], active=False),
        node("Group_Lock", rect((560, 70), (-30, -30)), None, [pic("Icon", "UI_Hero/Icon_Lock", rect((50, 50), (-250, 0))),
                                                               label("Text", "", rect((480, 60), (30, 0)), 22)], active=False),
        node("Group_Summon", rect((500, 60), (-30, -30)), None, [label("Text", "", FILL, 26, GOLD)], active=False),
        # The wait's condition over its time, at the row's right end clear of the name and the stars.
        node("Group_Time", rect((220, 80), (380, -40)), None, [label("Text_Condition", "", rect((220, 40), (0, 21)), 24),
                                                               label("Text_Time", "", rect((220, 40), (0, -21)), 24)], active=False),
        # The shards and the power behind their icons.
        figure("Text_Shard", "0", rect((120, 40), (420, 40)), 26, side_icon("UI_Hero/iCON_128_SoulShard")),
        node("Group_Power", rect((140, 40), (430, -40)), None, [
            figure("Text", "0", FILL, 24, side_icon("UI_Icon/Ability_Military"))]),
    ])
    t["Hero/Hero_List"] = full("Hero_List", [
        scroll("Scroll View", rect((1040, 1500), (0, 30))),
        figure("Text_HeroCount", "0/0", rect((300, 50), (-230, -740)), 30, caption("$$Heroes", 130, 30)),
        button("btn_Gem", "Gem", rect((180, 70), (400, -740))),
        node("Group_Bottom", rect((1040, 160), (0, -880)), [image(PANEL)], [
            label("Text_Title", "", rect((600, 40), (-180, 40)), 28),
            label("Text_Time", "", rect((300, 40), (-180, -10)), 26),
            slider("Slider", rect((600, 20), (-180, -50))),
            button("Btn_Shorten", "0", rect((220, 90), (380, 0)), GOLD)], active=False),
    ])
    # ---- detail ----
    t["Hero/Hero_Item"] = node("Hero_Item", rect((150, 170)), [image(PANEL, ray=True), {"type": "LayoutElement", "fields": {"preferredWidth": 150}}], [
        thumbnail("Hero_Thumbnail", rect((140, 140), (0, 10))),
        button("Btn", None, FILL, [0, 0, 0, 0.01]),
        pic("Img_Selected", None, rect((150, 8), (0, -80)), GOLD, active=False)])
    t["Hero/Hero_Info"] = full("Hero_Info", [
        scroll("Scroll View", rect((1040, 190), (0, 730)), vertical=False),
        # The hero's figure stands on the holder's floor, clear of the skill row below, and fills its width
        # (placed by the holder's UISkeletonScale from its middle).
        node("Img_Champion", rect((500, 550), (-250, 325)), [image([0.2, 0.18, 0.25, 1]), {
            "type": "UISkeletonScale", "fields": {"scale": 1.5, "pos": [0, -265, 0]}}]),
        label("Text_HeroName", "", rect((500, 60), (250, 560)), 40),
        stars(rect((160, 30), (250, 500))),
        button("Btn_Write", "", rect((60, 60), (480, 560)), active=False),
        node("List_Contract", rect((120, 40), (460, 620)), None, [figure("Text", "", FILL, 24, caption("$$Heroes", 110, 24))]),
        node("Group_Troop", rect((400, 40), (250, 440)), None, [label("Text", "", FILL, 28)]),
        node("Group_Power", rect((400, 40), (250, 390)), None, [label("Num", "0", FILL, 28)]),
        node("Exp_Gauge", rect((500, 100), (250, 300)), None, [
            label("Text_Lv", "", rect((120, 40), (-180, 20)), 28), slider("Slider", rect((300, 20), (20, 20))),
            label("Text_Exp", "", rect((260, 30), (20, -20)), 22),
            button("Btn_ExpUp", "+", rect((70, 70), (220, 20)), active=False)]),
        node("Skill_List", rect((1000, 170), (0, -40)), None, [skill_cell("Skill_Item%d" % i, rect((150, 150), (-400 + 200 * (i - 1), 0)))
                                                               for i in range(1, 6)]),
        node("Group_GemSlot", rect((1000, 200), (0, -260)), None, [
            node("0%d" % i, rect((180, 200), (-400 + 200 * (i - 1), 0)), None, [
                gem_slot("Slot", rect((100, 100), (0, 40))),
                label("Text_Blank", "$$No gem", rect((170, 30), (0, -40)), 20),
                node("Text", rect((170, 30), (0, -40)), [text("", 20)], [label("Num", "", rect((170, 30), (0, -30)), 20, GOLD)], active=False)])
            for i in range(1, 6)]),
        node("Group_Lock", rect((900, 80), (0, -520)), [image(PANEL)], [label("Text", "", FILL, 28)], active=False),
        button("Btn_Summon", "", rect((400, 100), (0, -620)), active=False),
        node("Summoning", rect((1000, 220), (0, -640)), [image(PANEL)], [
            label("Text_Name", "", rect((600, 40), (0, 70)), 28),
            node("timer", rect((300, 40), (0, 20)), None, [label("Text", "", FILL, 28)]),
            node("TextBox", rect((900, 90), (0, -60)), None, [button("Btn1", "Gold", rect((220, 80), (-260, 0)), GOLD),
                                                             button("Btn2", "Go", rect((220, 80), (0, 0))),
                                                             button("Btn3", "Cancel", rect((220, 80), (260, 0)), [0.5, 0.2, 0.2, 1])])], active=False),
    ])
    # ---- summon, rank-up and revive ----
    t["Hero/Popup_Hero_Skill"] = semi("Popup_Hero_Skill", [
        node("01_Title", rect((800, 70), (0, 580)), None, [label("Text", "", FILL, 36)]),
        thumbnail("Hero_Thumbnail", rect((160, 160), (-300, 420))),
        label("Text_HeroName", "", rect((500, 50), (100, 440)), 34),
        node("Description", rect((800, 240), (0, 200)), None, [
            node("Row%d" % i, rect((800, 70), (0, 80 - 80 * (i - 1))), None, [label("Text", "", rect((500, 60), (-150, 0)), 26),
                                                                            label("Value", "", rect((200, 60), (280, 0)), 26, GOLD)])
            for i in range(1, 4)]),
        scroll("Scroll View", rect((800, 380), (0, -150))),
        button("Btn_Left", None, rect((360, 140), (-200, -520)), GOLD, [label("Text", "", rect((200, 50), (20, 25)), 30),
                                                                        label("Text_Time", "", rect((300, 40), (0, -35)), 24),
                                                                        pic("Icon", "UI_Icon/Icon_128_Gold", rect((50, 50), (-120, 25)))]),
        button("Btn_Right", None, rect((360, 140), (200, -520)), BUTTON, [label("Text", "", rect((300, 50), (0, 25)), 30),
                                                                         label("Text_Time", "", rect((300, 40), (0, -35)), 24)]),
    ])
    # The cost rows of the gem restore popup are the academy's requirement rows (made with the city's templates).
    # ---- skill tooltip, locked skill, effect ----
    # Shown over the popups that name skills, at the item tooltip's order.
    t["Hero/Tooltip_01_Skill"] = {"name": "Tooltip_01_Skill", "ui": True, "rect": FILL, "components": [{"type": "Canvas", "fields": {"sortingOrder": 5000}}], "active": False, "children": [
        # The tails belong to the panel: placing the panel over a skill brings them along.
        node("Tooltip", rect((600, 260)), [image(PANEL)], [label("Text_Title", "", rect((560, 50), (0, 90)), 30),
                                                          label("Text_Contents", "", rect((560, 160), (0, -30)), 24),
                                                          pic("Tail_01", None, rect((30, 30), (0, -140)), PANEL),
                                                          pic("Tail_02", None, rect((30, 30), (0, 140)), PANEL, active=False)])]}
    t["Hero/Popup_HeroSkill_Unlock"] = dict(semi("Popup_HeroSkill_Unlock", [
        node("Group", rect((800, 100), (0, 330)), None, [node("Popup_Bg", FILL, None, [node("01_Title", FILL, None, [node("Normal", FILL, None, [label("Text", "", FILL, 34)])])])]),
        node("02_Description", rect((800, 200), (0, 120)), None, [skill_cell("Hero_Skill", rect((150, 150), (-300, 0))),
                                                                  label("Text_SkillDescription", "", rect((520, 180), (90, 0)), 24)]),
        node("02_Contents", rect((800, 80), (0, -100)), None, [label("Text_Unlock", "", FILL, 28, GOLD)]),
        node("03_Btn", rect((800, 100), (0, -260)), None, [node("Group_Btn", FILL, None, [button("01_btn", "OK", rect((260, 90)))])]),
    ], (900, 800)), active=False)
    t["Hero/Hero_UpGradeAni"] = {"name": "Hero_UpGradeAni", "ui": True, "rect": FILL, "components": [{"type": "Canvas"}], "children": [
        node("Bg", FILL, [image([0, 0, 0, 0.8])]),
        node("Group", FILL, None, [node("Hero_Img", rect((300, 300), (0, 300)), None, [
            node("Hero_Face", FILL, None, [pic("Bg", "UI_Hero/HeroFace_bg01", FILL), pic("Bg_Rare", "UI_Hero/HeroFace_bg02", FILL, active=False),
                                           pic("Face_Img", "UI_Hero/Hero_Aldric", rect((260, 260)))]),
            pic("Frame_Normal", "UI_Hero/Frame_Normal", FILL), pic("Frame_Rare", "UI_Hero/Frame_Rare", FILL, active=False)])]),
        label("Text", "", rect((800, 70), (0, 80)), 44),
        node("Stars", rect((400, 60), (0, 0)), None, [pic("img_%d" % i, "UI_Hero/Icon_Star", rect((56, 56), (-140 + 70 * (i - 1), 0)), active=False,
                                                           children=[pic("effect", None, rect((70, 70)), [1, 1, 0.6, 0.4])]) for i in range(1, 6)]),
        node("Skill_Box", rect((800, 260), (0, -250)), [image(PANEL)], [pic("Icon_Skill", "UI_Hero/Skill_ShieldWall", rect((120, 120), (-300, 0))),
                                                                     label("Text_Title", "", rect((500, 50), (80, 70)), 30),
                                                                     label("Text_Contents", "", rect((500, 150), (80, -30)), 24)]),
        button("blankButton", None, FILL, [0, 0, 0, 0.01]),
    ]}
    # ---- council ----
    seat_children = [
        node("Hero_Item_Add", FILL, None, [pic("Lock", "UI_Hero/Icon_Lock", rect((70, 70), (0, 30)), active=False),
                                           pic("Plus", "UI_Hero/Icon_Plus", rect((70, 70), (0, 30)), active=False),
                                           label("notice", "", rect((300, 60), (0, -60)), 22)]),
        node("HeroItemParent", FILL, None, [thumbnail("Hero_Thumbnail", rect((140, 140), (0, 40))),
                                            label("Hero_name", "", rect((300, 40), (0, -50)), 24),
                                            node("Skill_List", rect((300, 80), (0, -110)), None,
                                                 [skill_cell("Skill%d" % i, rect((70, 70), (-80 + 80 * (i - 1), 0))) for i in range(1, 4)])],
             active=False)]
    t["Hero/Hero_Nomination_Item"] = node("Hero_Nomination_Item", rect((320, 360)), [image(PANEL)],
                                          [button("Btn", None, FILL, [0, 0, 0, 0.01])] + seat_children)
    # The six seats in two rows of three (3 x 320 + 2 x 20 = 1000 of the 1040, 2 x 360 + 20 = 740 of the 800).
    t["Hero/Hero_Nominate"] = full("Hero_Nominate", [node("Layout", rect((1040, 800), (0, 200)), [{"type": "GridLayoutGroup", "fields": {"constraintCount": 3, "cellWidth": 320, "cellHeight": 360, "spacingX": 20, "spacingY": 20, "paddingLeft": 20, "paddingTop": 30}}])], "$$Council")
    t["Hero/Hero_Nomination_Item_Popup"] = node("Hero_Nomination_Item_Popup", rect((800, 170)), [image(DARK), {"type": "LayoutElement", "fields": {"preferredHeight": 170}}], [
        button("btn", None, FILL, [0, 0, 0, 0.01]), thumbnail("Hero_Thumbnail", rect((140, 140), (-310, 0))),
        label("Hero_name", "", rect((300, 40), (-60, 50)), 28),
        node("Skill_List", rect((300, 80), (-60, -30)), None, [skill_cell("Skill%d" % i, rect((70, 70), (-80 + 80 * (i - 1), 0))) for i in range(1, 4)]),
        pic("Select", None, rect((800, 8), (0, -80)), GOLD, active=False)])
    t["Hero/Popup_Hero_List"] = semi("Popup_Hero_List", [
        node("02_Contents", rect((820, 900), (0, 60)), None, [scroll("Scroll View", FILL), label("Text", "$$No hero to nominate", rect((700, 60)), 28, active=False)]),
        node("Group_Btn", rect((820, 110), (0, -560)), None, [button("01_Cancel", "Cancel", rect((300, 90), (-180, 0)), [0.5, 0.2, 0.2, 1]),
                                                              button("02_Confirm", "OK", rect((300, 90), (180, 0)))])])
    # ---- gems ----
    t["Hero/GemRequirement"] = node("GemRequirement", rect((150, 170)), [image(DARK, ray=True), {"type": "Button"}, {"type": "LayoutElement", "fields": {"preferredWidth": 150}}], [
        pic("Icon", "UI_Hero/Gem_Hunting", rect((100, 100), (0, 20))), label("Text_Num", "0", rect((140, 30), (0, -60)), 22),
        pic("Selected", None, rect((150, 8), (0, -82)), GOLD, active=False)])
    t["Hero/Popup_Hero_InGem"] = dict(semi("Popup_Hero_InGem", [
        node("02_Tab", rect((800, 90), (0, 330)), None, [node("Tab_%02d" % i, rect((170, 80), (-270 + 180 * (i - 1), 0)), [image(BUTTON, ray=True), {"type": "Toggle", "fields": {"graphicPath": "On"}}],
                                                              [pic("On", None, FILL, GOLD), label("Text", ["Hunt", "Council", "Tactic", "Battle"][i - 1], FILL, 24)]) for i in range(1, 5)]),
        scroll("Scroll View", rect((800, 200), (0, 150)), vertical=False),
        label("gemAbilityTypeText", "", rect((400, 40), (-150, -20)), 26),
        label("gemAbilityValueText", "", rect((200, 40), (220, -20)), 26, GOLD),
        button("01_Cancel", "Cancel", rect((300, 90), (-180, -300)), [0.5, 0.2, 0.2, 1]),
        button("02_Confirm", "OK", rect((300, 90), (180, -300)))], (900, 800)), active=False)
    gem_slot_b = lambda name, pos, active=True: node(name, rect((160, 160), pos), [image(DARK)], [pic("Icon", "UI_Hero/Gem_Hunting", rect((120, 120))), label("Text_Num", "", rect((60, 30), (50, -60)), 22)], active=active)
    t["Hero/Popup_Gem_Strengthen"] = semi("Popup_Gem_Strengthen", [
        node("01_Title", rect((800, 70), (0, 330)), None, [label("Text", "", FILL, 36)]),
        gem_slot_b("Slot_Gem_A", (-220, 150)), pic("Arrow", "UI_Pictures/Arrow_Fold", rect((60, 60), (0, 150))), gem_slot_b("Slot_Gem_B", (220, 150)),
        gem_slot_b("Slot_Gem_Restore", (0, 150), False), pic("effect_Strengthen", None, rect((300, 300), (0, 150)), [1, 1, 0.6, 0.3], active=False),
        label("GemAbilityTypeText", "", rect((400, 40), (-120, -20)), 26), label("GemAbilityValueText", "", rect((200, 40), (220, -20)), 26, GOLD),
        node("04_2_Slider", rect((700, 80), (0, -120)), None, [slider("Slider", rect((500, 30))), label("Text", "", rect((100, 40), (300, 0)), 24)]),
        button("01_btn", "Cancel", rect((300, 90), (-180, -300)), [0.5, 0.2, 0.2, 1]), button("02_btn", "", rect((300, 90), (180, -300)))], (900, 800))
    t["Hero/Popup_Gem_Restore"] = semi("Popup_Gem_Restore", [
        node("01_Title", rect((800, 70), (0, 430)), None, [label("Text", "", FILL, 36)]),
        gem_slot_b("Slot_Gem_Restore", (0, 270)), pic("effect_Restore", None, rect((300, 300), (0, 270)), [0.6, 1, 0.6, 0.3], active=False),
        label("GemAbilityTypeText", "", rect((400, 40), (-120, 150)), 26), label("GemAbilityValueText", "", rect((200, 40), (220, 150)), 26, GOLD),
        node("04_Contents", rect((800, 300), (0, -40)), None, [scroll("Scroll View", FILL)]),
        button("01_btn", "Cancel", rect((300, 90), (-180, -400)), [0.5, 0.2, 0.2, 1]), button("02_btn", "OK", rect((300, 90), (180, -400)))], (900, 1000))
    t["Hero/JewelBox"] = full("JewelBox", [node("Jewel_List", rect((1040, 1600), (0, -40)), None, [scroll("Scroll View", FILL)])], "$$Gems")
    t["Common/Tooltip_Menu_2set"] = {"name": "Tooltip_Menu_2set", "ui": True, "rect": FILL, "components": [{"type": "Canvas", "fields": {"sortingOrder": 5000}}], "children": [
        button("entire_blank_btn", None, FILL, [0, 0, 0, 0.01]),
        node("Menu", rect((420, 110)), [image(PANEL)], [button("01_btn", "", rect((190, 90), (-100, 0))), button("02_btn", "", rect((190, 90), (100, 0)))])]}
    # ---- pickers ----
    t["Troop/Troop_HeroSelect"] = node("Troop_HeroSelect", rect((800, 180)), [image(DARK), {"type": "LayoutElement", "fields": {"preferredHeight": 180}}], [
        button("btn", None, FILL, [0, 0, 0, 0.01]), thumbnail("Hero", rect((140, 140), (-310, 0))),
        node("Group_Skill", rect((500, 100), (80, 0)), None, [skill_cell("Skill%d" % i, rect((90, 90), (-200 + 100 * (i - 1), 0))) for i in range(1, 6)]),
        pic("Select", None, rect((800, 8), (0, -86)), GOLD, active=False)])
    t["Troop/Popup_TroopHero"] = semi("Popup_TroopHero", [
        node("02_Contents", rect((820, 900), (0, 60)), None, [node("Scroll_View", FILL, [image(PANEL, ray=True), {"type": "ScrollRect", "fields": {"horizontal": False, "vertical": True, "contentPath": "Viewport/Content", "viewportPath": "Viewport"}}],
                                                                   [node("Viewport", FILL, [image([0, 0, 0, 0.01]), {"type": "Mask"}], [node("Content", rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)), [{"type": "VerticalLayoutGroup", "fields": {"spacing": 8, "childControlWidth": False, "childControlHeight": False}}])])]),
                                                              label("InfoText", "", rect((700, 60)), 28, active=False)]),
        node("03_Btn", rect((820, 110), (0, -560)), None, [button("01_Cancel", "Cancel", rect((300, 90), (-180, 0)), [0.5, 0.2, 0.2, 1]),
                                                           button("02_Confirm", "OK", rect((300, 90), (180, 0)))])])
    t["Dungeon/Dungeon_HeroList"] = full("Dungeon_HeroList", [
        node("List_All", rect((1040, 1500), (0, 60)), None, [node("Bar", rect((1040, 70), (0, 715)), [image(PANEL)], [label("Text", "", FILL, 28)]),
                                                             scroll("Scroll View", rect((1040, 1400), (0, -40)))]),
        node("Group_Bottom", rect((1040, 160), (0, -860)), [image(PANEL)], [node("timer", rect((400, 60), (-250, 0)), None, [label("Time_Text", "", FILL, 30)]),
                                                                          node("Group_Dungeon", rect((300, 110), (300, 0)), None, [button("btn", "Go", FILL)])])])
    return t


def main():
    t = templates()
    # The dungeon picker's mark lives in the shared hero row.
    t["Hero/Hero_ListItem"]["children"].append(pic("DungeonSelected", None, rect((1000, 8), (0, -90)), GOLD, active=False))
    write_templates(t)


if __name__ == "__main__":
    main()
