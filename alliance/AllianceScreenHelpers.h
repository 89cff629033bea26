#pragma once

// Small lookups the alliance's screens share: the controller hub, the player and his alliance, the player's
// clock, and null-safe showing, labelling and node finding.

#include <string>
#include <string_view>
#include <vector>

#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "core/DateTime.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "model/alliance/Alliance.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Client::AllianceScreens {

// "A/B/C": the first node named A anywhere below `root` (itself first by path), then B/C under it.
inline Motor::Transform* Under(Motor::Transform* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    if (Motor::Transform* direct = root->Find(path)) return direct;
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    std::vector<Motor::Transform*> stack{root};
    while (!stack.empty()) {
        Motor::Transform* node = stack.back();
        stack.pop_back();
        if (node != root && node->name() == first)
            return slash == std::string_view::npos ? node : node->Find(path.substr(slash + 1));
        for (int i = node->childCount() - 1; i >= 0; --i)
            stack.push_back(node->GetChild(i));
    }
    return nullptr;
}

inline Controller::GameController* Hub() {
    return Controller::GameController::Verify() ? Controller::GameController::Instance() : nullptr;
}

inline Model::User* Me() {
    Controller::GameController* game = Hub();
    return game != nullptr ? game->CurrentUser().get() : nullptr;
}

inline Model::Alliance* CurrentAlliance() {
    Controller::GameController* game = Hub();
    return game != nullptr && game->Alliance().Joined() ? game->Alliance().Alliance().get() : nullptr;
}

inline DateTime Now() {
    Model::User* user = Me();
    return user != nullptr ? user->Now() : DateTime();
}

inline int32_t MyID() {
    Model::User* user = Me();
    return user != nullptr ? user->ID() : 0;
}

inline int32_t MyAllianceID() {
    Model::User* user = Me();
    return user != nullptr ? user->Alliance().AllianceID() : 0;
}

inline void Show(Motor::Component* control, bool shown) {
    if (control != nullptr) control->gameObject()->SetActive(shown);
}

inline void SetText(Label* label, const std::string& text) {
    if (label != nullptr) label->SetLabel(text);
}

} // namespace Tarnwick::Skarvo::Client::AllianceScreens
