/*
 * Adds troop counts into per-id lists with one entry per tier, and sums a list to give the total
 * for an id.
 */
#include "data/UserUnit.h"

#include <string>

#include "core/StandardExceptions.h"
#include "data/Troop.h"

using namespace Tarnwick::Skarvo;
using Tarnwick::Skarvo::Model::Troop;

void UserUnit::AddUnit(const std::shared_ptr<Unit>& unit) {
    if (!unit) return;
    // The first unit of an id creates zero-count entries for the tiers of its category, so later
    // additions only raise a count.
    if (!units.ContainsKey(unit->id)) {
        auto troop = Troop::Get(unit->id);
        if (!troop) throw ArgumentException("Invalid troop id " + std::to_string(unit->id));
        List<std::shared_ptr<MinionUnit>> list;
        for (const auto& sameCategory : Troop::GetAll(troop->Category()))
            list.Add(std::make_shared<MinionUnit>(unit->id, sameCategory->Tier(), 0));
        units.Add(unit->id, std::move(list));
    }
    auto& list = units[unit->id];
    // The tier selects by position, so tier 3 raises the entry at index 2 and tier 0 is rejected
    // as index -1.
    int32_t index = unit->tier - 1;
    if (index < 0 || index >= list.Count())
        throw ArgumentOutOfRangeException("Invalid tier " + std::to_string(unit->tier));
    list[index]->IncreaseCount(unit->count);
}

int32_t UserUnit::GetCount(int32_t id) const {
    const auto* list = units.TryGet(id);
    if (list == nullptr) return 0;
    uint32_t sum = 0; // wraps like the other counters
    for (const auto& entry : *list)
        sum += static_cast<uint32_t>(entry->count);
    return static_cast<int32_t>(sum);
}
