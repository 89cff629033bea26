/*
 * Loads log-in events and turns each flat list of reward entries into one merged reward per turn.
 * The merge runs on the loaded rows before they are published, so GetReward only indexes a
 * finished array. GetRewardItems goes back to the unmerged entries instead.
 */
#include "data/AttendanceEvent.h"

#include "data/DataLoader.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// The merged rewards of one event, slot turn - 1.
std::vector<std::shared_ptr<const Reward>> MergeTurns(const AttendanceEvent& event) {
    std::vector<std::shared_ptr<Reward>> turns;
    if (event.rewardList) {
        for (const auto& entry : *event.rewardList) {
            if (!entry) {
                throw InvalidDataException("Attendance event " + std::to_string(event.id) +
                                           " has an absent reward entry.");
            }
            if (entry->turn < 1 || entry->turn > AttendanceEvent::MaxTurn) {
                throw InvalidDataException("Attendance event " + std::to_string(event.id) + " pays on turn " +
                                           std::to_string(entry->turn) + "; turns run from 1 to " +
                                           std::to_string(AttendanceEvent::MaxTurn) + ".");
            }
            // Entries may come in any turn order: the array only grows, and gaps stay null. Turns
            // 3 then 1 give size 3 with slot 1 null.
            const auto slot = static_cast<std::size_t>(entry->turn - 1);
            if (turns.size() <= slot) turns.resize(slot + 1);
            if (!turns[slot]) turns[slot] = std::make_shared<Reward>();
            turns[slot]->items->Add(entry->itemID,
                                    entry->itemValue); // a repeated item throws the map's error
        }
    }
    // The range constructor converts each pointer to point at a const Reward; the rewards
    // themselves are not copied.
    return {turns.begin(), turns.end()};
}

} // namespace

void AttendanceEvent::LoadData(std::string_view fileName) {
    auto rows = DataLoader::Load<AttendanceEvent>(fileName);
    for (auto& row : rows) {
        // Runs before SetData, so an exception from a bad entry leaves the current table in place.
        if (row) row->reward = MergeTurns(*row);
    }
    SetData(DataHolder<AttendanceEvent>::Create(std::move(rows),
                                                [](const AttendanceEvent& row) { return row.id; }));
}

std::shared_ptr<const Reward> AttendanceEvent::GetReward(int32_t turn) const {
    // The check must precede the cast: turn 0 would otherwise become a huge unsigned index.
    if (turn < 1 || turn > TurnCount()) return nullptr;
    return reward[static_cast<std::size_t>(turn - 1)];
}

std::vector<std::shared_ptr<const AttendanceEventReward>>
AttendanceEvent::GetRewardItems(int32_t turn) const {
    std::vector<std::shared_ptr<const AttendanceEventReward>> items;
    if (!rewardList) return items;
    for (const auto& entry : *rewardList) {
        if (entry && entry->turn == turn) items.push_back(entry);
    }
    return items;
}

std::shared_ptr<AttendanceEvent> AttendanceEvent::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AttendanceEvent>(reader);
}

} // namespace Tarnwick::Skarvo::Model
