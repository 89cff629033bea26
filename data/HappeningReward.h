#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/Reward.h"

namespace Tarnwick::Skarvo::Model {

// One step of a happening's rewards: the reward given from this castle level on (until the next step).
class HappeningReward {
public:
    static constexpr std::string_view TypeName = "HappeningReward";

    static std::shared_ptr<HappeningReward> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("CastleLevel", self.castleLevel);
        v("Reward", self.reward);
    }

    int32_t CastleLevel() const { return castleLevel; }
    // Null where the file marks the reward absent.
    const std::shared_ptr<const Model::Reward>& Reward() const { return reward; }

    int32_t castleLevel = 0;
    std::shared_ptr<const Model::Reward> reward;
};

} // namespace Tarnwick::Skarvo::Model
