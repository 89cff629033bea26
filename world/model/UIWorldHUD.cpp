/*
 * Switches the shared HUD from its city groups to its world groups once, on Awake, then looks up
 * the world controls by child name and keeps references to those that change later. Presses flow
 * outwards through Call to whichever handler is set at that moment, and values flow inwards
 * through the small setters. A child missing from the layout leaves its reference empty, and the
 * setters for it then do nothing, so they may also be called before Awake.
 */
#include "world/model/UIWorldHUD.h"

#include "app/assets/AssetAssist.h"
#include "data/Guidance.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"
#include "hud/GuidanceTracker.h"
#include "ui/controls/Button.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "world/marches/UIMarchQueue.h"

namespace Tarnwick::Skarvo::Client {

void UIWorldHUD::Awake() {
    UIBaseHUD::Awake();
    for (const auto& [name, group] : CityGroups())
        if (Motor::GameObject* node = group.Get()) node->SetActive(false);
    for (const auto& [name, group] : WorldGroups())
        if (Motor::GameObject* node = group.Get()) node->SetActive(true);
    InitializeWorldControls();
    Motor::Transform* bottom = FindChild("Group_Bottom", transform());
    Motor::Transform* world = bottom != nullptr ? FindChild("btn_World", bottom) : nullptr;
    // The engine image found here only locates the node; the new sprite goes through the Image
    // wrapper that FindImage returns for it.
    if (world != nullptr)
        if (auto* image = world->GetComponentInChildren<Motor::Image>(true)) {
            Image* wrapper = FindImage(image->transform());
            if (wrapper != nullptr) wrapper->SetImage(AssetAssist::LoadSprite(WorldButtonSprite));
        }
}

// Wires whatever part of the layout it finds; a missing child skips only what hangs below it. The
// button lambdas hold the HUD and read the handler member when pressed, so a handler can be set or
// replaced after Awake without wiring again. A copied HUD starts with empty handlers and
// references, since its copy constructor copies only the base, and is wired by its own Awake.
void UIWorldHUD::InitializeWorldControls() {
    auto group = [this](const char* key) -> Motor::Transform* {
        auto found = WorldGroups().find(key);
        Motor::GameObject* node = found != WorldGroups().end() ? found->second.Get() : nullptr;
        return node != nullptr ? node->transform() : nullptr;
    };
    if (Motor::Transform* bottom = group("bottom")) {
        locationParent = FindChild("World_Location", bottom);
        if (Motor::Transform* panel = locationParent.Get()) {
            if (Motor::Transform* text = FindChild("Text", panel)) locationText = FindLabel(text);
            if (Motor::Transform* node = FindChild("01_Btn", panel))
                if (Button* search = FindButton(node))
                    search->SetAction(
                        [this](void* s, EventArgs<>& a) { Call(CoordinateSearchConfirm, s, a); });
            if (Motor::Transform* node = FindChild("Bookmark_Btn", panel))
                if (Button* marks = FindButton(node))
                    marks->SetAction([this](void* s, EventArgs<>& a) { Call(bookMarkList, s, a); });
            compassObject = FindChild("02_Btn_Compass", panel);
            if (Motor::Transform* compass = compassObject.Get()) {
                // The button sits on the icon, a child of the compass. SetCompassAngle therefore
                // turns the icon alone and the distance text beside it stays upright, while
                // SetActiveCompass hides both.
                if (Motor::Transform* icon = FindChild("Icon", compass)) {
                    compassButton = FindButton(icon);
                    if (Button* button = compassButton.Get())
                        button->SetAction([this](void* s, EventArgs<>& a) { Call(FocusOnHome, s, a); });
                }
                if (Motor::Transform* text = FindChild("Text", compass)) cityDistanceText = FindLabel(text);
            }
        }
    }
    if (Motor::Transform* right = group("right"))
        if (Motor::Transform* node = FindChild("Btn_WorldSearch", right)) {
            if (Button* search = FindButton(node))
                search->SetAction([this](void* s, EventArgs<>& a) { Call(ClickWorldSearchHandler, s, a); });
            // Guidance points at the world search (a quest's hunt or gathering starts there).
            auto* tracker = node->gameObject()->GetOrAddComponent<GuidanceTracker>();
            tracker->TargetName =
                Model::GuidanceTarget::GetName(Model::GuidanceTargetTrait::Button, "Finder");
            tracker->IsUI = true;
        }
    Motor::Transform* left = group("left");
    Motor::Transform* marches = left != nullptr ? FindDeepChild("Group_World", left) : nullptr;
    // What follows needs this group, so the return must stay behind the bottom and right wiring.
    // Without the group marchQueueList stays empty and HasMarchQueueList answers false.
    if (marches == nullptr) return;
    marches->gameObject()->SetActive(true);
    marchGroup = marches;
    if (Motor::Transform* node = FindChild("Btn_WorldMap", marches))
        if (Button* map = FindButton(node))
            map->SetAction([this](void* s, EventArgs<>& a) { Call(ClickMinimap, s, a); });
    if (Motor::Transform* node = FindChild("MarchQueue", marches)) {
        UIMarchQueueList* list = node->gameObject()->GetOrAddComponent<UIMarchQueueList>();
        // The list reports only the row. It is passed on as the sender, with an empty argument
        // object, because Call takes its arguments by non-const reference.
        list->SetClickMarchQueueEvent([this](UIMarchQueue* row) {
            EventArgs<> args;
            Call(ClickMarchQueue, row, args);
        });
        list->SetMarchShortcutClick([this](UIMarchQueue* row) {
            EventArgs<> args;
            Call(MarchShortcutClick, row, args);
        });
        marchQueueList = list;
    }
}

void UIWorldHUD::SetActiveLocation(bool isActive) {
    if (Motor::Transform* panel = locationParent.Get()) panel->gameObject()->SetActive(isActive);
}

std::string UIWorldHUD::LocationText(int32_t x, int32_t y) {
    return UITextExtension::AsCoordinateText(x, y);
}

void UIWorldHUD::SetLocation(int32_t x, int32_t y) {
    if (Label* label = locationText.Get()) label->SetLabel(LocationText(x, y));
}

void UIWorldHUD::SetActiveCompass(bool isActive) {
    if (Motor::Transform* compass = compassObject.Get()) compass->gameObject()->SetActive(isActive);
}

// Asks the icon's button rather than the compass node, so the answer is also false while a parent
// such as the location panel is hidden.
bool UIWorldHUD::IsCompassActive() const {
    const Button* button = compassButton.Get();
    return button != nullptr && button->ActiveInHierarchy();
}

void UIWorldHUD::SetCompassAngle(float angle) {
    // This check also covers a missing button, which the next line dereferences.
    if (!IsCompassActive()) return;
    compassButton->transform()->SetLocalRotation(Motor::Quaternion::Euler(0.0f, 0.0f, angle));
}

void UIWorldHUD::SetOwnerCastelDistance(int32_t distance) {
    if (Label* label = cityDistanceText.Get()) label->SetLabel(UITextExtension::AsCommaString(distance));
}

void UIWorldHUD::InstantReturnMarch(int64_t marchID) {
    if (UIMarchQueueList* list = marchQueueList.Get()) list->ForceFinishQueue(marchID);
}

void UIWorldHUD::UpdateMarch(int64_t marchID) {
    if (UIMarchQueueList* list = marchQueueList.Get()) list->UpdateMarch(marchID);
}

} // namespace Tarnwick::Skarvo::Client
