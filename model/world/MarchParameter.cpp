/*
 * Changes a march request in place: divine-power values add up per ability, while a troop count is
 * overwritten.
 */
#include "model/world/MarchParameter.h"

#include "core/DictionaryExtension.h"

namespace Tarnwick::Skarvo::Model::World {

void MarchParameter::IncreaseDivinePowerAbility(ModifierTrait ability, int32_t value) {
    DictionaryExtension::IncreaseValue(*divinePowerAbilities, ability, value);
}

void MarchParameter::IncreaseDivinePowerAbility(const AbilityMap& abilities) {
    // Adding a map to itself would walk it while it changes.
    if (&abilities == divinePowerAbilities.get()) {
        // The copy keeps the source fixed, so every value is added to itself once and 5 becomes
        // 10.
        const AbilityMap copy = abilities;
        DictionaryExtension::IncreaseValue(*divinePowerAbilities, copy);
        return;
    }
    DictionaryExtension::IncreaseValue(*divinePowerAbilities, abilities);
}

void MarchParameter::SetTroop(int32_t troopID, int32_t count) {
    // TryGet yields a pointer to the stored count, so the assignment changes the map itself.
    if (int32_t* held = troops->TryGet(troopID)) *held = count;
}

} // namespace Tarnwick::Skarvo::Model::World
