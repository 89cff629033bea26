/*
 * Turns the player's model data into plain rows and totals that the embassy can draw. Both
 * builders walk a collection of marches, drop null entries and those IsReinforcement rejects, then
 * add each listed march's troops to the total. They keep no state, so a caller asks again after
 * the model changes.
 */
#include "city/screens/EmbassyLists.h"

#include "data/ModifierTrait.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"

namespace Tarnwick::Skarvo::Client::EmbassyLists {

namespace {

using Model::World::March;

// Both conditions are needed: a support march still on its way has the right trait but another
// status, and must not count as stationed troops.
bool IsReinforcement(const March& march) {
    return march.Trait() == Model::World::MarchTrait::SupportUser &&
           march.Status() == Model::World::MarchStatus::Reinforcing;
}

// An absent appearance or name gives an empty string, so the march still gets its row and its
// troops still count in Supported.
std::string OwnerName(const March& march) {
    const auto& appearance = march.UserAppearance();
    return appearance && appearance->Name() ? *appearance->Name() : std::string();
}

int32_t OwnerIcon(const March& march) {
    const auto& appearance = march.UserAppearance();
    return appearance ? appearance->LordIconIndex() : 0;
}

} // namespace

Upper Supported(const Model::User& user) {
    Upper upper;
    for (const auto& [id, march] : user.Army().Reinforcements()) {
        if (!march || !IsReinforcement(*march)) continue;
        const int32_t troops = march->TotalTroopCount();
        upper.rows.push_back({march->ID(), OwnerName(*march), OwnerIcon(*march), troops});
        upper.troops += troops;
    }
    // The capacity comes from the player's own status, not from the rows, so it is filled even
    // when nobody has sent troops.
    upper.capacity = user.Status().GetFinalValue(Model::ModifierTrait::MaxReinforcementValue);
    return upper;
}

// Finds the host's name by comparing each member's city location with the march's destination.
// Without an alliance no name can be found, so the list is empty and the total 0.
Lower Supporting(const Model::User& user, const Model::Alliance* alliance) {
    Lower lower;
    for (const auto& [id, march] : user.World().Marches()) {
        if (!march || !IsReinforcement(*march)) continue;
        const std::string* name = nullptr;
        if (alliance != nullptr)
            for (const auto& [memberID, member] : alliance->Member().Members())
                if (member && member->CityLocation() == march->Destination() && member->UserName())
                    name = &*member->UserName();
        // No member's city stands there any more: nothing to name, nothing to list.
        if (name == nullptr) continue;
        const int32_t troops = march->TotalTroopCount();
        lower.rows.push_back({march->ID(), *name, OwnerIcon(*march), troops});
        // Only listed rows are summed: with marches of 300 and 200 troops, where no member's city
        // matches the second, the total is 300.
        lower.troops += troops;
    }
    return lower;
}

} // namespace Tarnwick::Skarvo::Client::EmbassyLists
