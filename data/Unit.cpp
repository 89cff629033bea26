/*
 * Holds a troop count and finds its definition in the troop table; the key, the counting and the
 * lookup use only the id, tier and count fields.
 */
#include "data/Unit.h"

#include <utility>

#include "data/Troop.h"

// Leaves id, tier and count at 0, so GetKey gives "0_0" for this form.
Unit::Unit(std::string _id, int32_t _tier, int32_t _count)
    : _id(std::move(_id)), _tier(_tier), _count(_count) {}

Unit::Unit(int32_t id, int32_t tier, int32_t count) : id(id), tier(tier), count(count) {}

std::string Unit::GetKey() const {
    return std::to_string(id) + "_" + std::to_string(tier);
}

void Unit::IncreaseCount(int32_t value) {
    // Wraps like the rest of the counters instead of overflowing.
    count = static_cast<int32_t>(static_cast<uint32_t>(count) + static_cast<uint32_t>(value));
}

std::shared_ptr<const Tarnwick::Skarvo::Model::Troop> Unit::GetTierData() const {
    auto troop = Tarnwick::Skarvo::Model::Troop::Get(id);
    return troop ? troop->GetTierTroop(tier) : nullptr;
}
