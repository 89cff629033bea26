#!/usr/bin/env python3
"""Writes the sample templates of the world map's overview screens (the minimap's screen, the server list
and its row, the coordinate share popup) under assets/content/UI_Prefabs. Node names are the ones the
screens look up; the layout is a plain sample one, drawn with the sprites of the existing sheets.

Usage: tools/make-world-map-templates.py [content dir]   (default: assets/content)
"""
import importlib.util
import json
import pathlib
import sys

_spec = importlib.util.spec_from_file_location(
    "world_templates", pathlib.Path(__file__).with_name("make-world-feature-templates.py"))
W = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(W)
rect, node, image, text, label, button, pic = W.rect, W.node, W.image, W.text, W.label, W.button, W.pic
WHITE, DARK, PANEL, BAND, BUTTON, RED, GOLD, FILL = W.WHITE, W.DARK, W.PANEL, W.BAND, W.BUTTON, W.RED, W.GOLD, W.FILL


def toggle(name, r, on=True):
    return node(name, r, [image(BAND, ray=True), {"type": "Toggle", "fields": {"graphicPath": "Check", "isOn": on}}],
                [pic("Check", None, rect((40, 40)), GOLD)])


def top_bar(title_text):
    return node("Group_Top", rect((0, 140), (0, 0), (0, 1), (1, 1), (0.5, 1)), [image(DARK)], [
        label("Text", title_text, rect((700, 100)), 48, GOLD),
        button("Btn", "<", rect((110, 110), (70, 0), (0, 0.5)), RED)])


def share_popup():
    # The popup's own parts ("Bg", "btn_Close") and, under "Group", the tile and the share button.
    # Opened over the HUD, whose canvas sits at 10: the popup's own order keeps it above.
    return {"name": "Popup_Share", "ui": True, "rect": FILL, "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}], "children": [
        node("Bg", FILL, [image([0, 0, 0, 0.6], ray=True), {"type": "Button"}]),
        node("Group", FILL, None, [
            node("Panel", rect((760, 460)), [image(PANEL, ray=True)], [
                label("Title", "$$Share with the alliance", rect((640, 70), (0, 160)), 36, GOLD)]),
            node("Group_Text", rect((640, 120), (0, 20)), [image(BAND)], [
                node("Group_Text_01", rect((300, 80), (-160, 0)), None, [
                    label("Text_01", "X", rect((80, 60), (-90, 0)), 30, GOLD),
                    label("Text_02", "", rect((160, 60), (40, 0)), 34)]),
                node("Group_Text_02", rect((300, 80), (160, 0)), None, [
                    label("Text_01", "Y", rect((80, 60), (-90, 0)), 30, GOLD),
                    label("Text_02", "", rect((160, 60), (40, 0)), 34)])]),
            button("Btn_Share", "$$Share", rect((300, 90), (0, -150)))]),
        button("btn_Close", "X", rect((80, 80), (330, 180)), RED)]}


def server_list():
    return {"name": "Server_List", "ui": True, "rect": FILL, "components": [{"type": "Canvas"}], "children": [
        node("Bg", FILL, [image(PANEL, ray=True)]),
        node("Scroll View", rect((1040, 1600), (0, -60)), [image(BAND, ray=True), {
            "type": "ScrollRect", "fields": {"horizontal": False, "vertical": True,
                                             "contentPath": "Viewport/Content", "viewportPath": "Viewport"}}], [
            node("Viewport", FILL, [image([0, 0, 0, 0.01]), {"type": "Mask"}], [
                node("Content", rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)), [
                    {"type": "VerticalLayoutGroup", "fields": {"spacing": 10, "childControlWidth": False,
                                                               "childControlHeight": False}}])])]),
        top_bar("$$Servers")]}


def server_item():
    return {"name": "ServerList_Item", "ui": True, "rect": rect((1000, 170), (0, 0), (0.5, 1), None, (0.5, 1)),
            "components": [{"type": "LayoutElement", "fields": {"preferredHeight": 170}}], "children": [
        node("Bg", FILL, [image(DARK)], [
            label("Text_ServerNum", "", rect((160, 60), (-400, 0)), 36, GOLD),
            node("Layout", rect((560, 150), (-20, 0)), None, [
                node("Alliance_Flag_Link", rect((110, 110), (-220, 0)), [
                    {"type": "UIPrefabInstantiator", "fields": {"PrefabPath": "UI_Prefabs/Common/Alliance_Flag_Item"}}]),
                node("ContentsGroup", rect((420, 150), (70, 0)), None, [
                    label("Text_Comment", "", rect((420, 60), (0, 35)), 34, WHITE, 3),
                    node("Text_AllianceKing", rect((420, 60), (0, -35)), None, [
                        pic("NationalFlag", None, rect((50, 40), (-185, 0))),
                        label("Text_Guid", "", rect((110, 50), (-95, 0)), 28, GOLD, 3),
                        label("Text_Name", "", rect((250, 50), (90, 0)), 28, WHITE, 3)])])]),
            node("Profile_Link", rect((120, 120), (400, 0)), [image(BAND)], [
                node("Photo_mask", FILL, None, [pic("Face_Img", "UI_Icon/Portrait_01", rect((110, 110)))])]),
            button("Arrow_Btn", ">", rect((120, 110), (400, 0)))])]}


def minimap():
    # The header's bar starts right of the back button, which stands at the top bar's left end.
    bar = node("Bar", rect((860, 110), (85, 0)), [image(BAND)], [
        pic("Icon", None, rect((70, 50), (-390, 0)), active=False),
        node("TextGroup", rect((780, 110), (40, 0)), None, [
            node("Text_Group1", rect((780, 50), (0, 25)), None, [
                label("Text1", "", rect((140, 50), (-320, 0)), 30, GOLD, 3),
                label("Text3", "", rect((600, 50), (60, 0)), 30, WHITE, 3)]),
            node("Text_Group2", rect((780, 50), (0, -25)), None, [
                label("Text1", "", rect((140, 50), (-320, 0)), 28, GOLD, 3),
                label("Text2", "", rect((600, 50), (60, 0)), 28, WHITE, 3)])])])
    top = node("Group_Top", rect((0, 140), (0, 0), (0, 1), (1, 1), (0.5, 1)), [image(DARK)], [
        bar, button("Btn", "<", rect((110, 110), (70, 0), (0, 0.5)), RED)])
    frame = node("ViewSelect_Frame", rect((420, 220), (-20, 300), (1, 0), (1, 0), (1, 0)), [image(PANEL)], [
        node("Content", FILL, None, [
            node("Point1", rect((380, 80), (0, 50)), None, [
                toggle("Toggle", rect((70, 70), (-150, 0))),
                pic("Icon", "UI_WorldMenu/Marker_03", rect((50, 50), (-80, 0))),
                label("Text", "$$Members", rect((220, 60), (70, 0)), 28, WHITE, 3)]),
            node("Point2", rect((380, 80), (0, -50)), None, [
                toggle("Toggle", rect((70, 70), (-150, 0))),
                pic("Icon", "UI_WorldMenu/white", rect((50, 50), (-80, 0)), [0.3, 0.9, 0.3, 1]),
                label("Text", "$$Territory", rect((220, 60), (70, 0)), 28, WHITE, 3)])])], active=False)
    view_select = button("btn_ViewSelect", None, rect((110, 110), (-80, 150), (1, 0)), BAND, [
        node("Icon_Node", rect((60, 60)), None, [pic("Icon", "UI_WorldMenu/Icon_128_Tip", rect((50, 50)))])])
    server = button("btn_ServerMap", "$$Servers", rect((220, 90), (150, 150), (0, 0)), BUTTON)
    return {"name": "Mini_WorldMap", "ui": True, "rect": FILL, "components": [{"type": "Canvas"}],
            "children": [top, frame, view_select, server]}


def templates():
    return {
        "Common/Popup_Share": share_popup(),
        "World/Server_List": server_list(),
        "World/ServerList_Item": server_item(),
        "World/Mini_WorldMap": minimap(),
    }


def main():
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/content") / "UI_Prefabs"
    for path, tree in templates().items():
        out = root / (path + ".prefab")
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(json.dumps(tree, indent=1) + "\n")


if __name__ == "__main__":
    main()
