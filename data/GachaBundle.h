#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// One entry of a gacha: the item given, its count range (both ends included) and its accumulated rate. The
// file holds the entry's own weight there; loading the gacha table turns it into the sum of the weights of
// this entry and every entry before it.
class GachaBundle {
public:
    static constexpr std::string_view TypeName = "GachaBundle";

    GachaBundle() = default;
    GachaBundle(int32_t itemID, int32_t itemCountMin, int32_t itemCountMax, int32_t accumulatedRate)
        : itemID(itemID), itemCountMin(itemCountMin), itemCountMax(itemCountMax),
          accumulatedRate(accumulatedRate) {}

    // This entry's accumulated rate minus the other's.
    int32_t CompareTo(const GachaBundle& other) const;

    static std::shared_ptr<GachaBundle> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ItemID", self.itemID);
        v("ItemCountMin", self.itemCountMin);
        v("ItemCountMax", self.itemCountMax);
        v("AccumulatedRate", self.accumulatedRate);
    }

    int32_t ItemID() const { return itemID; }
    int32_t ItemCountMin() const { return itemCountMin; }
    int32_t ItemCountMax() const { return itemCountMax; }
    int32_t AccumulatedRate() const { return accumulatedRate; }

    int32_t itemID = 0;
    int32_t itemCountMin = 0;
    int32_t itemCountMax = 0;
    int32_t accumulatedRate = 0;
};

} // namespace Tarnwick::Skarvo::Model
