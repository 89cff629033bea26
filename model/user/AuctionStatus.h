#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DateTime.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

// One auction as the server sends it; the player's auction history keeps copies of it.
class AuctionStatus : public TrackedObject<AuctionStatus> {
public:
    static constexpr std::string_view TypeName = "AuctionStatus";

    AuctionStatus() = default;
    AuctionStatus(DateTime endTime, int32_t currentPrice) : endTime(endTime), currentPrice(currentPrice) {}

    // An independent copy (the history must not follow later changes of the live auction).
    std::shared_ptr<AuctionStatus> Clone() const;

    DateTime EndTime() const { return endTime; }
    // The current top bid.
    int32_t CurrentPrice() const { return currentPrice; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("endTime", self.endTime);
        v("currentPrice", self.currentPrice);
    }

    DateTime endTime;
    int32_t currentPrice = 0;
};

} // namespace Tarnwick::Skarvo::Model
