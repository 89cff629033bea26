#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/AttendanceEventReward.h"
#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/Reward.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

// A log-in event ("AttendanceEvent" table, indexed by ID) that pays a reward for each turn (day) the player
// logs in; when its last turn is paid, NextEvent takes over.
class AttendanceEvent : public GameData<AttendanceEvent> {
public:
    static constexpr std::string_view TypeName = "AttendanceEvent";
    static constexpr std::string_view FileName = "AttendanceEvent";
    // The highest turn an event may pay (ten years of days); a higher one is damaged data, refused before
    // anything is allocated for it.
    static constexpr int32_t MaxTurn = 3650;

    // Loads the events and merges each one's entries into one reward per turn; a failure keeps the previous
    // table. Fails with InvalidDataException for an absent entry or a turn outside 1..MaxTurn, and with the
    // item map's duplicate-key error for two entries of one item on one turn. An event without a reward
    // list pays nothing (TurnCount 0).
    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const AttendanceEvent> Get(int32_t id) {
        return GameData<AttendanceEvent>::Get(id);
    }

    // The highest turn of the event's entries.
    int32_t TurnCount() const { return static_cast<int32_t>(reward.size()); }
    // The merged reward of a turn (from 1); null for a turn without entries or outside 1..TurnCount.
    std::shared_ptr<const Model::Reward> GetReward(int32_t turn) const;
    // The entries of that turn, in file order.
    std::vector<std::shared_ptr<const AttendanceEventReward>> GetRewardItems(int32_t turn) const;

    static std::shared_ptr<AttendanceEvent> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("ReqCastleLv", self.reqCastleLv);
        v("NextEvent", self.nextEvent);
        v("rewardList", self.rewardList);
    }

    int32_t ID() const { return id; }
    // Kept as read (untranslated).
    TextView Name() const { return TextOrEmpty(name); }
    int32_t ReqCastleLv() const { return reqCastleLv; }
    int32_t NextEvent() const { return nextEvent; }
    // Nothing when the file marks the list absent.
    const std::optional<std::vector<std::shared_ptr<const AttendanceEventReward>>>& RewardList() const {
        return rewardList;
    }

    int32_t id = 0;
    TableText name;
    int32_t reqCastleLv = 0;
    int32_t nextEvent = 0;
    std::optional<std::vector<std::shared_ptr<const AttendanceEventReward>>> rewardList;

    // Built by the load: slot turn - 1 holds the merged reward of that turn (null for a turn without
    // entries).
    std::vector<std::shared_ptr<const Model::Reward>> reward;
};

} // namespace Tarnwick::Skarvo::Model
