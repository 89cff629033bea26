"""Node helpers shared by the scripts that write the hero and world feature screens' sample templates (JSON
prefabs under assets/content/UI_Prefabs, on the 1080 x 1920 design): boxes, images, texts, buttons,
pictures and sliders, and the writer of a script's templates. Scripts import it from tools/ (`from panel_nodes import *`)."""

import json
import pathlib
import sys

from template_nodes import rect  # noqa: F401 (one box helper for both styles)

WHITE = [1, 1, 1, 1]
BUTTON = [0.25, 0.45, 0.3, 1]
FILL = {"fill": True}


def node(name, r=None, comps=None, children=None, active=True):
    n = {"name": name, "ui": True, "rect": r or rect()}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(color=WHITE, sprite=None, ray=False):
    fields = {"color": color, "raycastTarget": ray}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text(value="", size=28, color=WHITE, align=4):
    # A text shrinks to fit its box (down to a size still read on a phone) rather than losing a line.
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align, "color": color,
                                       "raycastTarget": False, "resizeTextForBestFit": True,
                                       "resizeTextMinSize": min(size, 14), "resizeTextMaxSize": size}}


def label(name, value="", r=None, size=28, color=WHITE, align=4, active=True):
    return node(name, r or rect((300, 40)), [text(value, size, color, align)], active=active)


CLOSE_SPRITE = "UI_HUD/Btn_Close"


def button(name, caption="", r=None, color=BUTTON, children=None, active=True):
    # A close button captioned "X" shows the close picture's cross instead (its caption stays, empty).
    if caption == "X":
        caption, color, sprite = "", WHITE, CLOSE_SPRITE
    else:
        sprite = None
    kids = [label("Text", caption, FILL)] if caption is not None else []
    return node(name, r or rect((220, 80)), [image(color, sprite, ray=True), {"type": "Button"}],
                kids + (children or []), active=active)


def pic(name, sprite=None, r=None, color=WHITE, active=True, children=None):
    return node(name, r or rect((60, 60)), [image(color, sprite)], children, active=active)


def slider(name, r):
    return node(name, r, [{"type": "Slider", "fields": {"fillRectPath": "Fill Area/Fill"}}], [
        pic("Background", None, FILL, [0.2, 0.2, 0.2, 1]),
        node("Fill Area", FILL, None, [pic("Fill", None, FILL, [0.3, 0.7, 0.3, 1])])])


def write_templates(templates, content=None):
    """Writes each template to <content>/UI_Prefabs/<path>.prefab, named after the last part of its path;
    the content folder is the script's first argument, else assets/content."""
    root = pathlib.Path(content or (sys.argv[1] if len(sys.argv) > 1 else "assets/content")) / "UI_Prefabs"
    for path, tree in templates.items():
        tree = dict(tree)
        tree["name"] = path.split("/")[-1]
        out = root / (path + ".prefab")
        out.parent.mkdir(parents=True, exist_ok=True)
        out.write_text(json.dumps(tree, indent=1) + "\n")
