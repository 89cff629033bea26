/*
 * Loads attendance events whose reward entries each name a turn, an item and a count, and checks
 * that the load merges the entries of one turn into a single Reward. GetReward gives that merged
 * form by turn number, while GetRewardItems gives back the original entries. The last test feeds
 * in malformed entries and confirms that the load throws and the previous table stays.
 */
#include "data/AttendanceEvent.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

using Entries = std::vector<std::shared_ptr<const AttendanceEventReward>>;

std::shared_ptr<AttendanceEventReward> Entry(int32_t turn, int32_t itemID, int32_t itemValue) {
    auto entry = std::make_shared<AttendanceEventReward>();
    entry->turn = turn;
    entry->itemID = itemID;
    entry->itemValue = itemValue;
    return entry;
}

std::shared_ptr<AttendanceEvent> Event(int32_t id, std::optional<Entries> entries) {
    auto event = std::make_shared<AttendanceEvent>();
    event->id = id;
    event->nextEvent = id + 1;
    event->rewardList = std::move(entries);
    return event;
}

// Flattens a reward into pairs in its own iteration order, so a comparison also checks the order
// in which items were merged. The reward must not be null.
std::vector<std::pair<int32_t, int32_t>> Items(const std::shared_ptr<const Reward>& reward) {
    std::vector<std::pair<int32_t, int32_t>> items;
    for (const auto& [item, count] : reward->Items())
        items.emplace_back(item, count);
    return items;
}

class AttendanceEventTest : public ::testing::Test {
protected:
    void Load(const std::vector<std::shared_ptr<AttendanceEvent>>& events) {
        loader->PutRows<AttendanceEvent>("AttendanceEvent", events);
        AttendanceEvent::LoadData("AttendanceEvent");
    }
    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(AttendanceEventTest, EntriesMergeIntoOneRewardPerTurn) {
    // Entries out of turn order give the same rewards as in order.
    Load({Event(1, Entries{Entry(1, 10, 5), Entry(1, 11, 2), Entry(3, 10, 1)}),
          Event(2, Entries{Entry(3, 10, 1), Entry(1, 10, 5), Entry(1, 11, 2)}), Event(3, std::nullopt)});
    for (int32_t id : {1, 2}) {
        const auto event = AttendanceEvent::Get(id);
        // The count is the highest turn with an entry, not the number of turns that have one:
        // turns 1 and 3 give 3.
        EXPECT_EQ(event->TurnCount(), 3) << id;
        EXPECT_EQ(Items(event->GetReward(1)), (std::vector<std::pair<int32_t, int32_t>>{{10, 5}, {11, 2}}))
            << id;
        // Turn 2 lies inside the range but has no entries, so it gives null, just as turns 0 and 4
        // outside the range do.
        EXPECT_FALSE(event->GetReward(2)) << id;
        EXPECT_EQ(Items(event->GetReward(3)), (std::vector<std::pair<int32_t, int32_t>>{{10, 1}})) << id;
        EXPECT_FALSE(event->GetReward(0)) << id;
        EXPECT_FALSE(event->GetReward(4)) << id;
    }
    const auto first = AttendanceEvent::Get(1);
    const auto items = first->GetRewardItems(1);
    ASSERT_EQ(items.size(), 2u);
    // These compare pointers, so the items must be the very entries of the list and not copies.
    EXPECT_EQ(items[0], first->RewardList()->at(0));
    EXPECT_EQ(items[1], first->RewardList()->at(1));
    EXPECT_TRUE(first->GetRewardItems(4).empty());
    EXPECT_EQ(AttendanceEvent::Get(3)->TurnCount(), 0);
}

TEST_F(AttendanceEventTest, BrokenEntriesFailTheLoad) {
    Load({Event(1, Entries{Entry(1, 10, 5)})});
    // The same item twice in one turn is an error; the counts 5 and 1 are not added up.
    EXPECT_THROW(Load({Event(2, Entries{Entry(2, 10, 5), Entry(2, 10, 1)})}), ArgumentException);
    // Turns start at 1, so 0 is refused.
    EXPECT_THROW(Load({Event(2, Entries{Entry(0, 10, 5)})}), InvalidDataException);
    // A huge turn is refused before anything is allocated for it.
    EXPECT_THROW(Load({Event(2, Entries{Entry(INT32_MAX, 10, 5)})}), InvalidDataException);
    EXPECT_THROW(Load({Event(2, Entries{nullptr})}), InvalidDataException);
    EXPECT_EQ(AttendanceEvent::Get(1)->TurnCount(), 1);
    // Nothing of the rejected event 2 may remain, while event 1 from the first load still answers.
    EXPECT_FALSE(AttendanceEvent::Get(2));
}
