/*
 * Builds and refreshes the snapshot of a player that others see, either from the full user model
 * or from an alliance member record. The constructor taking a user sets the id and leaves the rest
 * to Apply, which can be run again later and tells whether anything changed. The castle level is
 * kept beside its upgrade finish time, so the current level can be worked out without a new
 * snapshot.
 */
#include "model/user/UserAppearance.h"

#include "core/MathHelper.h"
#include "core/TimeHelper.h"
#include "data/ModifierTrait.h"
#include "model/alliance/AllianceMember.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserVipComponent.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// The flag is set but not cleared here, so one flag gathers the outcome of many calls. Both
// arguments deduce T, so a value must already have the field's type.
template <class T> void Update(T& field, const T& value, bool& changed) {
    if (field == value) return;
    field = value;
    changed = true;
}

} // namespace

UserAppearance::UserAppearance(const User* user) {
    if (!user) return;
    userID = user->ID();
    Apply(*user);
}

UserAppearance::UserAppearance(const AllianceMember& member)
    : userID(member.UserID()), lordIconIndex(member.IconIndex()), name(member.UserName()),
      lordLevel(member.LordLevel()), castleLevel(member.CastleLevel()),
      // A member record knows no upgrade; a zero finish time would read as one already done.
      castleUpgradeFinishTime(NoUpgrade), power(member.BattlePower()) {}

// The id is neither compared nor copied, so the record must already belong to this user.
bool UserAppearance::Apply(const User& user) {
    bool changed = false;
    const auto& general = user.General();
    const auto& city = user.City();
    Update(lordIconIndex, general.IconIndex(), changed);
    Update(name, general.Name(), changed);
    Update(lordLevel, general.Level(), changed);
    Update(castleLevel, city.CastleLevel(), changed);
    Update(castleUpgradeFinishTime, TimeHelper::ToShort(city.CastleUpgradeFinishTime()), changed);
    Update(banishTime, general.BanishTime(), changed);
    Update(bleedingEndTime, general.BleedingEndTime(), changed);
    Update(lastCaptiveReleaseTime, user.Jail().LastCaptiveReleaseTime(), changed);
    // Power is shown as 32 bits; a larger total shows as the largest.
    Update(power, MathHelper::ClampToInt32(user.TotalPower()), changed);
    Update(allianceID, user.Alliance().AllianceID(), changed);
    Update(vip, user.Vip().IsActive(), changed);
    Update(ShieldEndTime, user.Buff().GetShieldTime(), changed);
    Update(FogEndTime, user.Buff().GetEndTime(ModifierTrait::FogOfWar), changed);
    Update(castleSkinID, user.Skin().ActiveCastleSkinID(), changed);
    Update(castleSkinEndTime, user.Skin().ActiveCastleSkinEndTime(), changed);
    return changed;
}

// An upgrade counts from the finish time itself: level 9 with a finish time equal to now answers
// 10, while the stored level stays 9.
int32_t UserAppearance::GetCastleLevel(DateTime now) const {
    return TimeHelper::ToDateTime(castleUpgradeFinishTime) <= now ? castleLevel + 1 : castleLevel;
}

} // namespace Tarnwick::Skarvo::Model
