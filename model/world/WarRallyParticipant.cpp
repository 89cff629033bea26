/*
 * Copies what a rally list shows from a march and its owner's appearance into one entry.
 */
#include "model/world/WarRallyParticipant.h"

#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "model/world/March.h"

namespace Tarnwick::Skarvo::Model::World {

// The default constructor runs first and creates both maps, so the loops below can fill them
// without a null check.
WarRallyParticipant::WarRallyParticipant(const March& march) : WarRallyParticipant() {
    const auto& owner = march.UserAppearance();
    if (!owner) throw ArgumentException("march: a rally participant's march needs its owner's appearance");
    marchID = march.ID();
    name = owner->Name();
    portrait = owner->LordIconIndex();
    castleLevel = owner->GetCastleLevel(TimeHelper::Now());
    troopCount = march.TotalTroopCount();
    arrivalTime = march.Trait() == MarchTrait::JoinRally ? march.EndTime() : DateTime::MinValue;
    for (const auto& [troopID, count] : march.Troops())
        troops->Set(troopID, count);
    // Null heroes are skipped, and only the pointer is stored, not a copy of the hero.
    for (const auto& hero : march.Heroes())
        if (hero) heroes->Set(hero->FamilyID(), hero);
}

// Derived from the march id, so it follows SetMarchID.
int32_t WarRallyParticipant::UserID() const {
    return March::GetUserID(marchID);
}

} // namespace Tarnwick::Skarvo::Model::World
