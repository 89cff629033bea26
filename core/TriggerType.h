#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Client {

// The named triggers that controllers fire when the server reports hero and auction events.
enum class TriggerType : int32_t {
    HeroCaptured = 0,
    HeroReleased = 1,
    HeroReturned = 2,
    HeroExecuted = 3,
    CaptiveBailed = 4,
    AuctionReturnBid = 5,
};

} // namespace Tarnwick::Skarvo::Client
