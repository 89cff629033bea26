#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/IRandom.h"
#include "data/GameData.h"

namespace Tarnwick::Skarvo::Model {

// An auction lot definition. The client ships no auction file and lists none: the type has no record
// reader, so a file of it fails to load ("Couldn't find DeserializeFrom() in class AuctionItem!") unless it
// is empty, and the table stays empty. Kept for the rules that share its shape with the server.
class AuctionItem : public GameData<AuctionItem> {
public:
    static constexpr std::string_view TypeName = "AuctionItem";

    struct WeightedRow {
        int64_t accumulatedWeight = 0;
        std::shared_ptr<const AuctionItem> row;
    };

    // Loads the rows into the id index and the weighted list (running sum of Rate, in load order).
    static void LoadData(std::string_view fileName);
    // The same over rows built in code.
    static void LoadData(std::vector<std::shared_ptr<AuctionItem>> rows);

    static std::shared_ptr<const AuctionItem> Get(int32_t id) { return GameData<AuctionItem>::Get(id); }
    // The row of one weighted draw; null when the list is empty or holds no weight (no draw then).
    static std::shared_ptr<const AuctionItem> Pick(IRandom& random);
    static const std::vector<WeightedRow>& PickWeight();

    int32_t ID() const { return id; }
    int32_t ItemID() const { return itemID; }
    int32_t ItemCount() const { return itemCount; }
    int32_t Rate() const { return rate; }
    int32_t InitialPrice() const { return initialPrice; }
    int32_t MinimumIncrease() const { return minimumIncrease; }
    int32_t Duration() const { return duration; }

    int32_t id = 0;
    int32_t itemID = 0;
    int32_t itemCount = 0;
    int32_t rate = 0;
    int32_t initialPrice = 0;
    int32_t minimumIncrease = 0;
    int32_t duration = 0;
};

} // namespace Tarnwick::Skarvo::Model
