#!/usr/bin/env python3
"""Writes the sample templates of the introduction and the first-time tutorial:
UI_Prefabs/Introduction/{Finger,Tutorial,Intro,ContentsTutorial_Growth}.prefab, Intro_prefeb/intro.prefab
and the content tutorials' connector Connector/ContentsTutorialConnector.asset.

The first-time tutorial is a short story told by the advisor: each phase opens with its own line (dialogues
6 to 13: the builders, the queue, free speed-ups, the army, the stores, the HUD, the world and the farewell),
points the finger at the HUD's first building-queue button at the moments the onboarding funnel counts, and
ends by reporting the phase; phase 6 goes to the staged world map, sends a gathering march to its farm and
comes back to the city. Run from the repository root."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "content")
QUEUE_BUTTON = "HUD_Town/Group_Left/Group_City/Group_Build/01_btn"
# The advisor's line that opens each phase, in phase order; the last one closes the tutorial.
PHASE_LINES = [6, 7, 8, 9, 10, 11, 12, 13]
# The HUD's scene switch: to the world from the city, back to the city from the world.
WORLD_BUTTON = "HUD_Town/Group_Bottom/Group_Common/btn_World/btn"
FARM = "[WorldModel]/World_Farm_1"
# The menu's buttons hang under the root it places over the model.
GATHER_MENU = "ContextMenu_World_2ea/[ContextRoot]/Group_Function"
GATHER_BUTTON = "01_btn"
MARCH_CONFIRM = "Troop_Setting/Group_Bottom/Btn_Confirm"


def node(name, components=None, children=None, rect=None, active=True):
    n = {"name": name, "ui": True, "rect": rect or {"fill": True}}
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(color, raycast=True):
    return {"type": "Image", "fields": {"color": color, "raycastTarget": raycast}}


def finger_step(name, path=QUEUE_BUTTON, parent=None):
    fields = {"Path": path}
    if parent:
        fields["ParentPath"] = parent
    return {"name": name, "components": [
        {"type": "TutorialPopupButtonClick"}, {"type": "TutorialFindPath", "fields": fields}]}


def touch_3d_step(name, path):
    return {"name": name, "components": [
        {"type": "TutorialTouch3D"}, {"type": "TutorialFindPath", "fields": {"Path": path}}]}


def camera_step(name, path):
    return {"name": name, "components": [
        {"type": "TutorialCameraMove"}, {"type": "TutorialFindPath", "fields": {"Path": path}}]}


def scene_wait_step(name):
    return {"name": name, "components": [{"type": "TutorialWaitingSceneLoading"}]}


def dialogue_step(name, line):
    return {"name": name, "components": [{"type": "TutoralDialogue", "fields": {"DialogueID": line}}]}


def time_step(name, seconds=0.2):
    return {"name": name, "components": [{"type": "TutorialTime", "fields": {"Time": seconds}}]}


def sync_step(name):
    return {"name": name, "components": [{"type": "TutorialSyncPhase"}]}


def phase(index, length, fingers):
    """A phase of `length` steps before its report: a line first, the finger at `fingers`, short waits
    between."""
    steps = []
    for i in range(length):
        if i == 0:
            steps.append(dialogue_step("Step%02d_Line" % i, PHASE_LINES[index]))
        elif i in fingers:
            steps.append(finger_step("Step%02d_Finger" % i))
        else:
            steps.append(time_step("Step%02d_Wait" % i))
    steps.append(sync_step("Step%02d_Report" % length))
    return {"name": "Phase%d" % index, "children": steps}


def tutorial():
    phases = [
        phase(0, 4, {3}),            # the barrack
        phase(1, 5, {4}),            # training
        phase(2, 6, {5}),            # speeding up
        phase(3, 2, {1}),
        phase(4, 4, {3}),            # the farm
        phase(5, 2, {1}),
        # The world's farm and back: the funnel counts the taps at steps 2, 7, 8 and 10.
        {"name": "Phase6", "children": [
            dialogue_step("Step00_Line", PHASE_LINES[6]), time_step("Step01_Wait"),
            finger_step("Step02_ToWorld", WORLD_BUTTON), scene_wait_step("Step03_WaitWorld"),
            time_step("Step04_Wait"), camera_step("Step05_ToFarm", FARM), touch_3d_step("Step06_Farm", FARM),
            finger_step("Step07_Gather", GATHER_BUTTON, GATHER_MENU), finger_step("Step08_Confirm", MARCH_CONFIRM),
            time_step("Step09_Wait", 1.0), finger_step("Step10_ToCity", WORLD_BUTTON),
            sync_step("Step11_Report")]},
        # The last phase: a wait, then the closing line, whose tap ends the tutorial.
        {"name": "Phase7", "children": [time_step("Step00_Wait"),
                                        dialogue_step("Step01_Line", PHASE_LINES[7]),
                                        sync_step("Step02_Report")]},
    ]
    return {
        "name": "Tutorial", "ui": True, "rect": {"fill": True},
        "components": [{"type": "Canvas"}],
        "children": [
            # Keeps taps from the screens below except through the finger and the catcher.
            node("Blocker", [image([0, 0, 0, 0.01])]),
            {"name": "Phase", "children": phases},
            node("FullScreenTouch", [image([0, 0, 0, 0.2]), {"type": "Button"}], active=False),
        ],
    }


# The content tutorial shown when the lord reaches level 2 and when the castle's second level unlocks the
# trading port: the advisor's line, then the finger on the lord's profile, whose screen shows what grew.
GROWTH_TUTORIAL = "ContentsTutorial_Growth"
GROWTH_LINE = 3
LORD_PROFILE = "HUD_Town/Group_Top/btn_User_Profile"
# The castle's show names an unlocked building by the row its model holds: the trading port's first level.
TRADING_PORT = 1010301


def contents_tutorial():
    return {
        "name": GROWTH_TUTORIAL, "ui": True, "rect": {"fill": True},
        "components": [{"type": "Canvas"}],
        "children": [
            node("Blocker", [image([0, 0, 0, 0.01])]),
            {"name": "Phase", "children": [{"name": "Phase0", "children": [
                {"name": "Step00_Line", "components": [
                    {"type": "TutoralDialogue", "fields": {"DialogueID": GROWTH_LINE}}]},
                time_step("Step01_Wait"),
                finger_step("Step02_Profile", LORD_PROFILE),
            ]}]},
            node("FullScreenTouch", [image([0, 0, 0, 0.2]), {"type": "Button"}], active=False),
        ],
    }


def contents_connector():
    return {"type": "ContentsTutorialConnector", "fields": {
        "lordLevelUps": "2:%s" % GROWTH_TUTORIAL,
        "unlockBuildings": "%d:%s" % (TRADING_PORT, GROWTH_TUTORIAL)}}


def finger():
    # A pointing hand (tools/make-hud-icons.py) whose raised finger's tip is the pivot, on the target.
    hand = image([1, 1, 1, 1])
    hand["fields"]["sprite"] = "UI_HUD/Finger_Hand"
    return node("Finger", rect={"size": [120, 120], "pivot": [0.3, 1]}, children=[
        node("Button", [hand, {"type": "Button"}], rect={"fill": True})])


def intro_screen():
    slot = lambda i: node("Line%d" % i, [{"type": "Text", "fields": {
        "text": "", "fontSize": 40, "alignment": 4, "color": [1, 1, 1, 1], "raycastTarget": False}}],
        rect={"anchorMin": [0, 0.5], "anchorMax": [1, 0.5], "size": [-120, 80],
              "position": [0, 200 - 100 * i]})
    return {
        "name": "Intro", "ui": True, "rect": {"fill": True},
        "components": [{"type": "Canvas", "fields": {"overrideSorting": True, "sortingOrder": 9000}}],
        "children": [
            node("Blocker", [image([0, 0, 0, 0.55])]),
            node("Texts", children=[slot(i) for i in range(3)]),
            node("SkipButton", [image([0.9, 0.9, 0.9, 0.9]), {"type": "Button"}],
                 rect={"anchorMin": [1, 1], "anchorMax": [1, 1], "size": [200, 90], "position": [-130, -80]}),
        ],
    }


def intro_asset():
    def ph(name, kind, fields=None, children=None, sequencer=False):
        c = {"type": kind, "fields": dict(fields or {})}
        if sequencer:
            c["fields"]["isSequencer"] = True
        n = {"name": name, "components": [c]}
        if children:
            n["children"] = children
        return n
    return {
        "name": "intro",
        "children": [
            {"name": "UI"},
            {"name": "Phase", "children": [
                ph("Opening", "IntroStartNotifier"),
                ph("Narration", "IntroSpeach", {"speachKeys": "$$Long ago,$$a lord came to the valley.",
                                                 "retainTime": 0.25}),
                ph("Final", "IntroSpeach", {"speachKeys": "$$Now the city waits for you.", "retainTime": 0.15}),
            ]},
        ],
    }


def write(path, value):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as out:
        json.dump(value, out, indent=1)
        out.write("\n")


write("UI_Prefabs/Introduction/Tutorial.prefab", tutorial())
write("UI_Prefabs/Introduction/Finger.prefab", finger())
write("UI_Prefabs/Introduction/Intro.prefab", intro_screen())
write("Intro_prefeb/intro.prefab", intro_asset())
write("UI_Prefabs/Introduction/%s.prefab" % GROWTH_TUTORIAL, contents_tutorial())
write("Connector/ContentsTutorialConnector.asset", contents_connector())
