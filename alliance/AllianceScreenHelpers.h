#pragma once

// Small lookups the alliance's screens share: the controller hub, the player and his alliance, the player's
// clock, null-safe showing, labelling and node finding, and the rally join both war screens offer.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/WorldController.h"
#include "core/DateTime.h"
#include "core/LogAssist.h"
#include "data/TileFamily.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/NodeLookup.h"
#include "engine/Transform.h"
#include "hud/MarchComposing.h"
#include "model/alliance/Alliance.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/world/WarRally.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Client::AllianceScreens {

// "A/B/C": the first node named A anywhere below `root` (itself first by path), then B/C under it.
inline Motor::Transform* Under(Motor::Transform* root, std::string_view path) {
    if (root == nullptr) return nullptr;
    // The direct path is only the first place looked at: what counts as a miss is the whole search's.
    if (Motor::Transform* direct = Motor::NodeLookup::FindOptional(*root, path)) return direct;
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
    Motor::NodeLookup::Missed(*root, path);
    return nullptr;
}

inline Controller::GameController* Hub() {
    return Controller::RunningGame();
}

inline Model::User* Me() {
    return Controller::SignedInUser();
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

// The march composer's request to join `rally`: its target, the troops it has room for, and the join sent
// with what the player confirms.
inline MarchComposeRequest RallyJoinRequest(const Model::World::WarRally& rally) {
    MarchComposeRequest request;
    request.TargetName = rally.TargetUserName().value_or(std::string());
    request.Destination = rally.Destination();
    request.TileFamilyID = rally.TargetTileID();
    request.JoinRally = true;
    request.Trait = Model::World::MarchTrait::JoinRally;
    request.MaxTroopCount = rally.MaxTroopCount();
    const int64_t host = rally.HostMarchID();
    request.Confirm = [host](std::shared_ptr<Model::World::MarchParameter> parameter) {
        if (Controller::GameController* game = Hub()) game->World().JoinRally(host, std::move(parameter));
    };
    return request;
}

// What a rally's target asks before the player joins, then `goOn`. The target's tile family decides: a hell
// gate goes on at once, and so do the throne and its posts when `throneTargets` (the member list offers
// those joins, the war overview's rows do not); any other family logs `warning` and stops. A player's city
// (no family) asks "CancelShield" first while the player's own shield still runs at `now`.
inline void ConfirmRallyJoin(const Model::World::WarRally& rally, bool throneTargets,
                             std::string_view warning, DateTime now, std::function<void()> goOn) {
    if (const auto family = Model::TileFamily::Get(rally.TargetTileID())) {
        const Model::TileTrait trait = family->Trait();
        if (trait == Model::TileTrait::HellGate ||
            (throneTargets && (trait == Model::TileTrait::Throne || trait == Model::TileTrait::ThronePost)))
            goOn();
        else
            LogAssist::Warning(warning);
        return;
    }
    Controller::GameController* game = Hub();
    Model::User* user = Me();
    if (game != nullptr && user != nullptr && now < user->Buff().GetShieldTime()) {
        if (auto& popup = game->Presenter().CreateBasicPopup) popup("CancelShield", std::move(goOn));
        return;
    }
    goOn();
}

} // namespace Tarnwick::Skarvo::Client::AllianceScreens
