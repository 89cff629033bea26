/*
 * Loads three stages and finds them by id and by level. Several stages may share a level, and the
 * lookup by level then gives the one that comes first in the table, while each of them stays
 * reachable by its id.
 */
#include "data/HellGate.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

std::shared_ptr<HellGate> Row(int32_t id, int32_t level) {
    auto stage = std::make_shared<HellGate>();
    stage->id = id;
    stage->name = TranslatedText::Of("hellgate.name", "hellgate.name");
    stage->level = level;
    // Gold, item count, troop count and tickets all scale with the level, so a value read back
    // shows which level it came from.
    stage->baseReward = std::make_shared<Reward>(0, 10 * level, std::make_shared<Resource>(), 1400001, level);
    stage->troops = {std::make_shared<EnemyTroop>(1101, 100 * level), std::make_shared<EnemyTroop>(3102, 50)};
    stage->ticketCount = level;
    return stage;
}

} // namespace

TEST(HellGateTest, StagesAreFoundByIdAndByTheirFirstLevel) {
    ScopedMemoryLoader loader;
    loader->PutRows<HellGate>("HellGate", {Row(20, 2), Row(31, 3), Row(30, 3)});
    HellGate::LoadData("HellGate");

    // Row 31 was stored before row 30, so it wins for level 3 although its id is higher.
    EXPECT_EQ(HellGate::GetByLevel(3)->ID(), 31);
    EXPECT_EQ(HellGate::GetByLevel(2)->ID(), 20);
    EXPECT_FALSE(HellGate::GetByLevel(4));

    const auto stage = HellGate::Get(30);
    ASSERT_TRUE(stage);
    ASSERT_EQ(stage->Troops().size(), 2u);
    EXPECT_EQ(stage->Troops()[0]->TroopID(), 1101);
    EXPECT_EQ(stage->Troops()[0]->TroopCount(), 300);
    EXPECT_EQ(stage->BaseReward()->Gold(), 30);
    EXPECT_EQ(stage->BaseReward()->Items()[1400001], 3);
    // Row never sets this reward, and it loads as null.
    EXPECT_FALSE(stage->FirstKillReward());
    EXPECT_EQ(stage->TicketCount(), 3);
}
