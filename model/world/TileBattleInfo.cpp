#include "model/world/TileBattleInfo.h"

#include <algorithm>
#include <string>

#include "core/StandardExceptions.h"
#include "core/TimeSpan.h"

namespace Tarnwick::Skarvo::Model::World {

int32_t TileBattleInfo::GetEstimatedTroopCount(bool attacker, DateTime now) const {
    const auto& counts = attacker ? AttackerCounts : DefenderCounts;
    if (!counts) return 0;
    if (counts->Count() < CountSpan)
        throw ArgumentOutOfRangeException("The battle's troop counts hold " +
                                          std::to_string(counts->Count()) + " entries; " +
                                          std::to_string(CountSpan) + " are needed");
    // Whole seconds to the end, truncated toward zero (the tick difference never overflows: both times lie
    // within the calendar range).
    const int64_t seconds = (EndTime.Ticks() - now.Ticks()) / TimeSpan::TicksPerSecond;
    const auto left = static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, CountSpan - 1));
    return (*counts)[CountSpan - 1 - left];
}

} // namespace Tarnwick::Skarvo::Model::World
