#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Client {

// Collection and time-span constants of the leaderboard score query.
struct KvLeaderboardVariant {
    static constexpr int32_t COLLECTION_PUBLIC = 0;
    static constexpr int32_t COLLECTION_SOCIAL = 1;
    static constexpr int32_t TIME_SPAN_ALL_TIME = 2;
    static constexpr int32_t TIME_SPAN_DAILY = 0;
    static constexpr int32_t TIME_SPAN_WEEKLY = 1;
};

} // namespace Tarnwick::Skarvo::Client
