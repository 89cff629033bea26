#pragma once

#include <cstdint>

#include "data/Unit.h"

// A troop count of one's own army.
class MinionUnit : public Unit {
public:
    MinionUnit(int32_t id, int32_t tier, int32_t count) : Unit(id, tier, count) {}
};
