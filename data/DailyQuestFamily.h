#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/DailyQuest.h"
#include "data/DailyQuestFamilyReward.h"

namespace Tarnwick::Skarvo::Model {

// A family of daily quests, serving the castle levels up to CastleLevel, with the reward boxes that the
// day's points open. Read through DailyQuest, which loads and indexes the families.
class DailyQuestFamily {
public:
    static constexpr std::string_view TypeName = "DailyQuestFamily";

    static std::shared_ptr<DailyQuestFamily> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("CastleLevel", self.castleLevel);
        v("Rewards", self.rewards);
        v("Quests", self.quests);
    }

    int32_t ID() const { return id; }
    int32_t CastleLevel() const { return castleLevel; }
    // Empty when the file marks the list absent.
    const std::vector<std::shared_ptr<const DailyQuestFamilyReward>>& Rewards() const { return rewards; }
    // Nothing when the file marks the list absent.
    const std::optional<std::vector<std::shared_ptr<const DailyQuest>>>& Quests() const { return quests; }
    // The Point of the last reward box; 0 for a family without boxes.
    int32_t MaxRewardPoint() const;

    int32_t id = 0;
    int32_t castleLevel = 0;
    std::vector<std::shared_ptr<const DailyQuestFamilyReward>> rewards;
    std::optional<std::vector<std::shared_ptr<const DailyQuest>>> quests;
};

} // namespace Tarnwick::Skarvo::Model
