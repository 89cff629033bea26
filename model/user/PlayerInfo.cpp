/*
 * Copies a user's public figures out of his components, so later changes to the user do not reach
 * a PlayerInfo already made.
 */
#include "model/user/PlayerInfo.h"

#include "core/MathHelper.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserStatisticsComponent.h"

namespace Tarnwick::Skarvo::Model {

// TotalPower is 64-bit and battlePower 32-bit, so the power is clamped instead of wrapping.
PlayerInfo::PlayerInfo(const User& user)
    : iconIndex(user.General().IconIndex()), name(user.General().Name()),
      allianceID(user.Alliance().AllianceID()), lordLevel(user.General().Level()),
      castleLevel(user.City().CastleLevel()), battlePower(MathHelper::ClampToInt32(user.TotalPower())),
      kill(user.Statistics().Get(GameStatistics::PVPKilledTroopCount)) {}

} // namespace Tarnwick::Skarvo::Model
