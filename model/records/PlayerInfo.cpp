/*
 * Fills a player's summary from the user's components, then optionally adds the alliance's short
 * name and the name of the player's grade.
 */
#include "model/records/PlayerInfo.h"

#include "core/MathHelper.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserStatisticsComponent.h"

namespace Tarnwick::Skarvo::Model {

// Total power is clamped to the int32 range, so a larger value ends at the limit.
PlayerInfo::PlayerInfo(const User& user)
    : iconIndex(user.General().IconIndex()), name(user.General().Name()),
      allianceID(user.Alliance().AllianceID()), lordLevel(user.General().Level()),
      castleLevel(user.City().CastleLevel()), battlePower(MathHelper::ClampToInt32(user.TotalPower())),
      kill(user.Statistics().Get(GameStatistics::PVPKilledTroopCount)) {}

PlayerInfo::PlayerInfo(const User& user, const Alliance* alliance) : PlayerInfo(user) {
    if (!alliance) return;
    allianceShortName = alliance->General().ShortName();
    const auto members = alliance->Member().Members();
    const auto* member = members.TryGet(user.ID());
    // A user who isn't in the member list keeps the short name set above but gets no position.
    if (!member || !*member) return;
    // Grades count from 1 and the name list from 0, so grade 3 takes names[2]; a grade without an
    // entry leaves position unset.
    const int32_t index = static_cast<int32_t>((*member)->Grade()) - 1;
    const auto& names = alliance->Member().GradeNames();
    if (names && index >= 0 && index < names->Count()) position = (*names)[index];
}

} // namespace Tarnwick::Skarvo::Model
