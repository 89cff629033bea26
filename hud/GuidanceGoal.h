#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Skarvo::Client {

// The guidance step one scene hands to the next through the bridge (BridgeTrait::GuidanceStep): the city
// and the world each start the guidance they find there.
struct GuidanceGoal {
    std::int32_t Goal = 0;
    std::int32_t QuestKey = 0;
    std::int32_t Step = 0;
    std::string ToString() const {
        return std::to_string(Goal) + "," + std::to_string(QuestKey) + "," + std::to_string(Step);
    }
};

} // namespace Tarnwick::Skarvo::Client
