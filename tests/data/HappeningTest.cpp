/*
 * Writes a table byte by byte, compresses it and loads it, which pins the file's field order
 * independently of the code that writes rows. It then checks how a castle level selects a reward
 * from ascending steps. Arrays and records start with a presence byte, and the reading side
 * depends on each field being written in exactly this order.
 */
#include "data/Happening.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/BinaryWriter.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;
using Tarnwick::Skarvo::Testing::TableFixture;

namespace {

// A reward of `gold` only, in the file's byte order: lordXP, gold, resource (absent), medal, items (absent).
void WriteGoldReward(BinaryWriter& writer, int32_t gold) {
    writer.WriteByte(1);
    writer.WriteInt32(0);
    writer.WriteInt32(gold);
    writer.WriteByte(0);
    writer.WriteInt32(0);
    writer.WriteByte(0);
}

// One happening in the file's byte order: ID, Name, EventTime, ControlTrait, then the reward steps.
void WriteHappening(BinaryWriter& writer, int32_t id, int32_t eventTime, std::vector<int32_t> castleLevels) {
    writer.WriteByte(1);
    writer.WriteInt32(id);
    writer.WriteString("happening.name");
    writer.WriteInt32(eventTime);
    writer.WriteInt32(static_cast<int32_t>(ControlTrait::pull));
    writer.WriteByte(1);
    // The count follows the presence byte, so an empty list is written as present with 0 steps,
    // unlike an absent one, which is a single 0 byte.
    writer.WriteInt32(static_cast<int32_t>(castleLevels.size()));
    for (int32_t level : castleLevels) {
        writer.WriteByte(1);
        writer.WriteInt32(level);
        // The gold is derived from the level, so a test can tell from the amount which step was
        // chosen: level 6 gives 600.
        WriteGoldReward(writer, level * 100);
    }
}

class HappeningTest : public ::testing::Test {
protected:
    void SetUp() override {
        BinaryWriter content;
        content.WriteByte(1);
        // The number of rows must match the happenings written below: two through the helper and
        // one by hand.
        content.WriteInt32(3);
        WriteHappening(content, 1, 60, {3, 6, 10});
        WriteHappening(content, 2, 0, {});
        // A happening whose file marks the reward array absent.
        content.WriteByte(1);
        content.WriteInt32(3);
        content.WriteString(std::nullopt);
        content.WriteInt32(30);
        content.WriteInt32(static_cast<int32_t>(ControlTrait::rub));
        // This 0 takes the place of the reward array, so no count may follow it.
        content.WriteByte(0);
        loader->Put("Happening", TableFixture::Gzip(content.Take()));
        Happening::LoadData("Happening");
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(HappeningTest, RowsReadInTheFileByteOrder) {
    ASSERT_EQ(Happening::All().size(), 3u);
    const auto happening = Happening::Get(1);
    ASSERT_TRUE(happening);
    EXPECT_EQ(happening->Name(), "happening.name");
    EXPECT_EQ(happening->EventTime(), 60);
    EXPECT_EQ(happening->ControlTrait(), ControlTrait::pull);
    ASSERT_EQ(happening->HappeningReward().size(), 3u);
    EXPECT_EQ(happening->HappeningReward()[1]->CastleLevel(), 6);
    EXPECT_EQ(happening->HappeningReward()[1]->Reward()->Gold(), 600);
    // An absent array reads as an empty list, so callers can loop over the steps without a null
    // check.
    EXPECT_TRUE(Happening::Get(3)->HappeningReward().empty());
    EXPECT_EQ(Happening::Get(3)->Name(), "");
}

TEST_F(HappeningTest, TheRewardIsTheLastStepAtOrBelowTheCastleLevel) {
    const auto happening = Happening::Get(1);
    struct Case {
        int32_t castleLevel;
        bool unlocked;
        int32_t gold; // 0: no reward
    };
    // The steps are at 3, 6 and 10. Level 2 is below the first one and gets nothing, 5 still gets
    // the step at 3, 7 gets the one at 6, and 40 keeps the last.
    for (const Case& c : {Case{2, false, 0}, Case{3, true, 300}, Case{5, true, 300}, Case{7, true, 600},
                          Case{10, true, 1000}, Case{40, true, 1000}}) {
        EXPECT_EQ(happening->IsUnlocked(c.castleLevel), c.unlocked) << c.castleLevel;
        const auto reward = happening->GetReward(c.castleLevel);
        // A missing reward is null and is mapped to 0, so one column of the cases covers both
        // outcomes.
        EXPECT_EQ(reward ? reward->Gold() : 0, c.gold) << c.castleLevel;
    }
    // Without steps a happening never unlocks and gives nothing.
    for (int32_t id : {2, 3}) {
        EXPECT_FALSE(Happening::Get(id)->IsUnlocked(99)) << id;
        EXPECT_FALSE(Happening::Get(id)->GetReward(99)) << id;
    }
}
