#!/usr/bin/env python3
"""Writes the sample screen templates of the lord's talent tree, its popups, the active-talent popup and the
account page (assets/content/UI_Prefabs/Lord, Common, Setting) in the engine's prefab JSON, and reshapes
the tree rows and the skill popup that the talent tree shares with the divine-power tree so that one
template serves both. Run from the repository root after changing a layout; the output is committed.
Reshaping is idempotent: a template already reshaped is left as it is."""

import json

from prefab_nodes import *  # noqa: F401,F403 (the shared node helpers)

FILL = {"fill": True}


def small_popup_root(name, children):
    # Opened over the HUD, whose canvas sits at 10: the popup's own order keeps it above.
    return {"name": name, "ui": True, "rect": dict(FILL), "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}],
            "children": [node("Bg", dict(FILL), [img([0, 0, 0, 0.6]), {"type": "Button"}])] + children}


def path_of(name):
    return ROOT / (name + ".prefab")


def read(name):
    return json.loads(path_of(name).read_text())


def child(n, name):
    for c in n.get("children", []):
        if c["name"] == name:
            return c
    return None


def take(n, name):
    found = child(n, name)
    if found is not None:
        n["children"].remove(found)
    return found


def split_text(n, inner):
    """Moves the Text component of `n` onto a new full-size child named `inner`."""
    texts = [c for c in n.get("components", []) if c["type"] == "Text"]
    n["components"] = [c for c in n.get("components", []) if c["type"] != "Text"]
    if texts:
        n.setdefault("children", []).append(node(inner, dict(FILL), texts))


# ---- the rows shared with the divine-power tree ----

def reshape_tab():
    name = "Lord/Lord_SkillTree_Tab_Item"
    tab = read(name)
    renames = {"Icon": "Icon_Skill", "Title": "Name", "Point": "Text", "Selected": "Effect"}
    for c in tab.get("children", []):
        c["name"] = renames.get(c["name"], c["name"])
    write(name, tab)


def reshape_icon():
    name = "Lord/Lord_SkillTree_Icon"
    icon = read(name)
    if child(icon, "Icon_Skill") is not None:
        return
    picture = [c for c in icon.get("components", []) if c["type"] in ("Image", "Button")]
    icon["components"] = [{"type": "LayoutElement", "fields": {"minWidth": 170, "minHeight": 170,
                                                               "preferredWidth": 170, "preferredHeight": 170}}]
    point = take(icon, "Point")
    point["name"] = "Text"
    icon["children"] = [node("Icon_Skill", dict(FILL), picture), point,
                        node("Effect", at(0, 6, 150, 12, 0.5, 1, [0.5, 1]), [img(GOLD, hit=False)],
                             active=False)] + icon.get("children", [])
    write(name, icon)


def place_icon_over_level():
    """The talent's picture stands in the cell's upper part, square, clear of the level box along the cell's
    foot and of the tier row's edges."""
    name = "Lord/Lord_SkillTree_Icon"
    icon = read(name)
    child(icon, "Icon_Skill")["rect"] = at(0, -6, 120, 120, 0.5, 1, [0.5, 1])
    write(name, icon)


def reshape_tier_row():
    name = "Lord/Lord_SkillTree_Item"
    row = read(name)
    head = child(row, "Head")
    if child(head, "Horizontal_Group") is not None:
        return
    order = child(head, "Order")
    order["name"] = "Image"
    split_text(order, "Text")
    head["children"].append(node("Horizontal_Group", at(90, 0, 880, 180, 0, 0.5, [0, 0.5]),
                                 [{"type": "HorizontalLayoutGroup", "fields": {
                                     "spacing": 30, "paddingLeft": 20, "childControlWidth": True,
                                     "childControlHeight": True}}]))
    write(name, row)


def reshape_skill_popup():
    name = "Lord/Popup_Lord_Skill"
    popup = read(name)
    if child(popup, "Normal") is not None:
        return
    child(popup, "Title")["name"] = "Normal"
    content = child(popup, "Content")
    effect = node("02_SkillEffect", dict(FILL))
    icon = take(content, "Icon")
    icon["name"] = "Icon_Skill"
    point = take(content, "Text_Point")
    point["name"] = "Img_bg"
    split_text(point, "Text")
    effect["children"] = [icon, point, take(content, "NowSkill"), take(content, "NextSkill")]
    desc = take(content, "Text_Desc")
    desc["name"] = "02_Description"
    split_text(desc, "Text_SkillDescription")
    group = take(content, "Group_Prerequisite")
    group["name"] = "Group_Qualification"
    buttons = node("03_Btn", dict(FILL))
    for old, new in (("Btn_Max", "01_btn"), ("Btn_Learn", "02_btn")):
        b = take(content, old)
        b["name"] = new
        for c in b.get("children", []):
            if c["name"] == "Label":
                c["name"] = "Text"
        buttons.setdefault("children", []).append(b)
    content["children"] += [effect, desc, node("02_Contents", dict(FILL), None, [group]), buttons]
    write(name, popup)


def reshape_lord_info():
    name = "Lord/Lord_Info"
    info = read(name)
    top = child(info, "Group_Top")
    if child(top, "Btn_Talent") is not None:
        return
    top["children"].append(button("Btn_Talent", "$$Talent", at(-180, 0, 140, 120, 1, 0.5, [1, 0.5]), GREEN, 30))
    # The rename button beside the lord's name.
    info["children"].append(node("Hero_Contents", band(180, 130), None, [
        button("Btn_2", "$$이름 변경", at(-30, 0, 220, 100, 1, 0.5, [1, 0.5]), BLUE, 30)]))
    write(name, info)


def reshape_lord_info_equipment():
    """The model button, the six equipment slots, the preset buttons and the experience button's guidance
    marker of the lord information screen."""
    name = "Lord/Lord_Info"
    info = read(name)
    contents = child(info, "Hero_Contents")
    if child(contents, "Equipment") is not None:
        return
    contents["children"].append(button("Btn_1", None, at(30, 0, 120, 110, 0, 0.5, [0, 0.5]), BLUE, children=[
        node("Icon", {"fill": True, "size": [-16, -16]}, [img(WHITE, "UI_Lord/LordFace_Knight", hit=False)])]))
    slots = []
    for i in range(6):
        x = 30 if i < 3 else -30
        ax = 0 if i < 3 else 1
        slots.append(node("Slot_%d" % (i + 1), at(x, -150 - 200 * (i % 3), 180, 180, ax, 1, [ax, 1]),
                          [{"type": "UIPrefabInstantiator", "fields": {"PrefabPath": "UI_Prefabs/Forge/Equip_Item"}}]))
    contents["children"].append(node("Equipment", dict(FILL), None, slots))
    contents["children"].append(node("Equipment_Preset", at(0, -760, 600, 90, 0.5, 1, [0.5, 1]), None, [
        button("Btn%d" % (i + 1), str(i + 1), at(-200 + 200 * i, 0, 160, 90), ROW, 36) for i in range(3)]))
    bottom = child(info, "Group_Bottom")
    exp_button = child(child(bottom, "Exp_Gauge"), "Btn")
    exp_button.setdefault("children", []).append(node("GuidanceTracker", dict(FILL)))
    write(name, info)


def reshape_lord_info_background():
    """The lord information screen's background as its own "Bg" node (the screen moves it behind the lord
    model) and a clear model frame, so the background shows where the model stands."""
    name = "Lord/Lord_Info"
    info = read(name)
    if child(info, "Bg") is not None:
        return
    image = [c for c in info["components"] if c["type"] == "Image"]
    info["components"] = [c for c in info["components"] if c["type"] != "Image"]
    info["children"].insert(0, node("Bg", dict(FILL), image or [img(DARK)], [
        node("Glow", {"anchorMin": [0, 0.45], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "size": [0, -160],
                      "position": [0, -80]}, [img([0.22, 0.17, 0.3, 1], hit=False)])]))
    frame = child(info, "Img_Lord")
    for c in frame.get("components", []):
        if c["type"] == "Image":
            c.setdefault("fields", {})["color"] = [0, 0, 0, 0]
    write(name, info)


def reshape_lord_info_page():
    """The divine-power bar's page number between its arrows, captioned "Page" above the figure, so the
    number says what it counts while the powers' buttons show their own countdowns and counts."""
    name = "Lord/Lord_Info"
    info = read(name)
    arrows = child(child(child(info, "Group_Bottom"), "Skill_Bar"), "GroupArrow")
    slot = child(arrows, "Num_Slot")
    if child(slot, "Caption") is not None:
        return
    slot["rect"] = at(0, 0, 80, 60)
    number = child(slot, "Num")
    number["rect"] = {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 33],
                      "position": [0, 0]}
    for c in number.get("components", []):
        if c["type"] == "Text":
            c["fields"]["fontSize"] = 28
    caption = node("Caption", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [0, 27],
                               "position": [0, 0]},
                   [{"type": "Text", "fields": {"text": "$$Page", "fontSize": 21, "alignment": 4,
                                                "color": [0.85, 0.8, 0.95, 1], "raycastTarget": False}}])
    slot["children"].insert(0, caption)
    # This template keeps its texts' Korean escaped, as it was first written.
    path_of(name).write_text(json.dumps(info, indent=1) + "\n")


def lord_model_change():
    item = node("Popup_Lord_Change_Item", at(0, 0, 220, 220),
                [img(ROW), {"type": "Toggle", "fields": {"graphicPath": "On", "isOn": False}},
                 {"type": "LayoutElement", "fields": {"minWidth": 220, "minHeight": 220}}], [
        node("Icon", {"fill": True, "size": [-24, -24]}, [img(WHITE, hit=False)]),
        node("On", dict(FILL), [img([0.9, 0.75, 0.2, 0.35], hit=False)]),
    ])
    write("Lord/Popup_Lord_Change_Item", item)
    panel = node("Group", at(0, 0, 1000, 620, 0.5, 0, [0.5, 0]), [img(PANEL)], [
        label("Title", "$$Lord model", band(0, 100), 44),
        button("btn_Close", "X", at(-10, -10, 90, 80, 1, 1, [1, 1]), RED, 40),
        node("Content", at(0, -140, 940, 240, 0.5, 1, [0.5, 1]), [
            {"type": "HorizontalLayoutGroup", "fields": {"spacing": 30}}]),
        node("Btn", at(0, 30, 1000, 130, 0.5, 0, [0.5, 0]), None, [
            node("Group_Btn", dict(FILL), None, [button("01_Confirm", "$$확인", at(0, 0, 420, 120), GREEN)])]),
    ])
    write("Lord/Popup_Lord_Change", {"name": "Popup_Lord_Change", "ui": True, "rect": dict(FILL),
                                      "components": [{"type": "Canvas", "fields": {"sortingOrder": 100}}],
                                      "children": [node("Bg", dict(FILL), [img([0, 0, 0, 0.3]), {"type": "Button"}]),
                                                   panel]})


# ---- the talent tree ----

def talent_tree():
    # The reset button says what it does, then what it takes: the gold icon with the price, or the reset
    # item's icon with the count held.
    reset = button("Btn", "", dict(FILL), GREEN, 36, [
        label("Caption", "$$초기화", at(16, 0, 140, 70, 0, 0.5, [0, 0.5]), 34, 3),
        node("Icon", at(166, 0, 70, 70, 0, 0.5, [0, 0.5]), [img(WHITE, "UI_Icon/Icon_128_Gold", hit=False)])])
    price = child(reset, "Text")
    price["rect"] = at(244, 0, 124, 70, 0, 0.5, [0, 0.5])
    price["components"][0]["fields"]["alignment"] = 3
    write("Lord/Lord_Talent", popup_root("Lord_Talent", [
        top_bar("$$Talent"),
        node("Left", at(40, -190, 600, 90, 0, 1, [0, 1]), [img(PANEL, hit=False)], [
            label("Text", "", dict(FILL), 40, 3)]),
        node("Right", at(-40, -190, 380, 90, 1, 1, [1, 1]), None, [reset]),
        scroll("Scroll View_Tab", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-40, 170],
                                   "position": [0, -300]}, vertical=False),
        scroll("Scroll View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-40, -520],
                               "position": [0, -490]}),
    ]))


# ---- the active-talent popup ----

def active_talent_popup():
    cell = node("Talent_Cell", at(0, 120, 200, 200), [img(ROW), {"type": "Button"}], [
        node("Icon_Skill", {"fill": True, "size": [-20, -20]}, [img(WHITE, hit=False)]),
        node("Effect", at(0, 6, 180, 12, 0.5, 1, [0.5, 1]), [img(GOLD, hit=False)], active=False),
        node("timer", at(0, 0, 200, 50, 0.5, 0, [0.5, 0]), [img([0, 0, 0, 0.6], hit=False)], [
            label("Text", "", dict(FILL), 30)], active=False),
    ])
    panel = node("Panel", at(0, 0, 900, 760), [img(PANEL)], [
        node("Normal", band(0, 100), [img(ROW, hit=False)], [label("Text", "", dict(FILL), 44)]),
        button("btn_Close", "X", at(-10, -10, 90, 80, 1, 1, [1, 1]), RED, 40),
        cell,
        node("03_Btn", dict(FILL), None, [
            node("Text_Bg", at(0, -110, 820, 160), [img(ROW, hit=False)], [label("Text", "", dict(FILL), 32)]),
            button("01_Cancel", "$$취소", at(-200, 40, 340, 110, 0.5, 0, [0.5, 0]), RED),
            button("02_Confirm", "$$사용", at(200, 40, 340, 110, 0.5, 0, [0.5, 0]), GREEN),
        ]),
    ])
    write("Common/Popup_LoadSkill", small_popup_root("Popup_LoadSkill", [panel]))


# ---- the use effects of divine-power skills ----

def skill_effects():
    # The name flies over the city's bubbles and gauges on a dark band of its own, so it reads over any of them.
    write("00_Effect/FlyingText_LordSkill", node("FlyingText_LordSkill", at(0, 200, 900, 160), None, [
        node("Band", at(0, 20, 720, 112), [img([0.08, 0.09, 0.13, 0.82], hit=False)]),
        label("SkillName", "", at(0, 20, 900, 100), 64, 4, GOLD),
        label("Num", "", at(0, -60, 900, 60), 40, 4)]))
    for name, color in (("Fx_TimeControl", [0.3, 0.5, 0.9, 0.35]), ("Fx_WildGrowth", [0.3, 0.8, 0.3, 0.35])):
        write("00_Effect/" + name, node(name, dict(FILL), [img(color, hit=False)]))


# ---- the account page ----

def summary_block(rect):
    def line(name, inner, caption, y, x=0):
        return node(name, at(x, y, 560, 56, 0, 1, [0, 1]), None, [
            label("Title", caption, at(0, 0, 200, 56, 0, 0.5, [0, 0.5]), 30, 3),
            label(inner, "", at(200, 0, 360, 56, 0, 0.5, [0, 0.5]), 30, 3)])

    guild = node("Text_GuildName", at(220, -20, 700, 60, 0, 1, [0, 1]), None, [
        label("Text_Guid", "", at(0, 0, 180, 60, 0, 0.5, [0, 0.5]), 34, 3),
        label("Text_Name", "", at(180, 0, 520, 60, 0, 0.5, [0, 0.5]), 34, 3)])
    return node("Group_Info", rect, [img(ROW)], [
        portrait(at(20, 0, 180, 180, 0, 0.5, [0, 0.5])),
        button("Btn", None, at(20, 0, 180, 180, 0, 0.5, [0, 0.5]), [0, 0, 0, 0]),
        guild,
        line("Text_CastleLV", "Text_Lv", "$$Castle", -90, 220),
        line("Text_LordLv", "Text_Lv", "$$Lord", -150, 220),
        line("Text_Server", "Text_Num", "$$Server", -90, 560),
    ])


def reshape_settings():
    name = "Setting/Lord_Setting"
    page = read(name)
    info = child(page, "Group_Info")
    if child(info, "Text_GuildName") is not None:
        return
    block = summary_block(info["rect"])
    info["children"] = block["children"]
    write(name, page)


def portrait_list():
    cell = node("FaceSelect_Item", at(0, 0, 200, 200, 0, 1, [0, 1]),
                [{"type": "LayoutElement", "fields": {"minWidth": 200, "minHeight": 200}}], [
        button("FaceBg", None, dict(FILL), ROW, children=[
            node("FaceImg", {"fill": True, "size": [-24, -24]}, [img(WHITE, hit=False)])]),
        node("Selected", at(0, 0, 200, 200), [img([0.9, 0.75, 0.2, 0.35], hit=False)], active=False),
    ])
    write("Setting/FaceSelect_Item", cell)
    grid = scroll("Group_Scroll View", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                        "size": [-60, -400], "position": [0, -190]})
    content = grid["children"][0]["children"][0]
    content["components"] = [{"type": "GridLayoutGroup", "fields": {"cellWidth": 200, "cellHeight": 200,
                                                                    "spacingX": 20, "spacingY": 20,
                                                                    "constraintCount": 4}}]
    write("Setting/Lord_Setting_FaceSelect", popup_root("Lord_Setting_FaceSelect", [
        top_bar("$$초상화"),
        grid,
        node("Button_box", {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 180],
                            "position": [0, 0]}, [img(PANEL, hit=False)], [
            button("btn", "$$변경", at(0, 0, 420, 120), GREEN)]),
    ]))


def account_page():
    guest = node("Group_01", dict(FILL), None, [
        label("Text", "$$Bind your account to keep your progress", band(20, 70), 34),
        node("Group_Reward", at(0, -130, 500, 80, 0.5, 1, [0.5, 1]), [img(ROW, hit=False)], [
            node("Icon", at(10, 0, 70, 70, 0, 0.5, [0, 0.5]), [img(WHITE, "UI_Icon/Icon_128_Gold", hit=False)]),
            label("Num", "", at(40, 0, 400, 70), 40, 4, GOLD)]),
        button("Account_Btn", "$$Connect", at(0, 30, 420, 110, 0.5, 0, [0.5, 0]), GREEN),
    ])
    bound = node("Group_02", dict(FILL), None, [
        label("Text_01", "", band(30, 70), 38),
        label("Text_Mail", "", band(120, 70), 34),
    ], active=False)
    content = node("Content", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 1], "size": [-80, -480],
                               "position": [0, -440]}, None, [
        node("Group_Social", band(0, 420), [img(PANEL, hit=False)], [guest, bound]),
        node("Group_Btn", band(460, 120), None, [
            button("Btn_01", "$$Change account", at(-230, 0, 420, 110), BLUE),
            button("Btn_02", "$$New game", at(230, 0, 420, 110), RED),
        ]),
    ])
    write("Setting/Lord_Account", popup_root("Lord_Account", [
        top_bar("$$Account"),
        summary_block(at(0, -180, 1000, 240, 0.5, 1, [0.5, 1])),
        content,
    ]))


def main():
    reshape_tab()
    reshape_icon()
    place_icon_over_level()
    reshape_tier_row()
    reshape_skill_popup()
    reshape_lord_info()
    reshape_lord_info_equipment()
    reshape_lord_info_background()
    reshape_lord_info_page()
    lord_model_change()
    talent_tree()
    active_talent_popup()
    account_page()
    reshape_settings()
    portrait_list()
    skill_effects()


if __name__ == "__main__":
    main()
