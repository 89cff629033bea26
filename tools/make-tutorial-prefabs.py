#!/usr/bin/env python3
"""Writes the sample templates of the introduction and the first-time tutorial:
UI_Prefabs/Introduction/{Finger,Tutorial,Intro,ContentsTutorial_Growth}.prefab, Intro_prefeb/intro.prefab
and the content tutorials' connector Connector/ContentsTutorialConnector.asset.

The first-time tutorial is a short story told by the advisor: each phase opens with its own line (dialogues
6 to 13), has the player do what the line names with the finger on the control or the building that does it,
and ends by reporting the phase: phase 0 builds a farm on the open field, phase 1 trains troops in the
barracks, phase 2 finishes the farm by the builder's free speed-up, phase 3 collects the sawmill's harvest,
phase 4 sends the idle builder to his next work, phase 5 tells the HUD, phase 6 goes to the staged world map,
sends a gathering march to its farm and comes back to the city. The finger taps stand where the onboarding
funnel counts them. Run from the repository root."""

import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "content")
QUEUE_BUTTON = "HUD_Town/Group_Left/Group_City/Group_Build/01_btn"
# The advisor's line that opens each phase, in phase order; the last one closes the tutorial.
PHASE_LINES = [6, 7, 8, 9, 10, 11, 12, 13]
# The city's slots (the Bg_City scene): the open field a new player's farm goes on (the first production slot
# holds the sawmill the local server gives him), the barracks' and the sawmill's.
CITY_SLOTS = "Bg_City_Root/slot"
FARM_SLOT, BARRACKS_SLOT, SAWMILL_SLOT = 22, 3, 21
# The construction screen's start (the timed one; the farm's work fits in the free time).
CONSTRUCT_START = "Building_Production/Group_Contents/Btn_Area/Button_box/02_btn"
# The barracks' ring (information and training) and the training screen's start.
RING_BUTTONS = "ContextMenu_Select_2ea/[ContextRoot]/Group_Function/Group_btn"
RING_TRAIN = "02_btn"
TRAIN_START = "Barracks_Production/Group_Bottom/Group_Btn_2ea_timer/02_btn"
# The bubbles over the city's buildings.
HARVEST_BUBBLES = "ContextMenu_Harvest"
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


def collect_step(name, path, collector):
    return {"name": name, "components": [
        {"type": "TutorialCollectButton", "fields": {"CollecterPath": collector, "CollectorButtonName": "Image"}},
        {"type": "TutorialFindPath", "fields": {"Path": path}}]}


def slot(number):
    return "%s/%d" % (CITY_SLOTS, number)


def tutorial():
    phases = [
        # A farm on the open field: the camera to it, the field tapped, the construction screen's start.
        {"name": "Phase0", "children": [
            dialogue_step("Step00_Line", PHASE_LINES[0]), camera_step("Step01_ToField", slot(FARM_SLOT)),
            touch_3d_step("Step02_Field", slot(FARM_SLOT)), finger_step("Step03_Build", CONSTRUCT_START),
            sync_step("Step04_Report")]},
        # Troops: the barracks tapped, its ring's training, the training screen's start.
        {"name": "Phase1", "children": [
            dialogue_step("Step00_Line", PHASE_LINES[1]), camera_step("Step01_ToBarracks", slot(BARRACKS_SLOT)),
            touch_3d_step("Step02_Barracks", slot(BARRACKS_SLOT)),
            finger_step("Step03_Train", RING_TRAIN, RING_BUTTONS), finger_step("Step04_Start", TRAIN_START),
            sync_step("Step05_Report")]},
        # The farm's work fits in the free time: the builder's button finishes it at once.
        {"name": "Phase2", "children": [
            dialogue_step("Step00_Line", PHASE_LINES[2]), time_step("Step01_Wait"), time_step("Step02_Wait"),
            time_step("Step03_Wait"), time_step("Step04_Wait"), finger_step("Step05_Free", QUEUE_BUTTON),
            sync_step("Step06_Report")]},
        # The sawmill's harvest bubble: the camera to the sawmill first, which the barracks' view leaves off
        # the screen, where no player could tap it.
        {"name": "Phase3", "children": [
            dialogue_step("Step00_Line", PHASE_LINES[3]), camera_step("Step01_ToSawmill", slot(SAWMILL_SLOT)),
            collect_step("Step02_Collect", slot(SAWMILL_SLOT), HARVEST_BUBBLES), sync_step("Step03_Report")]},
        # The idle builder's button, which finds him the next work.
        {"name": "Phase4", "children": [
            dialogue_step("Step00_Line", PHASE_LINES[4]), time_step("Step01_Wait"), time_step("Step02_Wait"),
            finger_step("Step03_Idle", QUEUE_BUTTON), sync_step("Step04_Report")]},
        # The HUD's bottom row is only told.
        {"name": "Phase5", "children": [
            dialogue_step("Step00_Line", PHASE_LINES[5]), time_step("Step01_Wait"), sync_step("Step02_Report")]},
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


# The content tutorial shown when the lord reaches level 2: the advisor's line, then the finger on the
# lord's profile, whose screen shows what grew. A content tutorial keeps nothing, so each one is named by
# one entry of the connector only: named again for a building (the trading port's unlock at castle level 2)
# it played a second time to a player who had already been through it at the lord's level-up.
GROWTH_TUTORIAL = "ContentsTutorial_Growth"
GROWTH_LINE = 3
LORD_PROFILE = "HUD_Town/Group_Top/btn_User_Profile"


def contents_tutorial():
    return {
        "name": GROWTH_TUTORIAL, "ui": True, "rect": {"fill": True},
        "components": [{"type": "Canvas"}],
        "children": [
            # The screen stays dimmed for the whole tutorial, its finger's step too: taps anywhere but the
            # finger stop here, and the dimmed screen shows it is held until the finger is tapped. The
            # line's catcher adds no dim of its own.
            node("Blocker", [image([0, 0, 0, 0.2])]),
            {"name": "Phase", "children": [{"name": "Phase0", "children": [
                {"name": "Step00_Line", "components": [
                    {"type": "TutoralDialogue", "fields": {"DialogueID": GROWTH_LINE}}]},
                time_step("Step01_Wait"),
                finger_step("Step02_Profile", LORD_PROFILE),
            ]}]},
            node("FullScreenTouch", [image([0, 0, 0, 0]), {"type": "Button"}], active=False),
        ],
    }


def contents_connector():
    return {"type": "ContentsTutorialConnector", "fields": {
        "lordLevelUps": "2:%s" % GROWTH_TUTORIAL,
        "unlockBuildings": ""}}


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
                 rect={"anchorMin": [1, 1], "anchorMax": [1, 1], "size": [200, 90], "position": [-130, -80]},
                 children=[node("Label", [{"type": "Text", "fields": {
                     "text": "$$Skip", "fontSize": 36, "alignment": 4, "color": [0.1, 0.1, 0.1, 1],
                     "raycastTarget": False}}])]),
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
                                                 "retainTime": 3.0}),
                ph("Final", "IntroSpeach", {"speachKeys": "$$Now the city waits for you.", "retainTime": 1.5}),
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
