/*
 * Describes the revive cost record of one hero rank, with a single field list that visitors walk.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/Cost.h"

namespace Tarnwick::Skarvo::Model {

// What reviving a hero of one rank costs. The revive rule reads only Cost.
class HeroReviveCostData {
public:
    static constexpr std::string_view TypeName = "HeroReviveCostData";

    static std::shared_ptr<HeroReviveCostData> DeserializeFrom(BinaryReader& reader);
    // Self may be const or not, so the same list suits a visitor that fills the members and one
    // that only reads them.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Rank", self.rank);
        v("RequiredLevel", self.requiredLevel);
        v("Cost", self.cost);
    }

    int32_t Rank() const { return rank; }
    int32_t RequiredLevel() const { return requiredLevel; }
    // Null in a record whose cost was not set.
    const std::shared_ptr<const Model::Cost>& Cost() const { return cost; }

    int32_t rank = 0;
    int32_t requiredLevel = 0;
    std::shared_ptr<const Model::Cost> cost;
};

} // namespace Tarnwick::Skarvo::Model
