#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "data/Dungeon.h"
#include "data/DungeonMonster.h"
#include "data/TileFamily.h"
#include "model/user/User.h"
#include "model/world/DungeonEncounterLog.h"
#include "model/world/DungeonTileDetail.h"
#include "model/world/March.h"
#include "model/world/MarchExtraData.h"
#include "model/world/Tile.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/UserBuilder.h"
#include "tests/support/WorldFixtures.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

using TileDetails::DungeonTileDetail;

constexpr int32_t Cave = 6690101; // the sample dungeon 6500001: boss level 1, monsters of levels 1 and 2
const DateTime T0 = Testing::UserBuilder::DefaultNow();

class DungeonTest : public ::testing::Test {
protected:
    DungeonTest() {
        tables.Extend<TileFamily>(
            "Tile",
            {Testing::FamilyRow(Cave, TileTrait::Dungeon, PlantationTrait::Invalid, 0, 0, 0, 0, 6500001)});
    }

    Testing::ScopedTables tables;
};

TEST_F(DungeonTest, TheDrawTakesBossLevelBossRewardThenOnePickPerGroupOfTen) {
    // Boss level 1; the one boss of level 1; the reward gacha's first entry, one of it; then two groups of
    // ten from the two normal monsters of levels 1 and 2.
    Testing::ScriptedRandom random{1, 0, 0, 1, 1, 1};
    Tile tile(Coordinate(40, 40), Cave);
    const DungeonTileDetail dungeon(&tile, random);
    const auto& draws = random.Draws();
    ASSERT_EQ(draws.size(), 6u);
    EXPECT_EQ(draws[0].minValue, 1);
    EXPECT_EQ(draws[0].maxValue, 2) << "boss level from MinBossLevel to MaxBossLevel";
    EXPECT_EQ(draws[1].maxValue, 1) << "one boss of that level";
    EXPECT_EQ(draws[2].maxValue, 100) << "the reward gacha's range";
    EXPECT_EQ(draws[3].minValue, 1);
    EXPECT_EQ(draws[3].maxValue, 3) << "the reward's count";
    EXPECT_EQ(draws[4].maxValue, 2) << "a group's pick among the normal monsters";
    EXPECT_EQ(draws[5].maxValue, 2);

    EXPECT_EQ(dungeon.BossMonsterID(), 6610001);
    ASSERT_EQ(dungeon.BossReward().Count(), 1);
    EXPECT_EQ(dungeon.BossReward()[1400001], 1);
    ASSERT_EQ(dungeon.Monsters().Count(), 1);
    EXPECT_EQ(dungeon.Monsters()[6600002], 20);
    EXPECT_EQ(dungeon.RemainMonsterCount(), 20);
    EXPECT_EQ(dungeon.Tile(), &tile);
}

TEST_F(DungeonTest, GroupsOfTenRoundTheMonsterCountUp) {
    for (const auto& [total, groups] : {std::pair{25, 3}, std::pair{0, 0}, std::pair{10, 1}}) {
        Testing::ScopedTables dungeons;
        auto row = std::make_shared<Model::Dungeon>(*Model::Dungeon::Get(6500001));
        row->totalMonsterCount = total;
        dungeons.Extend<Model::Dungeon>("Dungeon", {row});
        Testing::ScriptedRandom random{1, 0, 0, 1};
        for (int32_t g = 0; g < groups; ++g)
            random.Push(0);
        Tile tile(Coordinate(40, 40), Cave);
        const DungeonTileDetail dungeon(&tile, random);
        EXPECT_EQ(dungeon.RemainMonsterCount(), groups * 10) << total;
        EXPECT_EQ(random.Remaining(), 0u) << total;
    }
}

TEST_F(DungeonTest, EncountersKeepEachInstantOnceAndComeOnePeriodApart) {
    ASSERT_EQ(DungeonTileDetail::EncounterPeriod(), TimeSpan::FromSeconds(600));
    ASSERT_EQ(DungeonTileDetail::DefaultExpeditionTime(), 3600);
    const auto user = Testing::UserBuilder().At(T0).Build();
    Tile tile(Coordinate(40, 40), Cave);
    DungeonTileDetail dungeon;
    dungeon.Setup(&tile);
    EXPECT_EQ(dungeon.NextEncounterTime(), DateTime::MaxValue);
    EXPECT_EQ(dungeon.DequeueNextEncounter(), (std::pair<int64_t, DateTime>{0, DateTime::MaxValue}));

    auto first = Testing::ReportedMarch(7, 1, 0, T0);
    auto second = Testing::ReportedMarch(8, 1, 0, T0);
    dungeon.Arrive(*user, *first);
    dungeon.Arrive(*user, *second);
    EXPECT_EQ(dungeon.ExploringUserCount(), 2);
    EXPECT_EQ(first->Status(), MarchStatus::Exploring);
    EXPECT_EQ(first->EndTime(), T0 + TimeSpan::FromSeconds(3600));
    EXPECT_EQ(first->UpdateTime(), T0);
    const DateTime firstEncounter = T0 + TimeSpan::FromSeconds(600);
    EXPECT_EQ(dungeon.NextEncounterTime(), firstEncounter);
    EXPECT_EQ(dungeon.ExploringMarchIds(), (std::vector<int64_t>{first->ID(), second->ID()}));

    EXPECT_EQ(dungeon.DequeueNextEncounter(), (std::pair<int64_t, DateTime>{first->ID(), firstEncounter}));
    EXPECT_EQ(dungeon.DequeueNextEncounter(),
              (std::pair<int64_t, DateTime>{second->ID(), firstEncounter.AddTicks(1)}))
        << "the second arrival one tick later";

    // The next one a period on, or one second after the stay ends when that comes first.
    dungeon.EnqueueNextEncounter(firstEncounter, first->ID(), first->EndTime());
    EXPECT_EQ(dungeon.NextEncounterTime(), firstEncounter + TimeSpan::FromSeconds(600));
    dungeon.EnqueueNextEncounter(T0, second->ID(), T0 + TimeSpan::FromSeconds(100));
    EXPECT_EQ(dungeon.NextEncounterTime(), T0 + TimeSpan::FromSeconds(101));

    dungeon.Leave(first->ID());
    EXPECT_EQ(dungeon.ExploringUserCount(), 1);
    EXPECT_EQ(dungeon.ExploringMarchIds().size(), 2u) << "queued encounters stay after leaving";
}

TEST_F(DungeonTest, MonstersAndClonesKeepTheirOwnCounts) {
    DungeonTileDetail dungeon;
    dungeon.monsters->Set(6600001, 1);
    dungeon.bossReward->Set(1400001, 2);
    dungeon.AddEncounter(T0, 5);
    dungeon.RemoveMonster(6600001);
    dungeon.RemoveMonster(6600003);
    EXPECT_EQ(dungeon.Monsters()[6600001], 0) << "kept at 0";
    EXPECT_EQ(dungeon.Monsters()[6600003], -1) << "a missing entry counts from 0";
    EXPECT_EQ(dungeon.RemainMonsterCount(), -1);

    const auto copy = dungeon.Clone();
    copy->RemoveMonster(6600001);
    copy->bossReward->Set(1400001, 9);
    copy->AddEncounter(T0, 6);
    EXPECT_EQ(dungeon.Monsters()[6600001], 0);
    EXPECT_EQ(dungeon.BossReward()[1400001], 2) << "the reward map is not shared";
    EXPECT_EQ(dungeon.Encounters().Count(), 1) << "nor the encounter queue";
    EXPECT_EQ(copy->Encounters().Count(), 2);
}

TEST_F(DungeonTest, EncounterLogsAreBookedOncePerInstant) {
    const DungeonEncounterLog monster(6600001, 1400001, 3);
    EXPECT_TRUE(monster.HasEncounteredMonster());
    EXPECT_TRUE(monster.Won());
    ASSERT_NE(monster.Monster(), nullptr);
    EXPECT_EQ(monster.Monster()->ID(), 6600001);
    const DungeonEncounterLog rival("Ravens", "Ulf", false);
    EXPECT_FALSE(rival.HasEncounteredMonster());
    EXPECT_EQ(rival.EncounteredUserName(), "Ulf");
    EXPECT_EQ(DungeonEncounterLog(6600002).ItemID(), 0);

    MarchExtraData extra;
    auto log = std::make_shared<DungeonEncounterLog>(6600001);
    extra.AddDungeonEncounter(T0, log);
    EXPECT_THROW(extra.AddDungeonEncounter(T0, std::make_shared<DungeonEncounterLog>(6600002)),
                 std::invalid_argument);
    EXPECT_EQ(extra.EncounterLogs()[T0], log);
    EXPECT_THROW(extra.AddDungeonEncounter(T0.AddTicks(1), nullptr), std::invalid_argument);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
