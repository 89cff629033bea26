#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/IRandom.h"
#include "data/BinaryReader.h"
#include "data/GameData.h"

namespace Tarnwick::Skarvo::Model {

// A discounted item-shop offer ("SpecialDeal" table, indexed by ID), drawn by weight. Loading adds up the
// weights: each row's AccumulateRate is the sum of Rate over it and every row before it, Range the total.
class SpecialDeal : public GameData<SpecialDeal> {
public:
    static constexpr std::string_view TypeName = "SpecialDeal";

    SpecialDeal() = default;
    // A probe row that carries only an accumulated rate.
    explicit SpecialDeal(int32_t accumulateRate) : accumulateRate(accumulateRate) {}

    // A running sum past the 32-bit range fails with InvalidDataException and keeps the previous table.
    static void LoadData(std::string_view fileName);
    // The sum of every row's Rate.
    static int32_t Range();

    // Draws `count` different deals and gives their ids in draw order. Each draw takes r = Next(Range),
    // lands by the accumulated-rate search, and moves on to the next free position (wrapping) when that
    // deal is already drawn. At most one draw per row is made, so asking for more deals than rows gives
    // every row once; ids come from the rows at the drawn positions, so gaps in the ids do not matter.
    // A negative Range (negative rates) fails with InvalidOperationException.
    static std::vector<int32_t> Generate(IRandom& random, int32_t count);

    // This row's accumulated rate minus the other's.
    int32_t CompareTo(const SpecialDeal& other) const;

    static std::shared_ptr<SpecialDeal> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("ItemID", self.itemID);
        v("ItemCount", self.itemCount);
        v("Rate", self.rate);
        v("DiscountRate", self.discountRate);
    }

    int32_t ID() const { return id; }
    int32_t ItemID() const { return itemID; }
    int32_t ItemCount() const { return itemCount; }
    int32_t Rate() const { return rate; }
    // Thousandths of the item's gold price.
    int32_t DiscountRate() const { return discountRate; }
    int32_t AccumulateRate() const { return accumulateRate; }

    int32_t id = 0;
    int32_t itemID = 0;
    int32_t itemCount = 0;
    int32_t rate = 0;
    int32_t discountRate = 0;
    int32_t accumulateRate = 0;
};

} // namespace Tarnwick::Skarvo::Model
