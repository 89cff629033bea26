// Steps the read checks' alliance openings share: a tap on a screen's control or on a drawn part's, and on
// the world map the way to the alliance's war screen (the map's alliance button, the main screen's war
// entry) and its rally rows.

#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "alliance/AllianceBattleBriefingPopup.h"
#include "alliance/AllianceMainPopup.h"
#include "data/AllianceContent.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "hud/UIBaseHUD.h"
#include "tests/client/ScreensReadOpenings.h"
#include "tests/client/WorldOpeningSteps.h"

namespace Tarnwick::Skarvo::Testing::AllianceOpeningSteps {

using Step = ScreenOpening::Step;

// The drawn node at that path under a root ("" for the root itself), or null.
inline Motor::Transform* Shown(Motor::Transform* root, const std::string& path) {
    Motor::Transform* node = root == nullptr ? nullptr : path.empty() ? root : root->Find(path);
    return node != nullptr && node->gameObject()->activeInHierarchy() ? node : nullptr;
}

// The drawn node of that name under the node, depth first.
inline Motor::Transform* ShownNamed(Motor::Transform* node, const std::string& name) {
    if (node == nullptr || !node->gameObject()->activeInHierarchy()) return nullptr;
    if (node->gameObject()->name() == name) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (Motor::Transform* found = ShownNamed(node->GetChild(i), name)) return found;
    return nullptr;
}

// A tap on the newest screen's control at that path.
inline Step OnScreen(const ScreenTaps& tap, const std::string& path) {
    return [&tap, path](Client::PopupMenuBase* shown) {
        Motor::Transform* node = shown != nullptr ? Shown(shown->transform(), path) : nullptr;
        return node != nullptr && tap.onVisible(node);
    };
}

// A tap on the control at `path` of the `nth` drawn part of kind T of the newest screen.
template <class T> Step OnPart(const ScreenTaps& tap, const std::string& path, int nth = 0) {
    return [&tap, path, nth](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        int seen = 0;
        for (T* part : shown->transform()->template GetComponentsInChildren<T>())
            if (part->gameObject()->activeInHierarchy() && seen++ == nth)
                if (Motor::Transform* node = Shown(part->transform(), path)) return tap.onVisible(node);
        return false;
    };
}

// Frames for the map to load: each step comes some frames after the one before.
inline std::vector<Step> Waiting(int steps) {
    return std::vector<Step>(static_cast<std::size_t>(steps), [](Client::PopupMenuBase*) { return true; });
}

// The city's world button (nothing to tap once the map is shown); from the minimap, where the world map's
// openings end, the back key brings the map back.
inline Step ToTheMap(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        if (WorldOpeningSteps::World() != nullptr) return true;
        Motor::GameObject* button = Motor::GameObject::Find("btn_World");
        Motor::Transform* face = button != nullptr ? button->transform()->Find("btn") : nullptr;
        if (face != nullptr && face->gameObject()->activeInHierarchy()) return tap.onVisible(face);
        tap.back();
        return true;
    };
}

// The steps after the map is shown again (the world map's openings end on the minimap).
inline std::vector<Step> OnTheMap(const ScreenTaps& tap, std::vector<Step> then) {
    std::vector<Step> steps{ToTheMap(tap)};
    for (Step& wait : Waiting(12))
        steps.push_back(std::move(wait));
    for (Step& step : then)
        steps.push_back(std::move(step));
    return steps;
}

// The map's alliance button, then the main screen's war entry.
inline Step OnTheAllianceButton(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase*) {
        Client::WorldScene* world = WorldOpeningSteps::World();
        Client::UIBaseHUD* hud = world != nullptr ? world->HUD() : nullptr;
        Motor::Transform* node =
            hud != nullptr ? hud->transform()->Find("Group_Bottom/Group_Common/Group_Menu/05_btn") : nullptr;
        return node != nullptr && node->gameObject()->activeInHierarchy() && tap.onVisible(node);
    };
}
inline Step OnTheWarEntry(const ScreenTaps& tap) {
    return [&tap](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* cell : shown->transform()->GetComponentsInChildren<Client::UIAllianceLandingPageItem>())
            if (cell->gameObject()->activeInHierarchy() && cell->Data && cell->Data->content &&
                cell->Data->content->Trait() == Model::AllianceContentTrait::Battle)
                if (Motor::Transform* button = ShownNamed(cell->transform(), "Button"))
                    return tap.onVisible(button);
        return false;
    };
}

// The first drawn rally row's button of that name.
inline Step OnTheRallyRow(const ScreenTaps& tap, std::string button) {
    return [&tap, button](Client::PopupMenuBase* shown) {
        if (shown == nullptr) return false;
        for (auto* row : shown->transform()->GetComponentsInChildren<Client::AllianceBattleBriefingItem>())
            if (row->gameObject()->activeInHierarchy())
                if (Motor::Transform* node = ShownNamed(row->transform(), button)) return tap.onVisible(node);
        return false;
    };
}

} // namespace Tarnwick::Skarvo::Testing::AllianceOpeningSteps
