#pragma once

// The alliance the alliance screens' tests open: "Ravens" [RVN], with the logged-in player as a member of
// a chosen grade, made his alliance on the hub and on his copy.

#include <cstdint>
#include <memory>

#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"

namespace Tarnwick::Skarvo::Testing {

// The player's row in `alliance`, at `grade` (any row of his before goes).
inline void SetMemberGrade(Model::Alliance& alliance, int32_t userID, Model::AllianceMemberGrade grade) {
    alliance.Member().RemoveMember(userID);
    alliance.Member().AddMember(std::make_shared<Model::AllianceMember>(userID, "me", 5, 5, 1000, grade, 0));
}

// The sample alliance (id `id`) with the player at `grade`, his alliance.
inline std::shared_ptr<Model::Alliance> JoinSampleAlliance(Client::Controller::GameController& game,
                                                           Model::AllianceMemberGrade grade,
                                                           int32_t id = 77) {
    auto alliance = Model::Alliance::Create(Model::AllianceCreateParameter("Ravens", "RVN", ""),
                                            Localization::LanguageCode::None);
    alliance->SetID(id);
    SetMemberGrade(*alliance, game.CurrentUser()->ID(), grade);
    game.Alliance().SetAlliance(alliance);
    game.CurrentUser()->Alliance().SetAllianceID(id);
    return alliance;
}

} // namespace Tarnwick::Skarvo::Testing
