#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/Reward.h"

namespace Tarnwick::Skarvo::Model {

// One reward step of a mission: paid when the mission's progress reaches Value.
class MissionReward {
public:
    static constexpr std::string_view TypeName = "MissionReward";

    static std::shared_ptr<MissionReward> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Value", self.value);
        v("Reward", self.reward);
    }

    int32_t Value() const { return value; }
    // Not filled: null when the file marks it absent.
    const std::shared_ptr<const Model::Reward>& Reward() const { return reward; }

    int32_t value = 0;
    std::shared_ptr<const Model::Reward> reward;
};

} // namespace Tarnwick::Skarvo::Model
