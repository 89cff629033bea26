/*
 * Filters the modifier slots of a level row and resolves them to modifier definitions.
 */
#include "data/ModifierEffects.h"

#include "data/Modifier.h"

namespace Tarnwick::Skarvo::Model {

std::vector<ModifierSlot> FilledSlots(std::span<const ModifierSlot> slots) {
    std::vector<ModifierSlot> filled;
    for (const auto& slot : slots) {
        if (slot.first != ModifierTrait::None) filled.push_back(slot);
    }
    return filled;
}

ReadOnlyList<ModifierValue> CachedEffects(std::span<const ModifierSlot> pairs,
                                          std::shared_ptr<List<ModifierValue>>& cache) {
    // A filled cache is returned without looking at pairs, so each cache must belong to one fixed
    // set of slots.
    if (cache) return std::shared_ptr<const List<ModifierValue>>(cache);
    auto effects = std::make_shared<List<ModifierValue>>();
    bool complete = true;
    for (const auto& [trait, value] : pairs) {
        if (trait == ModifierTrait::None) continue;
        auto modifier = Modifier::Get(trait);
        // One missing row clears the flag for good, yet its value is still listed with a null
        // modifier.
        complete = complete && modifier != nullptr;
        effects->Add(ModifierValue(std::move(modifier), value));
    }
    if (complete) cache = effects;
    return std::shared_ptr<const List<ModifierValue>>(std::move(effects));
}

} // namespace Tarnwick::Skarvo::Model
