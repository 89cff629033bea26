/*
 * Stores an end time per castle skin family and decides which skin row, if any, gives its
 * modifiers. The end-time map and the active skin id (0 for none) change independently, so a
 * family can keep running while switched off. Reads compare the stored end with the game clock, so
 * an ended skin stops giving values even before Refresh clears it. Switching on picks the row from
 * family and castle level, and BuildingLevelUp later moves the id to a higher row.
 */
#include "model/user/UserSkinComponent.h"

#include "core/MathHelper.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/CastleSkin.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

namespace {

// An end time moved by whole seconds, held within the date range: a long-lived skin stays "no end".
DateTime MoveBySeconds(DateTime time, int32_t seconds) {
    // The cast makes the product 64-bit, and a negative amount moves the time back, at most to
    // MinTicks.
    const int64_t ticks =
        MathHelper::Clamp(time.Ticks() + static_cast<int64_t>(seconds) * TimeSpan::TicksPerSecond,
                          DateTime::MinTicks, DateTime::MaxTicks);
    return DateTime(ticks);
}

} // namespace

int32_t UserSkinComponent::CastleLevel() const {
    return GetUser().City().CastleLevel();
}

DateTime UserSkinComponent::ActiveCastleSkinEndTime() const {
    const DateTime* end = castleSkins->TryGet(CastleSkin::GetFamilyID(activeCastleSkinID));
    return end ? *end : DateTime::MinValue;
}

bool UserSkinComponent::IsProceedSkin(int32_t familyID) const {
    const DateTime* end = castleSkins->TryGet(CastleSkin::GetFamilyID(familyID));
    // The end moment itself still counts: an end of 12:00:00 runs at exactly 12:00:00 and has
    // ended one tick later.
    return end != nullptr && *end >= TimeHelper::Now();
}

bool UserSkinComponent::IsProceedActiveCastleSkin() const {
    return IsProceedSkin(CastleSkin::GetFamilyID(activeCastleSkinID));
}

bool UserSkinComponent::IsActivateSkin(int32_t familyID) const {
    // The argument is compared as given, so it must be a family id; unlike IsProceedSkin, this
    // method does not reduce a skin id first.
    return CastleSkin::GetFamilyID(activeCastleSkinID) == familyID && IsProceedSkin(familyID);
}

void UserSkinComponent::ActivateCastleSkin(int32_t familyID) {
    const int32_t id = CastleSkin::GetSkinID(familyID, CastleLevel());
    // Checked before the assignment, so a failed call leaves the previous skin active. End times
    // are not touched here.
    if (!CastleSkin::Get(id)) throw SkarvoException(ExceptionCode::CityInvalidCastleSkinID);
    activeCastleSkinID = id;
}

void UserSkinComponent::ActivateCastleSkin(int32_t familyID, int32_t amount) {
    const int32_t id = CastleSkin::GetSkinID(familyID, CastleLevel());
    // Only a family both active and running is extended: with one hour left, 3600 more seconds
    // give two. The active id keeps its row. An active family that has ended falls through and
    // starts from now.
    if (IsActivateSkin(familyID)) {
        ExtendCastleSkin(id, amount);
        return;
    }
    if (!CastleSkin::Get(id)) throw SkarvoException(ExceptionCode::CityInvalidCastleSkinID);
    // A family that is not active starts afresh, also one still running but switched off: its entry is
    // replaced, not extended.
    activeCastleSkinID = id;
    castleSkins->Set(familyID, MoveBySeconds(TimeHelper::Now(), amount));
}

void UserSkinComponent::ExtendCastleSkin(int32_t skinID, int32_t timeAmount) {
    const int32_t key = CastleSkin::GetFamilyID(skinID);
    const DateTime* end = castleSkins->TryGet(key);
    if (end == nullptr) throw SkarvoException(ExceptionCode::CityInvalidCastleSkinID);
    // Counts from the stored end, not from now: a family that ended two hours ago and gains 3600
    // seconds still ended one hour ago.
    castleSkins->Set(key, MoveBySeconds(*end, timeAmount));
}

void UserSkinComponent::DeactivateCastle() {
    if (activeCastleSkinID == 0) return;
    const int32_t family = CastleSkin::GetFamilyID(activeCastleSkinID);
    if (!IsProceedSkin(family)) castleSkins->Remove(family);
    activeCastleSkinID = 0;
}

void UserSkinComponent::Refresh() {
    // The active family is compared with itself here, so only its end time decides.
    if (activeCastleSkinID != 0 && !IsActivateSkin(CastleSkin::GetFamilyID(activeCastleSkinID)))
        DeactivateCastle();
}

void UserSkinComponent::BuildingLevelUp() {
    if (activeCastleSkinID == 0) return;
    if (!IsProceedActiveCastleSkin()) {
        DeactivateCastle();
        return;
    }
    const auto skin = CastleSkin::Get(activeCastleSkinID);
    if (!skin) return;
    const int32_t castleLevel = CastleLevel();
    // The row only moves upward; a castle level at or below the row's changes nothing.
    if (skin->Level() >= castleLevel) return;
    // Needs a row for exactly this level. Without one the lower row stays active, and the next
    // call tries again with the level reached by then.
    if (const auto next = CastleSkin::Get(CastleSkin::GetFamilyID(skin->ID()), castleLevel))
        activeCastleSkinID = next->ID();
}

int32_t UserSkinComponent::GetValue(ModifierTrait trait) const {
    if (!IsProceedActiveCastleSkin()) return 0;
    const auto skin = CastleSkin::Get(activeCastleSkinID);
    if (!skin) return 0;
    int64_t sum = 0;
    for (const auto& effect : skin->Effects()) {
        // Several effects of the same trait add up; the 64-bit sum is clamped only once, at the
        // end.
        if (effect.Modifier() && effect.Modifier()->Trait() == trait) sum += effect.Value();
    }
    return MathHelper::ClampToInt32(sum);
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
