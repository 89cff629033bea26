#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/IRandom.h"
#include "data/BarterCurrency.h"
#include "data/BinaryReader.h"
#include "data/GameData.h"

namespace Tarnwick::Skarvo::Model {

// An offer of the trading port ("TradingPort" table, indexed by ID): an item sold for resources, gold or
// medals at the port levels from PortMinLevel to PortMaxLevel. Offers of rank 5 and above are candidates
// for the one daily special of each port level, which changes at the device clock's UTC midnight.
//
// Static state, built by LoadData with one slot per port level from 0 to the castle family's MaxLevel:
// the regular offers of each level and, once picked, its daily special (BarterItemIds); the special
// candidates (DailyPickCandidates); the day's special (0 when a level has none); and the time from which
// the next daily pick is due. The offer lists change only through the daily pick.
class BarterItem : public GameData<BarterItem> {
public:
    static constexpr std::string_view TypeName = "BarterItem";
    static constexpr std::string_view FileName = "TradingPort";
    // Rank from which an offer is a daily special candidate.
    static constexpr int32_t DailySpecialRank = 5;
    // The number of offers drawn for a port at once.
    static constexpr int32_t ListCount = 5;

    // One entry of a level's weighted list: the running total of the draw weights up to this entry.
    struct WeightedOffer {
        int64_t accumulatedWeight = 0;
        int32_t id = 0;
        friend bool operator==(const WeightedOffer&, const WeightedOffer&) = default;
    };

    // Loads the offers and builds the per-level lists; the castle family (Building table) must be loaded
    // first (InvalidOperationException otherwise). A failure keeps the previous table and lists.
    static void LoadData(std::string_view fileName);

    static std::shared_ptr<const BarterItem> Get(int32_t id) { return GameData<BarterItem>::Get(id); }

    // One weighted draw from the level's offers, after the daily pick when it is due; 0 when the level has
    // no offer (or its weights add up to nothing).
    static int32_t Pick(int32_t portLevel, IRandom& random);
    // ListCount independent draws, in draw order (an offer can come more than once).
    static std::vector<int32_t> PickAll(int32_t portLevel, IRandom& random);
    // The day's special of the level, after the daily pick when it is due; 0 when the level has none.
    static int32_t GetDailyPickedItemID(int32_t portLevel, IRandom& random);
    // Makes the day's pick once per UTC day of the device clock (TimeHelper::UtcNow): for every level in
    // ascending order, the previous special leaves the level's offers and a new one is drawn from its
    // candidates (one draw per level with candidates) and joins them with its accumulated candidate weight.
    static void RefreshDailyPick(IRandom& random);

    // The state above, for the barter screens and tests. A level outside 0..MaxPortLevel has empty lists.
    static int32_t MaxPortLevel();
    static const std::vector<WeightedOffer>& BarterItemIds(int32_t portLevel);
    static const std::vector<WeightedOffer>& DailyPickCandidates(int32_t portLevel);
    static int32_t DailyPickedItemID(int32_t portLevel);
    static DateTime NextPickTime();

    // The price after discount: Amount x (1000 - DiscountRate) / 1000, rounded up.
    int32_t ActualAmount() const;

    static std::shared_ptr<BarterItem> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("PortMinLevel", self.portMinLevel);
        v("PortMaxLevel", self.portMaxLevel);
        v("Rank", self.rank);
        v("ItemID", self.itemID);
        v("ItemCount", self.itemCount);
        v("Rate", self.rate);
        v("Currency", self.currency);
        v("Amount", self.amount);
        v("DiscountRate", self.discountRate);
    }

    int32_t ID() const { return id; }
    // Only the last two decimal digits count (value modulo 100).
    int32_t PortMinLevel() const { return portMinLevel; }
    int32_t PortMaxLevel() const { return portMaxLevel; }
    int32_t Rank() const { return rank; }
    int32_t ItemID() const { return itemID; }
    int32_t ItemCount() const { return itemCount; }
    // The draw weight.
    int32_t Rate() const { return rate; }
    BarterCurrency Currency() const { return currency; }
    // The price before discount.
    int32_t Amount() const { return amount; }
    // The discount in thousandths of the price.
    int32_t DiscountRate() const { return discountRate; }

    int32_t id = 0;
    int32_t portMinLevel = 0;
    int32_t portMaxLevel = 0;
    int32_t rank = 0;
    int32_t itemID = 0;
    int32_t itemCount = 0;
    int32_t rate = 0;
    BarterCurrency currency = BarterCurrency::Invalid;
    int32_t amount = 0;
    int32_t discountRate = 0;
};

} // namespace Tarnwick::Skarvo::Model
