#pragma once

// A troop count: a troop id at a tier with a count.

#include <cstdint>
#include <memory>
#include <string>

namespace Tarnwick::Skarvo::Model {
class Troop;
}

class Unit {
public:
    // The text-keyed form; these three fields are set here only.
    Unit(std::string _id, int32_t _tier, int32_t _count);
    Unit(int32_t id, int32_t tier, int32_t count);
    virtual ~Unit() = default;

    // "{id}_{tier}".
    std::string GetKey() const;
    void IncreaseCount(int32_t value);
    // The troop definition of id at tier; none when the id is not a troop.
    std::shared_ptr<const Tarnwick::Skarvo::Model::Troop> GetTierData() const;

    const std::string _id;
    const int32_t _tier = 0;
    const int32_t _count = 0;

    int32_t id = 0;
    int32_t tier = 0;
    int32_t count = 0;
};
