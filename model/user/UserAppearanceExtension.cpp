/*
 * Fills an appearance record from a user's components, such as general, city, alliance, buff and
 * skin. From starts with a blank record, while Apply brings an existing one up to date and reports
 * whether it differed, so a caller can tell when there is something new to pass on.
 */
#include "model/user/UserAppearanceExtension.h"

#include "core/MathHelper.h"
#include "core/TimeHelper.h"
#include "data/ModifierTrait.h"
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

// Equal values leave the flag as it was, so a true set by an earlier field survives the later
// ones.
template <class T> void Update(T& field, const T& value, bool& changed) {
    if (field == value) return;
    field = value;
    changed = true;
}

} // namespace

UserAppearance UserAppearanceExtension::From(const User* user) {
    UserAppearance appearance;
    if (!user) return appearance;
    // Apply does not touch the id, so it has to be set here.
    appearance.userID = user->ID();
    // The returned flag is not needed, since the record was created just above.
    Apply(appearance, *user);
    return appearance;
}

bool UserAppearanceExtension::Apply(UserAppearance& appearance, const User& user) {
    bool changed = false;
    const auto& general = user.General();
    const auto& city = user.City();
    Update(appearance.lordIconIndex, general.IconIndex(), changed);
    Update(appearance.name, general.Name(), changed);
    Update(appearance.lordLevel, general.Level(), changed);
    Update(appearance.castleLevel, city.CastleLevel(), changed);
    // The finish time is converted first, so the comparison is made in the form the record stores.
    Update(appearance.castleUpgradeFinishTime, TimeHelper::ToShort(city.CastleUpgradeFinishTime()), changed);
    Update(appearance.banishTime, general.BanishTime(), changed);
    Update(appearance.bleedingEndTime, general.BleedingEndTime(), changed);
    Update(appearance.lastCaptiveReleaseTime, user.Jail().LastCaptiveReleaseTime(), changed);
    // Power is shown as 32 bits; a larger total shows as the largest.
    Update(appearance.power, MathHelper::ClampToInt32(user.TotalPower()), changed);
    Update(appearance.allianceID, user.Alliance().AllianceID(), changed);
    Update(appearance.vip, user.Vip().IsActive(), changed);
    Update(appearance.ShieldEndTime, user.Buff().GetShieldTime(), changed);
    Update(appearance.FogEndTime, user.Buff().GetEndTime(ModifierTrait::FogOfWar), changed);
    Update(appearance.castleSkinID, user.Skin().ActiveCastleSkinID(), changed);
    Update(appearance.castleSkinEndTime, user.Skin().ActiveCastleSkinEndTime(), changed);
    return changed;
}

} // namespace Tarnwick::Skarvo::Model
