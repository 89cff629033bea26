/*
 * Builds a watchtower alert from a march, sorting it into one alert kind, and rounds a troop count
 * up to a fixed bound. Troop counts go into the alert's own map, while the rally stays shared with
 * the march.
 */
#include "model/records/MarchAlert.h"

#include "core/TimeHelper.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"
#include "model/world/March.h"

namespace Tarnwick::Skarvo::Model {

MarchAlert::MarchAlert(const User& user, const World::March& march) : MarchAlert() {
    using World::MarchStatus;
    using World::MarchTrait;
    // Support and scout marches are matched before the rally test, so such a march leaves Rally
    // null even when it has one.
    if (march.Trait() == MarchTrait::SupportUser) {
        Trait = MarchAlertTrait::Reinforcement;
    } else if (march.Trait() == MarchTrait::ScoutUser) {
        Trait = MarchAlertTrait::Scout;
    } else if (march.Rally()) {
        Trait = march.Status() == MarchStatus::Preparing ? MarchAlertTrait::RallyPreparation
                                                         : MarchAlertTrait::RallyIncoming;
        Rally = march.Rally();
    } else {
        Trait = MarchAlertTrait::Attack;
    }
    MarchID = march.ID();
    if (const auto& appearance = march.UserAppearance()) {
        Level = appearance->GetCastleLevel(TimeHelper::Now());
        Name = appearance->Name();
        IconIndex = appearance->LordIconIndex();
    }
    Origin = march.Origin();
    Destination = march.Destination();
    TileFamilyID = march.TileFamilyID();
    for (const auto& [troopID, count] : march.Troops())
        troops->Add(troopID, count);
    for (const auto& hero : march.Heroes())
        heroes->Add(hero->FamilyID(), user.Hero().Get(hero->FamilyID()));
    UpdateTime = march.UpdateTime();
    EndTime = march.EndTime();
}

int32_t MarchAlert::GetTroopScaleMax(int32_t count) {
    // The bounds ascend and the test is strict: 999 gives 1000, 1000 gives 5000, and 100000 or
    // more gives 100000.
    for (const int32_t bound : TroopMax) {
        if (bound > count) return bound;
    }
    return TroopMax.back();
}

} // namespace Tarnwick::Skarvo::Model
