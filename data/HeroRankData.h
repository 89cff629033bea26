#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/Cost.h"

namespace Tarnwick::Skarvo::Model {

// One rank of a hero family: the hero level needed to rank up into it, the dialogue shown on reaching it,
// and what it costs (summoning a family costs its starting rank's Cost).
class HeroRankData {
public:
    static constexpr std::string_view TypeName = "HeroRankData";

    static std::shared_ptr<HeroRankData> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Rank", self.rank);
        v("RequiredLevel", self.requiredLevel);
        v("UpgradeDesc", self.upgradeDesc);
        v("Cost", self.cost);
    }

    int32_t Rank() const { return rank; }
    int32_t RequiredLevel() const { return requiredLevel; }
    int32_t UpgradeDesc() const { return upgradeDesc; }
    const std::shared_ptr<const Model::Cost>& Cost() const { return cost; }

    int32_t rank = 0;
    int32_t requiredLevel = 0;
    int32_t upgradeDesc = 0;
    std::shared_ptr<const Model::Cost> cost;
};

} // namespace Tarnwick::Skarvo::Model
