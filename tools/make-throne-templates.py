#!/usr/bin/env python3
"""Writes the sample templates of the throne's screens (the king's manager with its title cards and gift
rows, the gift popup, the title appointment and applications screens, the title card popup, the national
flag picker, the past kings, the throne's description) and the overlay of the throne's indicators under
assets/content/UI_Prefabs. Node names are the ones the screens look up; the layout is a plain sample one,
drawn with the sprites of the existing sheets.

Usage: tools/make-throne-templates.py [content dir]   (default: assets/content)
"""
import importlib.util
import json
import pathlib
import sys

_spec = importlib.util.spec_from_file_location(
    "world_templates", pathlib.Path(__file__).with_name("make-world-feature-templates.py"))
W = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(W)
rect, node, image, label, button, pic, scroll, semi, full = W.rect, W.node, W.image, W.label, W.button, W.pic, \
    W.scroll, W.semi, W.full
WHITE, DARK, PANEL, BAND, BUTTON, RED, GOLD, FILL = W.WHITE, W.DARK, W.PANEL, W.BAND, W.BUTTON, W.RED, W.GOLD, W.FILL
# The title card's modifiers stand on a parchment panel in dark ink: the values come painted in the buff's dark
# brown or the debuff's red, which a dark panel would swallow.
PARCHMENT, INK, BROWN = [0.93, 0.88, 0.74, 1], [0.16, 0.12, 0.08, 1], [0.45, 0.3, 0.06, 1]
# The villains' heading in a red that reads on the dark screen.
LIGHT_RED = [0.95, 0.42, 0.36, 1]
CONTENT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/content")


def row_root(name, height, children, width=1000, color=PANEL):
    return node(name, rect((width, height), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                [{"type": "LayoutElement", "fields": {"preferredHeight": height}}, image(color, ray=True),
                 {"type": "Button"}], children)


def portrait(r):
    return node("UserProfileImage", r, [image([0.3, 0.3, 0.3, 1])], [
        node("Photo_mask", FILL, None, [pic("Face_Img", "UI_Frame/Profile_Male", FILL)])])


def input_field(name, r):
    return node(name, r, [image(DARK, ray=True), {"type": "InputField", "fields": {
        "characterLimit": 16, "textComponentPath": "Text", "placeholderPath": "Placeholder"}}], [
        label("Text", "", FILL, 34, WHITE, 3), label("Placeholder", "", FILL, 34, [0.6, 0.6, 0.6, 1], 3)])


def toggle(name, r, caption, on):
    return node(name, r, [image(BAND, ray=True), {"type": "Toggle", "fields": {"graphicPath": "On", "isOn": on}}], [
        pic("On", None, FILL, GOLD), label("Text", caption, FILL, 30)])


def item_cell(name, r):
    cell = json.loads((CONTENT / "UI_Prefabs/Common/Slot_Item_160.prefab").read_text(encoding="utf-8"))
    cell["name"] = name
    cell["rect"] = r
    cell.pop("components", None)
    # A gift's item is named under its cell and carries no item tooltip of its own.
    for child in cell.get("children", []):
        if child.get("name") == "Btn":
            child["components"] = [c for c in child.get("components", []) if c.get("type") != "TooltipPresenter"]
    return cell


def ruler(name, caption, crown, r):
    """One side of the king/queen switch: its crown and word on a dark face; the side chosen lights gold
    under them ("Check", shown by the screen) with a check mark in its corner."""
    return node(name, r, [image(DARK, ray=True), {"type": "Button"}], [
        pic("Check", None, FILL, GOLD, children=[pic("Mark", "UI_Pictures/Mark_Check", rect((40, 40), (115, 35)))]),
        pic("Crown", crown, rect((80, 80), (-85, 0))),
        label("Text", caption, rect((170, 60), (40, 0)), 30)])


def card(name, r):
    """The title card: icon, name, holder, three modifiers and the cool time."""
    texts = [node("Text_%02d" % i, rect((420, 44), (0, 60 - 50 * (i - 1))), None, [
        label("Text", "", rect((260, 44), (-80, 0)), 26, INK, 3), label("Num", "", rect((150, 44), (135, 0)), 26, INK, 5)])
        for i in (1, 2, 3)]
    texts.append(node("Text_04", rect((420, 44), (0, -100)), None, [
        label("Text", "$$Next appointment", rect((260, 44), (-80, 0)), 24, BROWN, 3),
        label("Num", "", rect((150, 44), (135, 0)), 26, INK, 5)]))
    return node(name, r, [image(BAND)], [
        node("Position_Item", rect((360, 360), (-250, 0)), None, [
            pic("Icon", "UI_Icon/Title_King", rect((200, 200), (0, 40))),
            portrait(rect((200, 200), (0, 40))),
            node("Group", rect((340, 60), (0, -100)), None, [
                node("Name_Gradient", FILL, None, [label("name", "", FILL, 30, GOLD)])]),
            node("Group_Name", rect((340, 60), (0, -155)), None, [
                label("Guild_Text", "", rect((110, 50), (-115, 0)), 26, GOLD, 5),
                label("Name_Text", "", rect((220, 50), (55, 0)), 26, WHITE, 3)])]),
        node("Group_Text", rect((440, 360), (210, 0)), [image(PARCHMENT)], texts)])


def title_slot():
    # The holder's portrait first: the title's icon and its applicants' count badge are drawn over it (the
    # badge on its corner, its figure whole), where the portrait hid the count and left a red corner.
    return node("Velkaran_Setting_Position_Item", rect((300, 300)), [image(PANEL, ray=True), {"type": "Button"}], [
        portrait(rect((200, 200), (0, 40))),
        node("Group", rect((200, 200), (0, 40)), None, [
            pic("Icon", "UI_Icon/Title_Builder", FILL),
            node("Num_Count", rect((60, 60), (85, 85)), [image(RED)], [label("Text", "0", FILL, 26)], active=False)]),
        node("Name_Gradient", rect((280, 50), (0, -85)), None, [label("name", "", FILL, 28, GOLD)]),
        label("Unnamed_Text", "", rect((280, 44), (0, -128)), 24)])


def manager():
    setting = node("Content_01", rect((1040, 1500), (0, -200)), None, [
        node("Group_List_1", rect((1000, 120), (0, 520)), [image(BAND)], [
            label("Title", "$$World name", rect((300, 60), (-330, 0)), 30, GOLD, 3),
            input_field("InputField", rect((560, 90), (160, 0)))]),
        node("Group_List_2", rect((1000, 160), (0, 360)), [image(BAND)], [
            label("Title", "$$Ruler", rect((300, 60), (-330, 0)), 30, GOLD, 3),
            ruler("Btn_King", "$$King", "UI_Icon/Icon_256_King", rect((280, 120), (60, 0))),
            ruler("Btn_Queen", "$$Queen", "UI_Icon/Icon_256_Queen", rect((280, 120), (340, 0)))]),
        node("Group_List_3", rect((1000, 200), (0, 170)), [image(BAND)], [
            label("Title", "$$National flag", rect((300, 60), (-330, 0)), 30, GOLD, 3),
            pic("Flag", "UI_Icon/Flag_KR", rect((160, 160), (40, 0))),
            button("Btn_Flag", "$$Change", rect((220, 100), (330, 0)))]),
        node("Group_List_4", rect((1000, 120), (0, 10)), [image(BAND)], [
            label("Title", "$$Tax", rect((300, 60), (-330, 0)), 30, GOLD, 3),
            label("Tax", "", rect((200, 60), (40, 0)), 30),
            button("Btn_Tax", "$$Change", rect((220, 100), (330, 0)))]),
        button("Btn_Apply", "$$Apply", rect((420, 130), (0, -560)), GOLD)])
    title = node("Content_02", rect((1040, 1500), (0, -200)), None, [
        node("Bar", rect((1000, 80), (0, 690)), [image(DARK)], [label("ServerName", "", FILL, 36, GOLD)]),
        node("King", rect((1000, 380), (0, 450)), [image(BAND)], [
            node("CrownFrame", rect((280, 280), (0, 30)), [image(WHITE, "UI_Icon/Frame_King", ray=True), {"type": "Button"}]),
            pic("Crown", "UI_Icon/Icon_256_King", rect((200, 200), (0, 30))),
            node("NameFrame", rect((420, 60), (0, -150)), [image(DARK)], [label("Text", "", FILL, 30)])]),
        label("Officers_Title", "$$Officers", rect((1000, 50), (0, 220)), 30, GOLD),
        node("Officers", rect((1000, 320), (0, 40)), [{"type": "HorizontalLayoutGroup", "fields": {
            "spacing": 20, "childControlWidth": False, "childControlHeight": False}}]),
        label("Villains_Title", "$$Villains", rect((1000, 50), (0, -160)), 30, LIGHT_RED),
        node("Villains", rect((1000, 320), (0, -340)), [{"type": "HorizontalLayoutGroup", "fields": {
            "spacing": 20, "childControlWidth": False, "childControlHeight": False}}])],
        active=False)
    gift = node("Content_03", rect((1040, 1500), (0, -200)), None, [scroll("Scroll", rect((1020, 1480)), spacing=12)],
                active=False)
    tabs = node("Tab", rect((1040, 100), (0, 720)), None, [
        node("Group_Btn", FILL, [{"type": "ToggleGroup"}], [
            toggle("Btn_1", rect((330, 90), (-350, 0)), "$$Setting", True),
            toggle("Btn_2", rect((330, 90), (0, 0)), "$$Title", False),
            toggle("Btn_3", rect((330, 90), (350, 0)), "$$Gift", False)])])
    return full("Velkaran_Setting", [tabs, setting, title, gift], "$$Throne management")


def gift_row():
    return row_root("Velkaran_Setting_ContentGroup", 330, [
        node("Bar", rect((1000, 70), (0, 125)), [image(BAND)], [
            label("Title", "", rect((480, 60), (-240, 0)), 32, GOLD, 3),
            # What the count counts: the gifts of this package the king may still give, of all he may.
            label("Count_Caption", "$$Left to give", rect((260, 60), (140, 0)), 26, WHITE, 5),
            label("Count", "", rect((200, 60), (380, 0)), 30, WHITE, 5)]),
        node("Contents", rect((760, 230), (-110, -35)), [{"type": "HorizontalLayoutGroup", "fields": {
            "spacing": 10, "childControlWidth": False, "childControlHeight": False}}]),
        button("Btn_Send", "$$Send", rect((200, 110), (380, -35)), GOLD)])


def gift_item():
    return node("Velkaran_Setting_Gift_Item", rect((170, 230)), None, [
        item_cell("Icon_Link", rect((160, 160), (0, 30))),
        label("Item_Name", "", rect((170, 50), (0, -85)), 22)])


def player_row():
    return row_root("HeroPackageList_Item", 180, [
        node("Bg", FILL, None, [
            portrait(rect((140, 140), (-410, 0))),
            node("Group_Text", rect((560, 160), (-40, 0)), None, [
                label("Name", "", rect((360, 50), (-90, 40)), 30, WHITE, 3),
                pic("Title", "UI_Icon/Title_Builder", rect((60, 60), (230, 40)), active=False),
                label("Power", "", rect((360, 44), (-90, -10)), 26, GOLD, 3),
                # The gift he received, behind the gift's picture.
                pic("Gift_Icon", "UI_Content/Gift", rect((36, 36), (-252, -55))),
                label("Gift", "", rect((316, 44), (-68, -55)), 24, [0.6, 0.9, 0.6, 1], 3)]),
            node("Group_Btn", rect((200, 110), (380, 0)), None, [button("Btn", "$$Give", FILL, GOLD)])]),
        pic("Select_Img", None, rect((990, 176)), [1, 0.85, 0.3, 0.25], active=False)])


def give_reward():
    tree = full("HeroPackage", [
        node("Search", rect((1000, 110), (0, 720)), [image(BAND)], [
            input_field("InputField", rect((700, 90), (-130, 0))), button("Btn", "$$Search", rect((240, 90), (360, 0)))]),
        node("List", rect((1040, 1450), (0, -100)), None, [scroll("Scroll", FILL, spacing=10)])])
    top = tree["children"][-1]
    # The count of the package's gifts left, under the word that says so.
    top["children"].append(node("Title", rect((300, 110), (380, 0)), None, [
        label("Caption", "$$Left to give", rect((300, 40), (0, 32)), 22),
        label("Num", "", rect((300, 60), (0, -18)), 34, GOLD)]))
    return tree


def appointment():
    return full("Position_Setting", [
        card("Group_Content", rect((1000, 420), (0, 560))),
        node("List", rect((1040, 1050), (0, -130)), None, [
            node("Bar", rect((1000, 110), (0, 460)), [image(BAND)], [
                input_field("InputField_ID", rect((700, 90), (-130, 0))), button("Button", "$$Search", rect((240, 90), (360, 0)))]),
            scroll("Scroll", rect((1020, 900), (0, -70)), spacing=10)]),
        node("Group_Bottom", rect((1040, 180), (0, -850)), [image(DARK)], [
            node("Frame", FILL, None, [node("Group_Btn", FILL, None, [
                button("Btn1", "$$Holder", rect((300, 120), (-350, 0)), BAND),
                button("Btn2", "$$Appoint", rect((300, 120), (0, 0)), GOLD),
                button("Btn2_1", "$$Dismiss", rect((300, 120), (0, 0)), RED),
                button("Btn3", "", rect((300, 120), (350, 0)))])])])], "$$Throne title")


def card_popup():
    return semi("Popup_Position", [
        node("Group", rect((1000, 620), (0, 0)), None, [
            node("Pupup_Bg", FILL, [image(PANEL)], [
                node("List", FILL, None, [card("Group_Content", rect((960, 420), (0, 40)))]),
                node("03_Btn", rect((960, 140), (0, -230)), None, [node("Group_Btn", FILL, None, [
                    button("01_Cancel", "", rect((240, 100), (-280, 0))), button("02_Confirm", "", rect((240, 100))),
                    button("03_Amount", "", rect((240, 100), (280, 0)))])])])])], size=(1000, 640),
                backdrop=(0.03, 0.04, 0.06, 1))


def applied_row():
    return node("ApplyInfo_List_Item", rect((1000, 170), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                [{"type": "LayoutElement", "fields": {"preferredHeight": 170}}, image(PANEL)], [
        node("Bg", FILL, None, [
            node("Player_Icon", rect((140, 140), (-410, 0)), None, [portrait(FILL)]),
            node("Group_Text", rect((460, 150), (-90, 0)), None, [
                node("Name_Position", rect((460, 60), (0, 30)), None, [label("Text_Name", "", FILL, 30, WHITE, 3)]),
                # The applicant's power behind the troops' icon.
                node("Battle_Point", rect((460, 50), (0, -30)), None, [
                    node("Icon", rect((40, 40), (0, 0), (0, 0.5), None, (0, 0.5)),
                         [{"type": "Image", "fields": {"sprite": "UI_Icon/Ability_Military", "raycastTarget": False}}]),
                    label("Text", "", rect((-48, 0), (24.0, 0), (0, 0), (1, 1)), 26, GOLD, 3)])]),
            node("Group_Btn", rect((340, 120), (310, 0)), None, [
                button("Btn1", "$$Refuse", rect((160, 100), (-85, 0)), RED),
                button("Btn2", "$$Accept", rect((160, 100), (85, 0)), GOLD)])])])


def queue_slot():
    # No backing of its own: an empty place in the queue draws nothing, a filled one its player's portrait,
    # name and minus button.
    return node("ApplyInfo_Slot_Item", rect((230, 240)), None, [
        node("User", rect((160, 160), (0, 25)), None, [portrait(FILL)]),
        label("UserName", "", rect((220, 44), (0, -90)), 24),
        button("Minus_Frame", "-", rect((60, 60), (85, 95)), RED)])


def applications():
    return full("Apply_Info", [
        card("Group_Content", rect((1000, 420), (0, 560))),
        node("List", rect((1040, 1200), (0, -220)), None, [
            node("Group_Slot", rect((1000, 250), (0, 460)), [{"type": "HorizontalLayoutGroup", "fields": {
                "spacing": 16, "childControlWidth": False, "childControlHeight": False}}]),
            scroll("ReuseScroll", rect((1020, 880), (0, -120)), spacing=10)]),
        node("Group_Bottom", rect((1040, 140), (0, -880)), [image(DARK)])], "$$신청정보")


def flag_picker():
    return full("NationalFlagSetting", [
        node("List", rect((1040, 1500), (0, -40)), None, [scroll("Scroll", FILL, spacing=10)]),
        node("Group_Bottom", rect((1040, 160), (0, -870)), [image(DARK)], [button("Btn", "$$Save", rect((400, 120)), GOLD)])])


def flag_row():
    return row_root("NationalFlagSetting_Item", 150, [
        node("Icon_Node", rect((120, 120), (-400, 0)), None, [pic("Icon", "UI_Icon/Flag_KR", FILL)]),
        label("Nation_Name", "", rect((600, 60), (0, 0)), 32, WHITE, 3),
        # The chosen flag carries the check mark at the row's end.
        pic("Selected", "UI_Pictures/Mark_Check", rect((60, 60), (420, 0)), WHITE, active=False)])


def past_kings():
    tree = full("Popup_Generation", [
        node("List", rect((1040, 1450), (0, -60)), None, [scroll("Scroll", FILL, spacing=10)]),
        button("Btn_Cancel", "$$Close", rect((360, 110), (-200, -860)), BAND),
        button("Btn_Close", "$$OK", rect((360, 110), (200, -860)), GOLD)])
    return tree


def king_row():
    return node("Generation_Item", rect((1000, 170), (0, 0), (0.5, 1), (0.5, 1), (0.5, 1)),
                [{"type": "LayoutElement", "fields": {"preferredHeight": 170}}, image(PANEL)], [
        portrait(rect((140, 140), (-410, 0))),
        label("Title", "", rect((400, 50), (-90, 45)), 30, GOLD, 3),
        node("Group_Text1", rect((500, 50), (-40, -10)), None, [
            label("Alliance", "", rect((140, 50), (-180, 0)), 26, GOLD, 3), label("King", "", rect((340, 50), (70, 0)), 28, WHITE, 3)]),
        node("Group_Text2", rect((300, 100), (330, 0)), None, [
            label("Day", "", rect((300, 44), (0, 22)), 26, WHITE, 5), label("Time", "", rect((300, 44), (0, -22)), 24, GOLD, 5)])])


def tip():
    return full("Popup_descripton", [
        node("Panel", rect((1000, 900), (0, 100)), [image(PANEL)], [label("Text_Description", "", rect((920, 820)), 32, WHITE, 0)]),
        button("Btn_Cancel", "$$Close", rect((360, 110), (-200, -500)), BAND),
        button("Btn_Close", "$$OK", rect((360, 110), (200, -500)), GOLD)])


def indicators():
    # Under the map's name tags (their canvas sorts at -7): a crown floating over its castle never hides the
    # name of a site beside it.
    return {"name": "World_Indicators", "ui": True, "rect": FILL,
            "components": [{"type": "Canvas", "fields": {"sortingOrder": -8}}], "children": [
        node("AppointIndicator", rect((110, 110)), None, [
            pic("Effect_AppointmentOfficer", None, rect((140, 140)), [0.9, 0.8, 0.3, 0.5], active=False),
            pic("Effect_AppointmentVillain", None, rect((140, 140)), [0.8, 0.2, 0.2, 0.5], active=False),
            pic("Icon", "UI_Icon/Title_King", rect((100, 100)))], active=False)]}


def templates():
    return {
        "World/Velkaran_Setting": manager(),
        "World/Velkaran_Setting_Position_Item": title_slot(),
        "World/Velkaran_Setting_ContentGroup": gift_row(),
        "World/Velkaran_Setting_Gift_Item": gift_item(),
        "World/HeroPackage": give_reward(),
        "World/HeroPackageList_Item": player_row(),
        "World/Position_Setting": appointment(),
        "World/Popup_Position": card_popup(),
        "World/Apply_Info": applications(),
        "World/ApplyInfo_List_Item": applied_row(),
        "World/ApplyInfo_Slot_Item": queue_slot(),
        "World/NationalFlagSetting": flag_picker(),
        "World/NationalFlagSetting_Item": flag_row(),
        "World/Popup_Generation": past_kings(),
        "World/Generation_Item": king_row(),
        "World/Popup_descripton": tip(),
        "HUD/Mark/World_Indicators": indicators(),
    }


def main():
    root = CONTENT / "UI_Prefabs"
    for path, tree in templates().items():
        tree = dict(tree)
        tree["name"] = path.split("/")[-1]
        out = root / (path + ".prefab")
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(json.dumps(tree, indent=1) + "\n")


if __name__ == "__main__":
    main()
