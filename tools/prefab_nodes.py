"""Node helpers shared by the scripts that write the sample screen templates (assets/content/UI_Prefabs) in
the engine's prefab JSON: boxes, images, texts, buttons, bars, scroll lists, rows and popup roots on the
1080 x 1920 design. Scripts import it from tools/ (`from prefab_nodes import *`)."""

import json
import pathlib

ROOT = pathlib.Path("assets/content/UI_Prefabs")

WHITE = [1, 1, 1, 1]
DARK = [0.05, 0.06, 0.09, 1]
PANEL = [0.12, 0.14, 0.2, 1]
ROW = [0.16, 0.18, 0.25, 1]
RED = [0.6, 0.25, 0.2, 1]
BLUE = [0.2, 0.35, 0.6, 1]
GREEN = [0.2, 0.5, 0.3, 1]
GOLD = [0.85, 0.7, 0.3, 1]


def node(name, rect=None, comps=None, children=None, active=True):
    n = {"name": name, "ui": True, "rect": rect or {"fill": True}}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def at(x, y, w, h, ax=0.5, ay=0.5, pivot=None):
    """A box of w x h whose pivot sits at (x, y) from the anchor point (ax, ay) of the parent."""
    return {"anchorMin": [ax, ay], "anchorMax": [ax, ay], "pivot": pivot or [0.5, 0.5], "size": [w, h],
            "position": [x, y]}


def band(top, height, inset=0):
    """A full-width band `height` high whose top is `top` below the parent's top."""
    return {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-2 * inset, height],
            "position": [0, -top]}


def img(color=None, sprite=None, hit=True):
    fields = {}
    if color:
        fields["color"] = color
    if sprite:
        fields["sprite"] = sprite
    if not hit:
        fields["raycastTarget"] = False
    return {"type": "Image", "fields": fields}


def text(t, size=36, align=4, color=None):
    # A text shrinks to fit its box (down to a size still read on a phone) rather than losing a line.
    return {"type": "Text", "fields": {"text": t, "fontSize": size, "alignment": align, "color": color or WHITE,
                                       "raycastTarget": False, "resizeTextForBestFit": True,
                                       "resizeTextMinSize": min(size, 14), "resizeTextMaxSize": size}}


def label(name, t, rect, size=36, align=4, color=None):
    return node(name, rect, [text(t, size, align, color)])


CLOSE_SPRITE = "UI_HUD/Btn_Close"


def button(name, caption, rect, color=BLUE, size=34, children=None):
    # A close button captioned "X" shows the close picture's cross instead (its caption stays, empty).
    if caption == "X":
        caption, color, sprite = "", WHITE, CLOSE_SPRITE
    else:
        sprite = None
    kids = [label("Text", caption, {"fill": True}, size)] if caption is not None else []
    return node(name, rect, [img(color, sprite), {"type": "Button"}], kids + (children or []))


def top_bar(title):
    return node("Group_Top", band(0, 160), [img(PANEL)], [
        label("Text", title, {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [-400, 0],
                              "position": [0, 0]}, 56),
        button("Btn", "<", at(20, 0, 140, 120, 0, 0.5, [0, 0.5]), RED, 64),
    ])


def scroll(name, rect, vertical=True, spacing=12, inner=None):
    layout = {"type": "VerticalLayoutGroup" if vertical else "HorizontalLayoutGroup",
              "fields": {"spacing": spacing, "paddingTop": 8}}
    content_rect = ({"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 1000],
                     "position": [0, 0]} if vertical else
                    {"anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "size": [1000, 0],
                     "position": [0, 0]})
    return node(name, rect, [img([0.1, 0.11, 0.15, 1]),
                             {"type": "ScrollRect", "fields": {"horizontal": not vertical, "vertical": vertical,
                                                               "contentPath": "Viewport/Content",
                                                               "viewportPath": "Viewport"}}], [
        node("Viewport", {"fill": True}, [img(WHITE), {"type": "Mask", "fields": {"showMaskGraphic": False}}], [
            node("Content", content_rect, [layout], inner)])])


def row_root(name, height, color=ROW, children=None):
    return {"name": name, "ui": True,
            "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, height],
                     "position": [0, 0]},
            "components": [{"type": "LayoutElement", "fields": {"preferredHeight": height}}, img(color)],
            "children": children or []}


def portrait(rect):
    return node("UserProfileImage", rect, [img([0.3, 0.3, 0.3, 1], hit=False)], [
        node("Photo_mask", {"fill": True, "size": [-12, -12]}, None, [
            node("Face_Img", {"fill": True}, [img(sprite="UI_Frame/Profile_Male", hit=False)])])])


# The canvas order of a popup opened over the HUD, whose canvas sits at 10: the popup's own order keeps it
# above (full-screen popups hide the HUD and need none).
ABOVE_HUD = 100


def popup_root(name, children, color=DARK, order=None):
    canvas = {"type": "Canvas"} if order is None else {"type": "Canvas", "fields": {"sortingOrder": order}}
    return {"name": name, "ui": True, "rect": {"fill": True},
            "components": [canvas, img(color)], "children": children}


def write(path, prefab):
    out = ROOT / (path + ".prefab")
    out.parent.mkdir(parents=True, exist_ok=True)
    out.write_text(json.dumps(prefab, indent=1, ensure_ascii=False) + "\n")

