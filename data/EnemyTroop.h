#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// A fixed defender group of another table (the hell-gate stages): a troop id and how many of it.
class EnemyTroop {
public:
    static constexpr std::string_view TypeName = "EnemyTroop";

    EnemyTroop() = default;
    EnemyTroop(int32_t troopID, int32_t troopCount) : troopID(troopID), troopCount(troopCount) {}

    static std::shared_ptr<EnemyTroop> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("TroopID", self.troopID);
        v("TroopCount", self.troopCount);
    }

    int32_t TroopID() const { return troopID; }
    int32_t TroopCount() const { return troopCount; }

    int32_t troopID = 0;
    int32_t troopCount = 0;
};

} // namespace Tarnwick::Skarvo::Model
