#pragma once

// What the flag screens' tests share: the sample art of the emblems from the built bundles, the sample
// templates of the emblem and the editor, and a player in an alliance of a chosen grade with a chosen
// flag and gold.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "app/assets/ResourceManager.h"
#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "engine/AssetBundle.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceFlagComponent.h"
#include "model/alliance/AllianceMember.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleAtlases.h"

namespace Tarnwick::Skarvo::Testing::AllianceFlagScreens {

inline constexpr int32_t AllianceID = 77;

// The sprite atlas bundle of the emblems ("spriteatlas.ui_alliance") in the resource store.
inline void LoadEmblemArt() {
    LoadSampleAtlas("spriteatlas.ui_alliance");
}

// The player (a member of `grade`) in an alliance whose flag is (shape, colour, mark), with `gold`.
inline std::shared_ptr<Model::Alliance> Join(Client::Controller::GameController& game,
                                             Model::AllianceMemberGrade grade, int32_t shape, int32_t color,
                                             int32_t mark, int32_t gold) {
    auto user = game.CurrentUser();
    auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", "Hello"),
                                            Localization::LanguageCode::None);
    alliance->SetID(AllianceID);
    alliance->Member().AddMember(
        std::make_shared<Model::AllianceMember>(user->ID(), "me", 5, 5, 1000, grade, 0));
    if (grade == Model::AllianceMemberGrade::Master)
        FieldOf<int32_t>(alliance->Member(), "masterUserID") = user->ID();
    alliance->Flag().SetPreset(shape, color, mark);
    game.Alliance().SetAlliance(alliance);
    user->Alliance().SetAllianceID(AllianceID);
    auto& inventory = user->Inventory();
    if (inventory.Gold() > 0) inventory.PayGold(inventory.Gold(), false, false);
    inventory.DepositGold(gold, 0);
    return alliance;
}

// The centre of a node in screen pixels.
inline Motor::Vector2 CentreOf(Motor::Transform* node) {
    auto* rect = dynamic_cast<Motor::RectTransform*>(node);
    return rect != nullptr ? Motor::RectTransformUtility::WorldRect(*rect).center() : Motor::Vector2{};
}

} // namespace Tarnwick::Skarvo::Testing::AllianceFlagScreens
