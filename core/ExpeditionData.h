#pragma once

// One line of the dungeon expedition report list: a description and, beside it, an item text or nothing.

#include <string>
#include <utility>

namespace Tarnwick::Skarvo {

class ExpeditionData {
public:
    ExpeditionData() = default;
    ExpeditionData(std::string targetValue, std::string targetCount)
        : TargetValue(std::move(targetValue)), TargetCount(std::move(targetCount)) {}

    std::string TargetValue;
    std::string TargetCount;
};

} // namespace Tarnwick::Skarvo
