#!/usr/bin/env python3
"""Writes the sample templates of the shared reward screens and the item tooltip:
UI_Prefabs/Common/{Popup_Reward,Popup_RewardDesc,ItemBuy_ContentItem,Tooltip_Icon}.prefab, the toast, the
news ticker, the name popup, the touch blocker over waiting screens and the multi-buy popup (the single
buy popup's nodes: the same screen buys a chosen amount), and in the built-in resources the loading
spinner, which the title scene shows before any bundle is there.

The two reward popups share the frame of the basic popup (title, close, the three bottom buttons) and list
the reward in a vertical scroll of "ItemBuy_ContentItem" rows: the item's icon, its name and its count. A
tap on a row's icon opens the item tooltip beside it. Laid out for the 1080 x 1920 design. Run from the
repository root."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "content")
BUILTIN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Resources")

PANEL = [0.13, 0.15, 0.22, 0.97]
ROW = [0.2, 0.23, 0.32, 1]
TITLE = [1, 0.9, 0.6, 1]
WHITE = [1, 1, 1, 1]
CLOSE = "UI_HUD/Btn_Close"  # the close button's cross
BUTTON = [0.25, 0.5, 0.3, 1]
CANCEL = [0.4, 0.4, 0.45, 1]


def at(x, y, w, h, ax=0.5, ay=0.5, pivot=None):
    r = {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "size": [w, h]}
    if x or y:
        r["position"] = [x, y]
    if pivot:
        r["pivot"] = pivot
    return r


FILL = {"fill": True}


def node(name, rect, components=None, children=None, active=True):
    n = {"name": name, "ui": True, "rect": rect}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(color, raycast=True, sprite=None):
    fields = {"color": color}
    if not raycast:
        fields["raycastTarget"] = False
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text(value, size, alignment=4, color=WHITE):
    # A text shrinks to fit its box (down to a size still read on a phone) rather than losing a line.
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": alignment,
                                       "color": color, "raycastTarget": False, "resizeTextForBestFit": True,
                                       "resizeTextMinSize": min(size, 14), "resizeTextMaxSize": size}}


def label(name, rect, size, alignment=4, color=WHITE, value=""):
    return node(name, rect, [text(value, size, alignment, color)])


def button(name, rect, color, caption_size=36, extra=None, sprite=None, caption=""):
    return node(name, rect, [image(color, True, sprite), {"type": "Button"}],
                [label("Text", dict(FILL), caption_size, value=caption)] + (extra or []))


def popup_frame(name, width, height):
    """The basic popup's nodes: the dimmed background over the whole screen (it takes every tap around the
    panel, and a tap there closes the popup), the panel, close, the title in its two looks, the message and
    the three bottom buttons (the popup row chooses which show)."""
    top = height / 2
    bottom = -height / 2 + 95
    return [
        node("Bg", dict(FILL), [{"type": "Image", "fields": {"color": [0, 0, 0, 0.6]}}]),
        node("Panel", at(0, 0, width, height), [image(PANEL)]),
        button("btn_Close", at(width / 2 - 50, top - 50, 80, 80), WHITE, 34, sprite=CLOSE),
        node("Normal", at(0, top - 70, width - 200, 90), None, [label("Text", dict(FILL), 44, 4, TITLE)]),
        node("Warning", at(0, top - 70, width - 200, 90), None,
             [label("Text", dict(FILL), 44, 4, [1, 0.45, 0.35, 1])]),
        node("02_Contents", at(0, top - 150, width - 100, 60), None, [
            label("Text", dict(FILL), 30),
            label("SubText", at(0, -40, width - 100, 40), 26)]),
        button("01_Cancel", at(-200, bottom, 340, 110), CANCEL),
        button("02_Confirm", at(200, bottom, 340, 110), BUTTON),
        button("03_Amount", at(200, bottom, 340, 110), BUTTON, 36, [
            node("Icon", at(50, 0, 64, 64, 0, 0.5), [{"type": "Image", "fields": {"sprite": "Icon_128_Gold"}}])]),
    ]


def reward_scroll(rect):
    """The reward's rows: RewardScroll fills "Viewport/Content" with "ItemBuy_ContentItem" rows."""
    content = {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 1000]}
    return node("Scroll", rect, [
        image([0.1, 0.11, 0.15, 1]),
        {"type": "ScrollRect", "fields": {"horizontal": False, "vertical": True,
                                          "contentPath": "Viewport/Content", "viewportPath": "Viewport"}},
        {"type": "RewardScroll", "fields": {"prefabPath": "UI_Prefabs/Common/ItemBuy_ContentItem"}}], [
        node("Viewport", dict(FILL), [image(WHITE), {"type": "Mask", "fields": {"showMaskGraphic": False}}], [
            node("Content", content, [{"type": "VerticalLayoutGroup", "fields": {
                "spacing": 12, "paddingTop": 12, "paddingLeft": 12, "paddingRight": 12}}])])])


def reward_popup():
    width, height = 900, 1100
    return {
        "name": "Popup_Reward", "ui": True, "rect": dict(FILL),
        "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}],
        "children": popup_frame("Popup_Reward", width, height) + [
            # The description under the title, shown only when the reward comes with one.
            node("Group", dict(FILL), None, [node("Pupup_Bg", dict(FILL), None, [
                node("Title_Img", at(0, height / 2 - 150, width - 100, 70), None, [
                    node("Reward_Text", dict(FILL), None, [label("Text", dict(FILL), 30)], active=False)])])]),
            reward_scroll(at(0, -10, width - 100, height - 420)),
        ],
    }


def reward_desc_popup():
    width, height = 900, 1200
    return {
        "name": "Popup_RewardDesc", "ui": True, "rect": dict(FILL),
        "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}],
        "children": popup_frame("Popup_RewardDesc", width, height) + [
            label("Description_Text", at(0, height / 2 - 230, width - 120, 180), 30),
            reward_scroll(at(0, -110, width - 100, height - 560)),
            button("01_Close", at(0, -height / 2 + 95, 340, 110), BUTTON),
        ],
    }


def cell_parts(names):
    """The shared icon's other parts (its name, grade band, new tag and selection), as the item cell template
    has them, hidden: the row shows the name beside the icon."""
    with open(os.path.join(ROOT, "UI_Prefabs", "Common", "Slot_Item_160.prefab"), encoding="utf-8") as f:
        cell = json.load(f)
    parts = []
    for child in cell["children"]:
        if child["name"] in names:
            part = dict(child)
            part["active"] = False
            parts.append(part)
    return parts


def reward_row():
    """One reward line: the icon (a slot of its own whose button carries the tooltip), name and count."""
    icon = node("Icon_Link", at(20, 0, 140, 140, 0, 0.5, [0, 0.5]), None, [
        node("Btn", dict(FILL), [image([0.22, 0.2, 0.18, 1]), {"type": "Button"},
                                 {"type": "TooltipPresenter", "fields": {"ContentType": 1}}]),
        node("Icon_Mask", {"fill": True, "size": [-8, -8]}, [
            {"type": "Mask", "fields": {"showMaskGraphic": False}}, image(WHITE, False)], [
            node("Gradient_Bg", dict(FILL), [image(WHITE, False)]),
            node("Icon_Img", {"fill": True, "size": [-20, -20]}, [image(WHITE, False)])]),
        node("Num_Count", at(-4, 4, 70, 32, 1, 0, [1, 0]), [image([0, 0, 0, 0.6], False)],
             [label("Text", dict(FILL), 22, 5)]),
    ] + cell_parts(("Text_Name", "Gradient_Text", "Tag_New", "Img_Selected")))
    return {
        "name": "ItemBuy_ContentItem", "ui": True, "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                              "pivot": [0.5, 1], "size": [0, 160]},
        "components": [image(ROW, False), {"type": "LayoutElement", "fields": {"minHeight": 160,
                                                                               "preferredHeight": 160}}],
        "children": [
            icon,
            label("Text1", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-400, -20], "position": [-30, 0]},
                  32, 3),
            label("Text2", at(-30, 0, 200, 60, 1, 0.5, [1, 0.5]), 34, 5, TITLE),
        ],
    }


def item_tooltip():
    """The item tooltip: the panel "Group_bg" with the item's name and description; "Bg" gives its size."""
    width, height = 560, 260
    return {
        "name": "Tooltip_Icon", "ui": True, "rect": dict(FILL),
        "components": [{"type": "Canvas", "fields": {"sortingOrder": 5000}}],
        "children": [
            node("Group_bg", at(0, 0, width, height, 0.5, 0.5, [0.5, 0]), [image([0.08, 0.09, 0.13, 0.96], False)], [
                label("IconName", at(0, -20, width - 40, 56, 0.5, 1, [0.5, 1]), 32, 4, TITLE),
                label("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-40, -100],
                               "position": [0, -38]}, 26, 1),
            ]),
            node("Bg", at(0, 0, width, height)),
        ],
    }


def toast():
    """The toast: "Group_Toast" with its icon ("Group_Icon/Icon_Bg/Icon") and text, above the HUD. It stands
    in the band below the tallest common popup (the reward description's panel, 1200 high about the middle)
    and above the HUD's bottom bar, so that no popup's title, message, picture or control is hidden while it
    shows: a toast raised by a purchase or a level reached often shows over the popup the next tap opens."""
    return {
        "name": "Popup_Toast", "ui": True, "rect": dict(FILL),
        "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 7000}}],
        "children": [node("Group_Toast", at(0, -670, 900, 120), [image([0.08, 0.09, 0.13, 0.92], False)], [
            node("Group_Icon", at(20, 0, 100, 100, 0, 0.5, [0, 0.5]), None, [
                node("Icon_Bg", dict(FILL), [image([0.2, 0.23, 0.32, 1], False)], [
                    node("Icon", {"fill": True, "size": [-16, -16]}, [image(WHITE, False)])])]),
            label("Text", {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [-170, -20], "position": [60, 0]},
                  30, 3),
        ])],
    }


def news_ticker():
    """The news ticker: one line "Group_NewsTicker/Text" across the top."""
    return {
        "name": "Popup_NewsTicker", "ui": True, "rect": dict(FILL),
        "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 6500}}],
        "children": [node("Group_NewsTicker", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                "size": [0, 70], "position": [0, -260]},
                          [image([0, 0, 0, 0.6], False)], [label("Text", {"fill": True, "size": [-40, 0]}, 30)])],
    }


def name_popup():
    """The name popup: the basic popup's frame with the text field "InputField_Name"."""
    width, height = 900, 620
    field = node("InputField_Name", at(0, 0, 700, 100), [
        image([0.95, 0.95, 0.97, 1]), {"type": "InputField", "fields": {"textComponentPath": "Text",
                                                                       "characterLimit": 16}}],
        [label("Text", {"fill": True, "size": [-30, 0]}, 36, 3, [0.1, 0.1, 0.12, 1])])
    return {
        "name": "Popup_NameTextField", "ui": True, "rect": dict(FILL),
        "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}],
        "children": popup_frame("Popup_NameTextField", width, height) + [field],
    }


def ui_block():
    """The blocker that keeps touches from the screens while a request of theirs waits."""
    return {
        "name": "UIBlock", "ui": True, "rect": dict(FILL),
        "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 7900}}],
        "children": [node("Block", dict(FILL), [image([0, 0, 0, 0.01])])],
    }


def loading_spinner():
    """The spinner over a waiting request: a clear blocker "Bg" (darkened once the wait is long) and the
    symbol "Group"."""
    return {
        "name": "Loading_Spinner", "ui": True, "rect": dict(FILL),
        "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 8000}}],
        "children": [
            node("Bg", dict(FILL), [image([0, 0, 0, 0.45])]),
            node("Group", at(0, 0, 160, 160), [image([1, 1, 1, 0.85], False)], [
                node("Dot", at(0, 0, 80, 80), [image([0.25, 0.5, 0.9, 1], False)])]),
        ],
    }


def write(path, value, root=ROOT):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(value, out, indent=1)
        out.write("\n")


write("UI_Prefabs/Common/Popup_Reward.prefab", reward_popup())
write("UI_Prefabs/Common/Popup_RewardDesc.prefab", reward_desc_popup())
write("UI_Prefabs/Common/ItemBuy_ContentItem.prefab", reward_row())
write("UI_Prefabs/Common/Tooltip_Icon.prefab", item_tooltip())
write("UI_Prefabs/Common/Popup_Toast.prefab", toast())
write("UI_Prefabs/Common/Popup_NewsTicker.prefab", news_ticker())
write("UI_Prefabs/Common/Popup_NameTextField.prefab", name_popup())
write("UI_Prefabs/UIBlock.prefab", ui_block())
write("UI_Prefabs/Common/Loading_Spinner.prefab", loading_spinner(), BUILTIN)
with open(os.path.join(ROOT, "UI_Prefabs/Common/Popup_ItemBuySingle.prefab")) as single:
    multi = json.load(single)
    multi["name"] = "Popup_ItemTimeMultiSlide"
    write("UI_Prefabs/Common/Popup_ItemTimeMultiSlide.prefab", multi)
