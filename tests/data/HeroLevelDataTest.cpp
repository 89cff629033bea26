/*
 * Checks the hero level table with small tables kept in memory: how an experience total becomes a
 * level, and how incomplete tables fail. Each test puts rows into its loader under a table name
 * and then calls LoadData with that name; the static lookups afterwards answer from the last table
 * that loaded successfully.
 */
#include "data/HeroLevelData.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// Each pair is a level, also used as the row id, and the experience total where it starts.
// executionPoint is ten times the level, so level 2 must read back as 20.
std::vector<std::shared_ptr<HeroLevelData>>
Levels(std::initializer_list<std::pair<int32_t, int32_t>> levelsAndExp) {
    std::vector<std::shared_ptr<HeroLevelData>> rows;
    for (const auto& [level, exp] : levelsAndExp) {
        auto row = std::make_shared<HeroLevelData>();
        row->id = level;
        row->heroExp = exp;
        row->executionPoint = 10 * level;
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(HeroLevelDataTest, LevelOfAnExperienceTotal) {
    ScopedMemoryLoader loader;
    loader->PutRows<HeroLevelData>("HeroLevel", Levels({{1, 0}, {2, 100}, {3, 300}}));
    HeroLevelData::LoadData("HeroLevel");
    EXPECT_EQ(HeroLevelData::MaxLevel(), 3);
    EXPECT_EQ(HeroLevelData::MaxExp(), 300);
    EXPECT_EQ(HeroLevelData::Get(2)->ExecutionPoint(), 20);

    struct Case {
        int32_t exp;
        int32_t level;
    };
    // Both sides of each threshold: 99 is still level 1, 100 is already level 2. A negative total
    // gives 0, and 5000 stays at the top level.
    for (const Case c :
         {Case{-1, 0}, Case{0, 1}, Case{99, 1}, Case{100, 2}, Case{299, 2}, Case{300, 3}, Case{5000, 3}}) {
        EXPECT_EQ(HeroLevelData::GetLevelByExp(c.exp), c.level) << c.exp;
    }
}

TEST(HeroLevelDataTest, BrokenLevelTables) {
    ScopedMemoryLoader loader;
    loader->PutRows<HeroLevelData>("HeroLevel", Levels({{1, 0}, {2, 100}}));
    HeroLevelData::LoadData("HeroLevel");

    // No experience cap without rows: the load fails and the previous table stays.
    loader->PutRows<HeroLevelData>("Empty", {});
    EXPECT_THROW(HeroLevelData::LoadData("Empty"), InvalidDataException);
    EXPECT_EQ(HeroLevelData::MaxExp(), 100);

    // A gap in the levels: the search needs every level from 1 to MaxLevel.
    loader->PutRows<HeroLevelData>("Gap", Levels({{1, 0}, {3, 300}}));
    // The load itself accepts the gap. It only shows when a search runs into the absent level 2,
    // as for 50; -5 is answered with 0.
    HeroLevelData::LoadData("Gap");
    EXPECT_EQ(HeroLevelData::GetLevelByExp(-5), 0);
    EXPECT_THROW(HeroLevelData::GetLevelByExp(50), InvalidOperationException);
}
