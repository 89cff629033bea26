"""Node helpers shared by the scripts that write the market and event screens' sample templates (JSON prefabs
under assets/content/UI_Prefabs, on the 1080 x 1920 design): boxes, images, texts, buttons, scroll lists
and prefab instantiators. Scripts import it from tools/ (`from template_nodes import *`)."""

WHITE = [1, 1, 1, 1]
BLUE = [0.25, 0.38, 0.62, 1]


def rect(size=(100, 100), pos=(0, 0), amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot), "size": list(size),
            "position": list(pos)}


FILL = {"fill": True}


def top(height, y=0, inset=0):
    return rect((-2 * inset, height), (0, -y), (0, 1), (1, 1), (0.5, 1))


def node(name, r=None, comps=None, children=None, active=True):
    n = {"name": name, "ui": True, "rect": r or FILL}
    if not active:
        n["active"] = False
    if comps:
        n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(color=WHITE, raycast=False, sprite=None):
    fields = {"color": color, "raycastTarget": raycast}
    if sprite:
        fields["sprite"] = sprite
    return {"type": "Image", "fields": fields}


def text(value="", size=36, align=4, color=WHITE):
    # A text shrinks to fit its box (down to a size still read on a phone) rather than losing a line.
    return {"type": "Text", "fields": {"text": value, "fontSize": size, "alignment": align, "color": color,
                                        "raycastTarget": False, "resizeTextForBestFit": True,
                                        "resizeTextMinSize": min(size, 14), "resizeTextMaxSize": size}}


def label(name, value="", r=None, size=36, align=4, color=WHITE, children=None, active=True):
    return node(name, r, [text(value, size, align, color)], children, active)


CLOSE_SPRITE = "UI_HUD/Btn_Close"


def button(name, r, color=BLUE, caption=None, children=None, sprite=None, active=True):
    # A close button captioned "X" shows the close picture's cross instead (its caption stays, empty).
    if caption == "X":
        caption, color, sprite = "", WHITE, CLOSE_SPRITE
    kids = list(children or [])
    if caption is not None:
        kids.append(label("Text", caption, FILL, 34))
    return node(name, r, [image(color, True, sprite), {"type": "Button"}], kids, active)


def scroll(name, r, spacing=12, grid=None, extra=None):
    layout = {"type": "VerticalLayoutGroup", "fields": {"spacing": spacing, "childControlWidth": False,
                                                        "paddingTop": 8, "paddingLeft": 20}}
    if grid:
        layout = {"type": "GridLayoutGroup", "fields": {"constraintCount": grid[0], "cellWidth": grid[1]}}
    content = node("Content", rect((0, 0), (0, 0), (0, 1), (1, 1), (0.5, 1)),
                   [layout, {"type": "ContentSizeFitter", "fields": {"verticalFit": 2}}])
    return node(name, r, [image([0, 0, 0, 0.2], True),
                          {"type": "ScrollRect", "fields": {"horizontal": False, "vertical": True,
                                                            "contentPath": "Viewport/Content",
                                                            "viewportPath": "Viewport"}}] + (extra or []),
                [node("Viewport", FILL, [image([1, 1, 1, 0.01]), {"type": "Mask"}], [content])])


def instantiator(name, r, path):
    return node(name, r, [{"type": "UIPrefabInstantiator", "fields": {"PrefabPath": path}}])
