#pragma once

#include <cstdint>
#include <memory>

#include "core/List.h"
#include "core/SortedDictionary.h"
#include "data/MinionUnit.h"
#include "data/UserData.h"

// Troop counts by troop id, one entry per tier of the troop's category.
class UserUnit : public UserData {
public:
    void Initialize() override {}

    // Adds the unit's count to its tier. The first unit of an id makes the id's list: one entry (the id, the
    // tier of each troop of that troop's category, count 0) per troop of the category, in table order. An
    // absent unit is ignored; an id that is no troop, or a tier outside the list, throws an argument error.
    void AddUnit(const std::shared_ptr<Unit>& unit);
    // The sum of the id's counts; 0 when it has none.
    int32_t GetCount(int32_t id) const;

    Tarnwick::Skarvo::SortedDictionary<int32_t, Tarnwick::Skarvo::List<std::shared_ptr<MinionUnit>>> units;
};
