#!/usr/bin/env python3
"""Writes the sample templates of the world-site popups (monster, hell gate, dungeon information and
expedition, normal and elite resource sites) under assets/content/UI_Prefabs. Node names are the ones the
popups look up; the layout is a plain sample one, drawn with the sprites of the existing sheets.

Usage: tools/make-world-feature-templates.py [content dir]   (default: assets/content)
"""
from panel_nodes import *  # noqa: F401,F403 (the shared node helpers)

WHITE = [1, 1, 1, 1]
DARK = [0.08, 0.07, 0.1, 1]
PANEL = [0.16, 0.14, 0.2, 1]
BAND = [0.22, 0.2, 0.28, 1]
BUTTON = [0.25, 0.45, 0.3, 1]
RED = [0.55, 0.2, 0.2, 1]
GOLD = [0.85, 0.7, 0.3, 1]


def scroll(name, r, vertical=True, spacing=8):
    group = "VerticalLayoutGroup" if vertical else "HorizontalLayoutGroup"
    content = rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)) if vertical else rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5))
    return node(name, r, [image(BAND, ray=True), {"type": "ScrollRect", "fields": {
        "horizontal": not vertical, "vertical": vertical, "contentPath": "Viewport/Content",
        "viewportPath": "Viewport"}}], [
        node("Viewport", FILL, [image([0, 0, 0, 0.01]), {"type": "Mask"}], [
            node("Content", content, [{"type": group, "fields": {"spacing": spacing, "childControlWidth": False,
                                                                  "childControlHeight": False}}])])])


def row(name, title, value_name, y, width=820, sprite=None):
    kids = [label("Title", title, rect((340, 50), (-width / 2 + 190, 0)), 26, GOLD, 3),
            label(value_name, "", rect((420, 50), (width / 2 - 230, 0)), 28, WHITE, 5)]
    if sprite:
        kids.insert(0, pic("Icon", sprite, rect((50, 50), (-width / 2 + 30, 0))))
    return node(name, rect((width, 60), (0, y)), [image(BAND)], kids)


def popup_canvas():
    # The canvas of a popup opened over the HUD, whose canvas sits at 10: its own order keeps it above.
    return {"type": "Canvas", "fields": {"sortingOrder": 100}}


def semi(name, children, size=(900, 1400), backdrop=(0, 0, 0, 0.6)):
    # The backdrop dims what lies beneath; a popup over a full screen of texts hides it instead.
    return {"name": name, "ui": True, "rect": FILL, "components": [popup_canvas()], "children": [
        node("Bg", FILL, [image(list(backdrop), ray=True), {"type": "Button"}]),
        node("Panel", rect(size), [image(PANEL, ray=True)])] + children + [
        button("btn_Close", "X", rect((80, 80), (size[0] / 2 - 50, size[1] / 2 - 50)), RED)]}


def title(text_value, y):
    return node("Title", rect((820, 90), (0, y)), [image(DARK)], [
        label("Text", text_value, rect((480, 60), (-160, 0)), 36, WHITE, 3),
        # Clear of the close button at the title's right end.
        label("Coordinate", "", rect((220, 60), (200, 0)), 28, GOLD, 5)])


def monster_info():
    return semi("Monster_Info", [
        title("", 640),
        node("MonsterModel", rect((420, 420), (-200, 330)), [image([0.12, 0.1, 0.16, 1])], [
            pic("Face", "UI_WorldMenu/Icon_128_Attack", rect((220, 220)))]),
        node("Bubble", rect((380, 160), (200, 420)), [image(BAND)], [label("Text", "", rect((350, 140)), 24)]),
        pic("First_Kill", None, rect((180, 50), (200, 300)), GOLD, children=[label("Text", "$$First kill", FILL, 24, DARK)]),
        node("Info", rect((820, 200), (0, 60)), None, [
            row("Alliance", "$$Alliance", "Num", 70), row("Power", "$$Battle power", "Num", 0),
            row("Exp", "$$Lord XP", "Num", -70)]),
        # The rewards' title stands clear below the last info row, the list under it.
        node("Reward", rect((820, 440), (0, -230)), None, [label("Title", "$$Rewards", rect((820, 50), (0, 165)), 28, GOLD),
                                                          scroll("Scroll View", rect((820, 340), (0, -50)))]),
        node("Stamina", rect((420, 70), (-200, -500)), [image(BAND)], [
            pic("Icon", "UI_Icon/Icon_128_LordHP", rect((50, 50), (-180, 0))),
            label("Num", "", rect((240, 50), (-20, 0)), 28),
            button("PlusBtn", "+", rect((60, 60), (170, 0)))]),
        node("AutoHunt", rect((300, 70), (250, -500)), None, [
            button("On", "$$Auto ON", FILL, GOLD, active=False), button("Off", "$$Auto OFF", FILL, BAND)]),
        label("Requirement", "", rect((820, 60), (0, -500)), 26, RED, active=False),
        node("Group_Btn", rect((820, 100), (0, -610)), None, [
            button("Btn_Attack", "$$Attack", rect((360, 90)), RED),
            button("Btn_Search", "$$Search", rect((360, 90)), BUTTON, active=False)]),
    ])


def monster_item():
    return node("MonsterItem", rect((780, 100), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                [{"type": "LayoutElement", "fields": {"preferredHeight": 100}}, image(BAND)], [
        pic("Face", "UI_WorldMenu/Icon_128_DungeonInfo", rect((80, 80), (-330, 0))),
        label("Level", "", rect((120, 50), (-210, 0)), 26, GOLD),
        label("Name", "", rect((340, 50), (30, 0)), 28, WHITE, 3),
        label("Count", "", rect((140, 50), (300, 0)), 28, WHITE, 5)])


def dungeon_info():
    return semi("Popup_DungeonInfo", [
        title("", 640),
        node("Boss", rect((820, 180), (0, 460)), [image(BAND)], [
            pic("Face", "UI_WorldMenu/Icon_128_ExploreDungeon", rect((140, 140), (-320, 0))),
            label("Level", "", rect((140, 50), (-170, 40)), 26, GOLD),
            label("Name", "", rect((340, 50), (20, 40)), 30, WHITE, 3),
            label("Count", "", rect((140, 50), (20, -40)), 26, WHITE, 3),
            node("Reward", rect((120, 120), (320, 0)), [image(DARK)], [pic("Icon", None, rect((100, 100)))])]),
        node("Tooltip", rect((400, 70), (200, 330)), [image(DARK)], [label("Text", "", FILL, 24)], active=False),
        node("Monsters", rect((820, 640), (0, 20)), [image(BAND), {"type": "VerticalLayoutGroup", "fields": {
            "spacing": 8, "childControlWidth": False, "childControlHeight": False}}], [
            node("Content", rect((800, 620)), [{"type": "VerticalLayoutGroup", "fields": {
                "spacing": 8, "childControlWidth": False, "childControlHeight": False}}])]),
        label("RequireHero", "", rect((820, 60), (0, -350)), 28, GOLD),
        node("Explorer", rect((820, 120), (0, -560)), [image(BAND)], [
            label("Title", "$$Explorers", rect((300, 50), (-220, 0)), 26, GOLD, 3),
            label("Num", "", rect((160, 50), (0, 0)), 30),
            button("Btn_Close", "$$Close", rect((220, 80), (280, 0)), RED)]),
    ])


def expedition_item():
    return node("ExpeditionReport_Item", rect((800, 110), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                [{"type": "LayoutElement", "fields": {"preferredHeight": 110}}, image(BAND)], [
        label("Text", "", rect((760, 50), (0, 22)), 26, WHITE, 3),
        pic("Hyphen", None, rect((760, 3), (0, -5)), GOLD),
        label("Item", "", rect((760, 40), (0, -30)), 24, GOLD, 3)])


def dungeon_expedition():
    return semi("Popup_DungeonExpedition", [
        node("Title", rect((820, 90), (0, 640)), [image(DARK)], [label("Text", "$$Expedition", rect((600, 60)), 36)]),
        node("Monsters", rect((820, 120), (0, 520)), [image(BAND)], [
            label("Remain", "", rect((200, 50), (-100, 25)), 30, GOLD, 5),
            label("Slash", "/", rect((40, 50), (0, 25)), 30),
            label("Total", "", rect((200, 50), (100, 25)), 30, WHITE, 3),
            slider("Slider", rect((760, 28), (0, -30)))]),
        node("Time", rect((820, 60), (0, 430)), [image(BAND)], [pic("Icon", "UI_Icon/Icon_March", rect((44, 44), (-380, 0))),
                                                            label("Text", "", rect((600, 50)), 30)]),
        node("Report", rect((820, 640), (0, 70)), None, [scroll("Scroll View", FILL)]),
        node("Items", rect((820, 200), (0, -360)), None, [scroll("Scroll View", FILL, vertical=False)]),
        node("Group_Btn", rect((820, 100), (0, -600)), None, [
            button("Btn_Stop", "$$Stop", rect((360, 90), (-200, 0)), RED),
            button("Btn_Close", "$$Close", rect((360, 90), (200, 0)), BAND)]),
    ])


def hell_gate():
    return semi("Popup_HellGate", [
        title("", 640),
        node("Torch", rect((400, 60), (-200, 550)), [image(BAND)], [
            pic("Icon", "UI_WorldMenu/Icon_128_HellgateInfo", rect((50, 50), (-170, 0))),
            label("Num", "", rect((260, 50), (20, 0)), 28)]),
        node("Location", rect((400, 60), (210, 550)), [image(BAND)], [label("Text", "", FILL, 28)]),
        pic("First_Kill", None, rect((180, 50), (300, 480)), GOLD, children=[label("Text", "$$First kill", FILL, 24, DARK)]),
        node("Enemy", rect((820, 520), (0, 190)), None, [
            node("Total", rect((820, 60), (0, 230)), [image(BAND)], [label("Title", "$$Enemies", rect((300, 50), (-240, 0)), 26, GOLD, 3),
                                                                     label("Num", "", rect((300, 50), (240, 0)), 28, WHITE, 5)]),
            scroll("Scroll View", rect((820, 440), (0, -40)))]),
        node("Notice", rect((820, 520), (0, 190)), [image(BAND)], [
            label("Attacker", "", rect((780, 120), (0, 80)), 28),
            label("Reset", "", rect((780, 80), (0, -60)), 30, GOLD)], active=False),
        node("Reward", rect((820, 520), (0, -320)), None, [label("Title", "$$Rewards", rect((820, 50), (0, 235)), 28, GOLD),
                                                          scroll("Scroll View", rect((820, 460), (0, -30)))]),
        node("Group_Btn", rect((820, 100), (0, -630)), None, [
            button("Btn_Close", "$$Close", rect((300, 90), (-220, 0)), BAND),
            button("Btn_Rally", "$$Rally", rect((360, 90), (180, 0)), RED, [
                pic("Torch", "UI_WorldMenu/Icon_128_HellgateInfo", rect((44, 44), (-130, 0))),
                label("Num", "", rect((100, 40), (130, 0)), 26, GOLD)])]),
    ])


def resources_info():
    return semi("Popup_ResourcesInfo", [
        title("", 640),
        # Each figure under its caption's row: whose land holds the site and its tax, the amount left, who
        # gathers there and how much he has gathered, and the player's own gathering speed.
        node("Owner", rect((820, 260), (0, 450)), [image(BAND)], [
            label("NameTitle", "$$Territory", rect((200, 50), (-300, 90)), 26, GOLD, 3),
            label("ShortName", "", rect((140, 50), (-110, 90)), 28, GOLD, 5),
            label("Name", "", rect((420, 50), (180, 90)), 28, WHITE, 3),
            label("RentTitle", "$$Tax", rect((200, 50), (-300, 20)), 26, GOLD, 3),
            label("Rent", "", rect((200, 50), (300, 20)), 28, WHITE, 5),
            pic("ResourceIcon", "UI_Icon/Icon_128_Food", rect((60, 60), (-370, -70))),
            label("AmountTitle", "$$Amount left", rect((260, 50), (-190, -70)), 26, GOLD, 3),
            label("Amount", "", rect((400, 50), (200, -70)), 30, WHITE, 5)]),
        node("Gatherer", rect((820, 260), (0, 170)), [image(BAND)], [
            label("NameTitle", "$$Gatherer", rect((200, 50), (-300, 90)), 26, GOLD, 3),
            label("ShortName", "", rect((140, 50), (-110, 90)), 28, GOLD, 5),
            label("Name", "", rect((420, 50), (180, 90)), 28, WHITE, 3),
            pic("ResourceIcon", "UI_Icon/Icon_128_Food", rect((60, 60), (-370, 10))),
            label("AmountTitle", "$$Gathered", rect((260, 50), (-190, 10)), 26, GOLD, 3),
            label("Amount", "", rect((400, 50), (200, 10)), 30, WHITE, 5),
            node("Speed", rect((820, 70), (0, -85)), None, [label("Title", "$$Speed", rect((200, 50), (-300, 0)), 26, GOLD, 3),
                                                           label("Text", "", rect((300, 50), (160, 0)), 28, WHITE, 5),
                                                           button("PlusBtn", "+", rect((60, 60), (360, 0)))])]),
        node("Troop", rect((820, 520), (0, -280)), None, [
            node("Bar", rect((820, 60), (0, 230)), [image(BAND)], [label("Title", "$$Troops", rect((300, 50), (-240, 0)), 26, GOLD, 3)]),
            label("Num", "", rect((300, 50), (260, 230)), 28, WHITE, 5),
            scroll("Scroll View", rect((820, 440), (0, -40)))]),
        node("Group_Btn", rect((820, 100), (0, -620)), None, [button("Btn_Close", "$$Close", rect((360, 90)), BAND)]),
    ])


def elite_item():
    return node("EliteResourcesInfo_Item", rect((800, 130), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                [{"type": "LayoutElement", "fields": {"preferredHeight": 130}}, image(BAND)], [
        pic("Photo", "UI_Icon/Portrait_01", rect((100, 100), (-330, 0))),
        label("ShortName", "", rect((140, 44), (-200, 30)), 26, GOLD),
        label("Name", "", rect((300, 44), (20, 30)), 28, WHITE, 3),
        label("Troop", "", rect((160, 40), (-180, -30)), 24),
        label("Weight", "", rect((160, 40), (0, -30)), 24),
        node("Gathered", rect((180, 40), (190, -30)), None, [label("Text", "", FILL, 24, GOLD)]),
        node("Speed", rect((180, 40), (300, 30)), None, [label("Text", "", FILL, 24)])])


def elite_info():
    return semi("Popup_EliteResourcesInfo", [
        title("", 640),
        node("Owner", rect((820, 200), (0, 480)), [image(BAND)], [
            label("NameTitle", "$$Territory", rect((200, 50), (-300, 60)), 26, GOLD, 3),
            node("Name", rect((560, 50), (90, 60)), [text("", 28, WHITE, 3), {"type": "Button"}]),
            label("RentTitle", "$$Tax", rect((200, 50), (-300, 0)), 26, GOLD, 3),
            label("Rent", "", rect((200, 50), (300, 0)), 28, WHITE, 5),
            pic("ResourceIcon", "UI_Icon/Icon_128_Iron", rect((60, 60), (-370, -60))),
            label("AmountTitle", "$$Amount left", rect((260, 50), (-190, -60)), 26, GOLD, 3),
            label("Amount", "", rect((400, 50), (200, -60)), 30, WHITE, 5)]),
        node("Gatherer", rect((820, 90), (0, 320)), [image(BAND)], [
            node("Speed", FILL, None, [label("Title", "$$Speed", rect((200, 50), (-300, 0)), 26, GOLD, 3),
                                       label("Text", "", rect((300, 50), (60, 0)), 28),
                                       button("PlusBtn", "+", rect((60, 60), (360, 0)))])]),
        node("Members", rect((820, 780), (0, -170)), None, [
            node("Bar", rect((820, 60), (0, 360)), [image(BAND)], [label("Title", "$$Gatherers", rect((300, 50), (-240, 0)), 26, GOLD, 3)]),
            label("Num", "", rect((200, 50), (300, 360)), 28, WHITE, 5),
            scroll("Scroll View", rect((820, 700), (0, -30)))]),
        node("Group_Btn", rect((820, 100), (0, -630)), None, [button("Btn_Close", "$$Close", rect((360, 90)), BAND)]),
    ])


def full(name, children, caption=""):
    """A full-screen popup under a top bar: the back button and the screen's title (a sample text key)."""
    return {"name": name, "ui": True, "rect": FILL, "components": [{"type": "Canvas"}],
            "children": [node("Bg", FILL, [image(DARK, ray=True)])] + children + [
                node("Group_Top", rect((0, 140), (0, 0), (0, 1), (1, 1), (0.5, 1)), [image(DARK)], [
                    label("Text", caption, rect((700, 80)), 48), button("Btn", "<", rect((110, 110), (-470, 0)), RED)])]}


def alert_title(index, caption):
    return node("Title_%d" % index, rect((1000, 60), (0, 85)), [image(BAND)], [
        label("Title", caption, rect((500, 50), (-240, 0)), 30, GOLD, 3),
        label("TroopScale", "", rect((300, 50), (330, 0)), 28, WHITE, 5)], active=index == 2)


def alert_row(name, height=240, roomy=False, rally=False):
    """An incoming march: its kind, its lord, where it comes from and goes, its time and the two buttons. A
    row of the list (`roomy`) gives its taps and texts more height; the detail's header (`rally`) keeps a
    second portrait frame and a count badge for a rally's members, hidden until a rally comes."""
    # A row's destination (width, x, its name's width, its place's x) leaves its Detail button room, where the
    # button would stand over the place.
    tall, tap, dest = (68, -34), (70, 26), (360, 160, 180, 90)
    if not roomy:
        tall, tap, dest = (50, -30), (60, 25), (380, 170, 200, 100)
    photo = [pic("Photo", "UI_Icon/Portrait_02", rect((110, 110), (-430, -10)))]
    if rally:
        badge = {"type": "Text", "fields": {"text": "", "fontSize": 24, "alignment": 4, "color": WHITE,
                                             "raycastTarget": False}}
        photo = [pic("Photo_Frame2", "UI_Icon/Portrait_02", rect((110, 110), (-410, -30)), active=False)] + photo + [
            node("Num_Count", rect((44, 44), (-385, -55)), [image([0.7, 0.15, 0.12, 1])], [node("Text", FILL, [badge])],
                 active=False)]
    return node(name, rect((1000, height), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                [{"type": "LayoutElement", "fields": {"preferredHeight": height}}, image(PANEL)], [
        alert_title(1, "$$War"), alert_title(2, "$$Attack"), alert_title(3, "$$Scout"), alert_title(4, "$$Support")] + photo + [
        node("Lord", rect((420, 50), (-150, 25)), None, [label("Name", "", FILL, 28, WHITE, 3)]),
        node("Origin", rect((300, tall[0]), (-210, tall[1])), [image(BAND, ray=True), {"type": "Button"}],
             [label("Text", "", FILL, 26)]),
        node("Destination", rect((dest[0], tall[0]), (dest[1], tall[1])), [image(BAND, ray=True), {"type": "Button"}], [
            label("Name", "", rect((dest[2], 50), (-90, 0)), 26, GOLD, 3),
            label("Text", "", rect((180, 50), (dest[3], 0)), 26)]),
        node("Time", rect((700, 44), (-80, -90)), None, [slider("Slider", rect((700, 20), (0, -14))),
                                                         label("Text", "???", rect((700, 30), (0, 10)), 24)]),
        button("Btn_Detail", "$$Detail", rect((140, tap[0]), (420, tap[1])), BUTTON),
        button("Btn_Ignore", "$$Ignore", rect((140, tap[0]), (420, -60)), RED)])


def watchtower_info():
    return full("WatchTower_Info", [scroll("Scroll View", rect((1040, 1700), (0, -60)), spacing=12)], "$$Watchtower")


def watchtower_detail():
    # The header is the list's row, with its room for taps, and keeps the rally's portrait and badge.
    header = alert_row("Header", roomy=True, rally=True)
    header["rect"] = rect((1000, 240), (0, 720))
    return full("Watchtower_Detail", [
        header,
        node("Rally", rect((1000, 150), (0, 510)), [image(BAND)], [scroll("Scroll View", FILL, vertical=False)], active=False),
        node("Troops", rect((1000, 700), (0, 60)), None, [
            label("Title", "$$Troops", rect((1000, 50), (0, 325)), 30, GOLD),
            scroll("Scroll View", rect((1000, 620), (0, -30))),
            node("Lock", rect((1000, 620), (0, -30)), [image([0, 0, 0, 0.7])], [label("Text", "", FILL, 30)], active=False)]),
        node("Heroes", rect((1000, 400), (0, -520)), [image(BAND)], [
            label("Title", "$$Heroes", rect((1000, 50), (0, 170)), 30, GOLD),
            # The heroes' lines, one under another.
            node("List", rect((960, 320), (0, -20)), [{"type": "VerticalLayoutGroup", "fields": {"spacing": 8,
                                                                                               "paddingLeft": 80}}]),
            node("Lock", rect((1000, 330), (0, -25)), [image([0, 0, 0, 0.7])], [label("Text", "", FILL, 30)], active=False)]),
    ], "$$Watchtower")


def stars(name, r):
    return node(name, r, None, [pic("img_%d" % i, "UI_Hero/Icon_Star", rect((28, 28), (-60 + 30 * (i - 1), 0)))
                                for i in range(1, 6)])


def jail_row():
    return node("Jail_Hero_ListItem", rect((1000, 200), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                [{"type": "LayoutElement", "fields": {"preferredHeight": 200}}, image(PANEL)], [
        pic("Hero_Thumbnail", "UI_Hero/Hero_Aldric", rect((150, 150), (-410, 0))),
        label("Hero_Name", "", rect((360, 50), (-120, 60)), 30, WHITE, 3),
        label("Text_Level", "", rect((140, 44), (110, 60)), 26, GOLD),
        node("Group_Contents", rect((200, 40), (-220, 10)), None, [stars("Group_Star", FILL)]),
        label("UserName", "", rect((300, 44), (-150, -40)), 26, WHITE, 3),
        label("UserLv", "", rect((140, 44), (60, -40)), 26, GOLD),
        # The countdown to the captive's release, captioned in its gauge.
        node("Time_Gauge", rect((520, 40), (-60, -80)), None, [
            slider("Slider", FILL), label("Caption", "$$Released in", rect((250, 40), (-130, 0)), 22, WHITE, 5),
            label("Text_Time", "", rect((250, 40), (135, 0)), 24, WHITE, 3)]),
        pic("Jewel_Text", None, rect((150, 44), (300, 60)), GOLD, active=False, children=[label("Text", "$$Gem", FILL, 22, DARK)]),
        button("Btn", "$$Detail", rect((180, 90), (390, -30)))])


def jail_list():
    return full("Jail_List", [
        node("Group_Caption", rect((1040, 120), (0, 760)), [image(BAND)], [
            label("Text1", "", rect((1000, 50), (0, 25)), 24, WHITE, 3), label("Text2", "", rect((1000, 50), (0, -25)), 24, WHITE, 3)]),
        # The captives' count, captioned at its left.
        node("Num", rect((150, 60), (445, 670)), [text("", 32, GOLD, 3)], [
            node("Caption", rect((150, 0), (-10, 0), (0, 0), (0, 1), (1, 0.5)), [text("$$Captives", 28, GOLD, 5)])]),
        node("Group_Buff", rect((1040, 150), (0, 560)), [image(BAND)], [
            pic("Image", "UI_Item/Item_Execution", rect((110, 110), (-450, 0))),
            label("Text1", "", rect((600, 50), (-50, 35)), 28, WHITE, 3),
            label("Text2", "", rect((600, 50), (-50, -25)), 22, WHITE, 3),
            node("timer", rect((250, 60), (380, 0)), None, [label("Time_Text", "", FILL, 28, GOLD)], active=False),
            label("Text", "$$No buff", rect((250, 60), (380, 0)), 26)]),
        scroll("Scroll View", rect((1040, 1250), (0, -200))),
        label("Caption", "$$No captives", rect((800, 80), (0, -100)), 32)])


def jail_detail():
    gems = [node("0%d" % k, rect((180, 180), (-400 + 200 * (k - 1), 0)), [image(PANEL)], [
        pic("Icon", None, rect((100, 100), (0, 20)), active=False),
        label("Text_Blank", "-", rect((160, 40), (0, 0)), 24),
        label("Text", "", rect((170, 40), (0, -50)), 22, WHITE, 4, active=False),
        label("Num", "", rect((170, 40), (0, -80)), 22, GOLD, 4, active=False)]) for k in range(1, 6)]
    execute_in = text("$$Execute in", 26, WHITE, 5)
    execute_in["fields"]["resizeTextMinSize"] = 18
    return full("Jail_Detail", [
        node("Img_Champion", rect((500, 600), (-260, 430)), [image(BAND), {"type": "UISkeletonScale", "fields": {
            "scale": 1.5, "pos": [0, -290, 0]}}],
             [pic("Figure", "UI_Hero/Hero_Brenna", rect((400, 500)))]),
        node("UserProfileImage", rect((90, 90), (450, 580)), [image([0.3, 0.3, 0.3, 1])], [
            node("Photo_mask", {"fill": True, "size": [-10, -10]}, None, [
                node("Face_Img", {"fill": True}, [image(WHITE, "UI_Frame/Profile_Male")])])]),
        label("Hero_Name", "", rect((460, 60), (260, 660)), 34, WHITE, 3),
        label("Hero_Lv", "", rect((200, 50), (180, 600)), 28, GOLD, 3),
        node("Hero_Contents", rect((300, 40), (260, 540)), None, [stars("Group_Star", FILL)]),
        label("UserName", "", rect((460, 50), (260, 470)), 28, WHITE, 3),
        label("GuildName", "", rect((460, 50), (260, 420)), 26, GOLD, 3),
        label("UserLv", "", rect((200, 50), (180, 370)), 26, WHITE, 3),
        # The execution buff an execution of this hero would give: its caption, then the time.
        label("Time_Caption", "$$Execution buff time", rect((270, 50), (165, 300)), 24, WHITE, 3),
        label("Time_Text", "", rect((180, 50), (400, 300)), 28, RED, 3),
        node("Group_GemSlot", rect((1040, 260), (0, 20)), [image(BAND, ray=True), {"type": "Button"}], [
            node("Group_Gem", rect((1000, 190), (0, 20)), None, gems),
            node("Caption", rect((1000, 50), (0, -105)), None, [label("Text", "", FILL, 24)])]),
        # The time until the hero may be executed: what it counts to on the left, the countdown on the right.
        node("Button_box", rect((400, 60), (230, -430)), None, [node("timer", FILL, None, [
            node("Text_Caption", rect((0, 0), (0, 0), (0, 0), (0.5, 1)), [execute_in]),
            label("Label_Timer", "", rect((0, 0), (0, 0), (0.5, 0), (1, 1)), 26, RED, 3)])]),
        node("Group_Buff", rect((1040, 150), (0, -210)), [image(BAND)], [
            pic("Image", "UI_Item/Item_Execution", rect((110, 110), (-450, 0))),
            node("Text1", rect((600, 50), (-50, 35)), [text("", 28, WHITE, 3)], [
                node("timer", rect((250, 50), (560, 0)), None, [label("Time_Text", "", FILL, 26, GOLD)], active=False)]),
            label("Text2", "", rect((600, 50), (-50, -25)), 22, WHITE, 3),
            label("Text", "$$No buff", rect((250, 60), (380, -25)), 24)]),
        node("Time_Gauge", rect((900, 50), (0, -340)), None, [
            slider("Slider", FILL), label("Caption", "$$Released in", rect((440, 50), (-225, 0)), 24, WHITE, 5),
            label("Text_Time", "", rect((440, 50), (230, 0)), 26, WHITE, 3)]),
        node("Group_Btn", rect((1000, 110), (0, -560)), None, [
            button("01_btn", "$$Release", rect((400, 100), (-230, 0))),
            button("02_btn", "$$Execute", rect((400, 100), (230, 0)), RED)])])


def release_dialog():
    # The captive's row as the jail lists it; the panel is wide enough for its portrait at the row's edge.
    row = jail_row()
    row["rect"] = rect((820, 200), (0, 180))
    return semi("Popup_ReleaseTextField", [
        node("01_Title", rect((820, 90), (0, 460)), [image(DARK)], [label("Text", "", FILL, 34)]),
        label("Text_Description", "", rect((800, 100), (0, 340)), 26),
        row,
        node("InputField", rect((800, 90), (0, -40)), [image(BAND, ray=True), {"type": "InputField", "fields": {
            "textComponentPath": "Text", "characterLimit": 100}}], [label("Text", "", FILL, 26, WHITE, 3)]),
        node("TextDropdown", rect((800, 80), (0, -170)), [image(PANEL, ray=True), {"type": "Button"}],
             [label("Label", "", FILL, 26, GOLD, 3)]),
        node("Group_Btn", rect((820, 100), (0, -420)), None, [
            button("01_Cancel", "$$Cancel", rect((360, 90), (-200, 0)), BAND),
            button("02_Release", "", rect((360, 90), (200, 0)), RED)])], size=(1000, 1100))


def bail_row():
    return node("Jail_MyHero_Item", rect((820, 220), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                [{"type": "LayoutElement", "fields": {"preferredHeight": 220}}, image(PANEL)], [
        pic("Case_Bg1", None, FILL, [0.18, 0.24, 0.2, 1]), pic("Case_Bg2", None, FILL, [0.24, 0.18, 0.2, 1], active=False),
        pic("Hero_Thumbnail", "UI_Hero/Hero_Corvin", rect((140, 140), (-320, 20))),
        label("Hero_Name", "", rect((260, 44), (-110, 70)), 28, WHITE, 3),
        label("Text_Level", "", rect((120, 40), (80, 70)), 24, GOLD),
        node("Group_Box", rect((200, 36), (-140, 25)), None, [pic("img_%d" % i, "UI_Hero/Icon_Star", rect((28, 28), (-60 + 30 * (i - 1), 0))) for i in range(1, 6)]),
        label("UserName", "", rect((240, 40), (-120, -20)), 24, WHITE, 3),
        label("UserLv", "", rect((100, 40), (60, -20)), 24, GOLD),
        label("GuildName", "", rect((120, 40), (170, -20)), 24, GOLD),
        # The captive's place behind a location mark.
        node("Group_Location", rect((200, 70), (300, 70)), [image(BAND, ray=True), {"type": "Button"}], [
            node("Icon", rect((44, 44), (6, 0), (0, 0.5), None, (0, 0.5)),
                 [{"type": "Image", "fields": {"sprite": "UI_Pictures/Icon_Location", "raycastTarget": False}}]),
            label("Text_Location", "", rect((-54, 0), (25, 0), (0, 0), (1, 1)), 24)]),
        node("Cash", rect((200, 50), (300, 10)), None, [pic("Icon", "UI_Icon/Icon_128_Gold", rect((40, 40), (-80, 0))), label("Text", "", rect((140, 44), (20, 0)), 26, GOLD)]),
        slider("Slider", rect((520, 24), (-120, -70))),
        # The countdown to the hero's release, captioned on its left.
        label("Caption_Time", "$$Released in", rect((250, 36), (-250, -70)), 20, WHITE, 5),
        label("Text_Time", "", rect((250, 36), (15, -70)), 22, WHITE, 3),
        button("Btn", "$$Bail", rect((180, 70), (300, -60))),
        # Whose hero it is, on the foot of the thumbnail, clear of the countdown's gauge below.
        pic("Group_Tag1", None, rect((120, 36), (-330, -38)), GOLD, children=[label("Text", "$$Mine", FILL, 20, DARK)]),
        pic("Group_Tag2", None, rect((120, 36), (-330, -38)), RED, active=False, children=[label("Text", "$$Held", FILL, 20)])])


def bail_popup(name):
    return semi(name, [
        node("Title", rect((820, 90), (0, 640)), [image(DARK)], [label("Text", "$$Captured heroes", FILL, 34)]),
        scroll("Scroll View", rect((840, 1100), (0, 30))),
        node("Group_Btn", rect((820, 100), (0, -610)), None, [button("01_Close", "$$Close", rect((360, 90)), BAND)])])


def gem_extraction():
    return semi("Popup_ItemSingleSlide", [
        node("01_Title", rect((820, 90), (0, 400)), [image(DARK)], [label("Text", "", FILL, 34)]),
        label("CaptionText", "", rect((800, 80), (0, 300)), 26),
        scroll("Scroll View", rect((800, 220), (0, 120)), vertical=False),
        label("DescriptionText", "", rect((800, 80), (0, -60)), 28, GOLD),
        node("Group_Btn", rect((820, 100), (0, -330)), None, [
            button("01_Cancel", "$$Cancel", rect((360, 90), (-200, 0)), BAND),
            button("02_Confirm", "$$Extract", rect((360, 90), (200, 0)), RED)])], size=(900, 900))


def gem_result():
    return {"name": "Popup_Gem_Extract", "ui": True, "rect": FILL, "components": [popup_canvas()], "children": [
        node("Bg", FILL, [image([0, 0, 0, 0.7], ray=True)]),
        node("Group", rect((700, 700)), [image(PANEL)], [
            pic("Icon", None, rect((200, 200), (0, 150))),
            label("Success", "$$Extracted", rect((600, 60), (0, 20)), 34, GOLD),
            label("Fail", "$$The gem was damaged", rect((600, 60), (0, 20)), 34, RED, active=False),
            label("GemAbilityTypeText", "", rect((400, 50), (-100, -70)), 28, WHITE, 3),
            label("GemAbilityValueText", "", rect((200, 50), (200, -70)), 28, GOLD, 5),
            button("btn", "$$OK", rect((300, 90), (0, -250)))])]}


def templates():
    return {
        "Monster/Monster_Info": monster_info(),
        "Monster/MonsterItem": monster_item(),
        "Dungeon/Popup_DungeonInfo": dungeon_info(),
        "Dungeon/Popup_DungeonExpedition": dungeon_expedition(),
        "Dungeon/ExpeditionReport_Item": expedition_item(),
        "World/Popup_HellGate": hell_gate(),
        "World/Popup_ResourcesInfo": resources_info(),
        "World/Popup_EliteResourcesInfo": elite_info(),
        "World/EliteResourcesInfo_Item": elite_item(),
        "Building/WatchTower_Info": watchtower_info(),
        "Building/WatchTower_Info_Item": alert_row("WatchTower_Info_Item", roomy=True),
        "Building/Watchtower_Detail": watchtower_detail(),
        "Jail/Jail_List": jail_list(),
        "Jail/Jail_Hero_ListItem": jail_row(),
        "Jail/Jail_Detail": jail_detail(),
        "Jail/Popup_ReleaseTextField": release_dialog(),
        "Jail/Jail_MyHero_Item": bail_row(),
        "Jail/Popup_RequestBail": bail_popup("Popup_RequestBail"),
        "Jail/Popup_JailHeroList": bail_popup("Popup_JailHeroList"),
        "Common/Popup_ItemSingleSlide": gem_extraction(),
        "Hero/Popup_Gem_Extract": gem_result(),
    }


def main():
    write_templates(templates())


if __name__ == "__main__":
    main()
