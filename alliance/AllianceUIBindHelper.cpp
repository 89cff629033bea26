/*
 * Computes the numbers behind the alliance badges from the current model on every call, keeping
 * nothing between calls. NotifyCount adds the three partial counts, and each part checks for an
 * alliance itself, so the sum is 0 without one.
 */
#include "alliance/AllianceUIBindHelper.h"

#include "controllers/AllianceController.h"
#include "controllers/AllianceSupportController.h"
#include "controllers/GameController.h"
#include "core/TimeHelper.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMarchInfo.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/world/MarchTrait.h"

namespace Tarnwick::Skarvo::Client {

int32_t AllianceUIBindHelper::SupportableCount(Controller::GameController& game) {
    if (!game.Alliance().Joined()) return 0;
    return static_cast<int32_t>(AllianceSupportData::SupportableList().size());
}

int32_t AllianceUIBindHelper::BattleCount(Controller::GameController& game) {
    const auto& alliance = game.Alliance().Alliance();
    if (!alliance) return 0;
    const DateTime now = TimeHelper::Now();
    const auto rallies = alliance->World().CurrentRallies();
    const auto members = alliance->Member().Members();
    int32_t count = 0;
    // A march still travelling counts until its EndTime: with EndTime 12:00 it is skipped from
    // 12:00 on, unless its status is Battle, which keeps it counted however late it is.
    for (const auto& [id, march] : alliance->World().CurrentMarches()) {
        if (!march) continue;
        if (march->Status != Model::World::MarchStatus::Battle && now >= march->EndTime) continue;
        // A march that hosts a rally counts at once, even when its destination is a member's city.
        if (rallies.ContainsKey(id)) {
            ++count;
            continue;
        }
        // Otherwise the destination is compared with each member's city, and one match is enough
        // to leave the march out.
        bool atMemberCity = false;
        for (const auto& [userID, member] : members)
            if (member && member->CityLocation() == march->Destination) {
                atMemberCity = true;
                break;
            }
        if (!atMemberCity) ++count;
    }
    return count;
}

int32_t AllianceUIBindHelper::OpenableGiftsCount(Controller::GameController& game) {
    // The user is checked too, because the gift count is read from the user's own alliance data.
    if (!game.Alliance().Joined() || !game.CurrentUser()) return 0;
    return game.CurrentUser()->Alliance().OpenableGiftCount();
}

int32_t AllianceUIBindHelper::NotifyCount(Controller::GameController& game) {
    return SupportableCount(game) + BattleCount(game) + OpenableGiftsCount(game);
}

} // namespace Tarnwick::Skarvo::Client
