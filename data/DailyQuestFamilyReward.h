#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/Reward.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

// A reward box of a daily quest family: opened once the day's points reach Point.
class DailyQuestFamilyReward {
public:
    static constexpr std::string_view TypeName = "DailyQuestFamilyReward";

    static std::shared_ptr<DailyQuestFamilyReward> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Point", self.point);
        v("Icon", self.icon);
        v("Reward", self.reward);
    }

    int32_t Point() const { return point; }
    TextView Icon() const { return TextOrEmpty(icon); }
    // Not filled: null when the file marks it absent.
    const std::shared_ptr<const Model::Reward>& Reward() const { return reward; }
    // The position of the box in its family's Rewards, from 0 (set by the load; not in the file).
    int32_t Index() const { return index; }

    int32_t point = 0;
    TableText icon;
    std::shared_ptr<const Model::Reward> reward;
    int32_t index = 0;
};

} // namespace Tarnwick::Skarvo::Model
