/*
 * Copies a user's public figures into an alliance member record and keeps that copy current. The
 * constructor from a User and Apply read the same sources, so a figure added to one usually
 * belongs in the other too. Grade, joined time and logout time belong to the membership, and Apply
 * leaves them alone.
 */
#include "model/alliance/AllianceMember.h"

#include "core/MathHelper.h"
#include "core/Utility.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserWorldComponent.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// Saturates the counter to 32 bits, the width of the record's fields.
int32_t Statistic(const User& user, GameStatistics item) {
    return MathHelper::ClampToInt32(user.Statistics().Get(item));
}

} // namespace

UserAppearance AllianceMember::Appearance() const {
    UserAppearance appearance;
    appearance.userID = userID;
    appearance.lordIconIndex = iconIndex;
    appearance.name = userName;
    appearance.lordLevel = lordLevel;
    appearance.castleLevel = castleLevel;
    // A member record knows no upgrade; a zero finish time would read as one already done.
    appearance.castleUpgradeFinishTime = UserAppearance::NoUpgrade;
    appearance.power = battlePower;
    return appearance;
}

// The last logout time is not set here and keeps its default until SetLastLogoutTime or the codec
// writes it.
AllianceMember::AllianceMember(const User& user, AllianceMemberGrade grade)
    : userID(user.ID()), userName(user.General().Name()), grade(grade), lordLevel(user.General().Level()),
      castleLevel(user.City().CastleLevel()), battlePower(MathHelper::ClampToInt32(user.TotalPower())),
      iconIndex(user.General().IconIndex()),
      capturedCaptiveCount(Statistic(user, GameStatistics::CapturedCaptive)),
      executedCaptiveCount(Statistic(user, GameStatistics::ExecutedCaptive)),
      killedTroopCount(Statistic(user, GameStatistics::PVPKilledTroopCount)),
      cityLocation(user.World().CityLocation()), joinedTime(user.Now()) {}

// The parameters hide the members of the same name, so the name is moved out of the parameter.
AllianceMember::AllianceMember(int32_t userID, std::optional<std::string> userName, int32_t lordLevel,
                               int32_t castleLevel, int32_t battlePower, AllianceMemberGrade grade,
                               int32_t iconIndex)
    : userID(userID), userName(std::move(userName)), grade(grade), lordLevel(lordLevel),
      castleLevel(castleLevel), battlePower(battlePower), iconIndex(iconIndex),
      lastLogoutTime(DateTime::MinValue) {}

bool AllianceMember::Apply(const User& user) {
    // One flag is shared by all the calls and nothing returns early, so every field is refreshed
    // even after the first difference.
    bool changed = false;
    Utility::TestValue(userName, user.General().Name(), changed);
    Utility::TestValue(lordLevel, user.General().Level(), changed);
    Utility::TestValue(castleLevel, user.City().CastleLevel(), changed);
    // Clamped exactly as in the constructor: a total power of 3,000,000,000 is held as
    // 2,147,483,647 both times, so an unchanged user does not count as changed.
    Utility::TestValue(battlePower, MathHelper::ClampToInt32(user.TotalPower()), changed);
    Utility::TestValue(cityLocation, user.World().CityLocation(), changed);
    Utility::TestValue(iconIndex, user.General().IconIndex(), changed);
    Utility::TestValue(capturedCaptiveCount, Statistic(user, GameStatistics::CapturedCaptive), changed);
    Utility::TestValue(executedCaptiveCount, Statistic(user, GameStatistics::ExecutedCaptive), changed);
    Utility::TestValue(killedTroopCount, Statistic(user, GameStatistics::PVPKilledTroopCount), changed);
    return changed;
}

} // namespace Tarnwick::Skarvo::Model
