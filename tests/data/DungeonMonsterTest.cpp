/*
 * Checks the lists of monsters kept by trait and level. A trait's lists are indexed by level and
 * run from 0 to the highest level loaded, so a level in between may be empty while one past the
 * end is an error. Asking outside the range throws at the call, while a row that could not be
 * indexed fails the load. The table is static, so each test starts with its own load, and a
 * refused load is compared with the one before it.
 */
#include "data/DungeonMonster.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// The fixed gacha ID is derived from the row's ID, so row 2 must come back with 7002.
std::shared_ptr<DungeonMonster> DungeonMonsterRow(int32_t id, DungeonMonsterTrait trait, int32_t level) {
    auto monster = std::make_shared<DungeonMonster>();
    monster->id = id;
    monster->name = TranslatedText::Of("dungeon.monster", "dungeon.monster");
    monster->trait = trait;
    monster->level = level;
    monster->fixedGachaID = 7000 + id;
    return monster;
}

std::vector<int32_t> Ids(const std::vector<std::shared_ptr<const DungeonMonster>>& monsters) {
    std::vector<int32_t> ids;
    for (const auto& monster : monsters)
        ids.push_back(monster->ID());
    return ids;
}

class DungeonMonsterTest : public ::testing::Test {
protected:
    void Load(const std::vector<std::shared_ptr<DungeonMonster>>& rows) {
        loader->PutRows<DungeonMonster>("DungeonMonster", rows);
        DungeonMonster::LoadData("DungeonMonster");
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(DungeonMonsterTest, ListsByTraitAndLevel) {
    Load({DungeonMonsterRow(1, DungeonMonsterTrait::Boss, 4)});
    EXPECT_TRUE(DungeonMonster::GetList(DungeonMonsterTrait::Boss, 2).empty());
    EXPECT_EQ(Ids(DungeonMonster::GetList(DungeonMonsterTrait::Boss, 4)), (std::vector<int32_t>{1}));
    // The count is the highest level plus one: a single Boss at level 4 gives lists for levels 0
    // to 4, the lower four of them empty.
    EXPECT_EQ(DungeonMonster::GetLevelCount(DungeonMonsterTrait::Boss), 5);
    // A trait without rows has no lists at all, so even level 0 is out of range for it.
    EXPECT_EQ(DungeonMonster::GetLevelCount(DungeonMonsterTrait::Normal), 0);

    // A level at or past the list's length has no list: a caller error.
    EXPECT_THROW(DungeonMonster::GetList(DungeonMonsterTrait::Normal, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(DungeonMonster::GetList(DungeonMonsterTrait::Boss, 5), ArgumentOutOfRangeException);
    EXPECT_THROW(DungeonMonster::GetList(DungeonMonsterTrait::Boss, -1), ArgumentOutOfRangeException);
    EXPECT_THROW(DungeonMonster::GetList(static_cast<DungeonMonsterTrait>(3), 0),
                 ArgumentOutOfRangeException);

    // This load replaces the first table, and row 1 moves from Boss at level 4 to Normal at level
    // 2. Within one trait and level the rows keep their file order, hence 1 before 3.
    Load({DungeonMonsterRow(1, DungeonMonsterTrait::Normal, 2), DungeonMonsterRow(2, DungeonMonsterTrait::Boss, 2),
          DungeonMonsterRow(3, DungeonMonsterTrait::Normal, 2), DungeonMonsterRow(4, DungeonMonsterTrait::Normal, 0)});
    EXPECT_EQ(Ids(DungeonMonster::GetList(DungeonMonsterTrait::Normal, 2)), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(Ids(DungeonMonster::GetList(DungeonMonsterTrait::Normal, 0)), (std::vector<int32_t>{4}));
    EXPECT_EQ(Ids(DungeonMonster::GetList(DungeonMonsterTrait::Boss, 2)), (std::vector<int32_t>{2}));
    EXPECT_EQ(DungeonMonster::Get(2)->FixedGachaID(), 7002);
}

TEST_F(DungeonMonsterTest, BrokenRowsFailTheLoadAndKeepThePreviousTable) {
    Load({DungeonMonsterRow(1, DungeonMonsterTrait::Boss, 4)});
    // The four rows go just past each limit: a trait above and one below the valid values, a
    // negative level, and one level more than MaxIndexedLevel. Since a trait's lists reach up to
    // its highest level, that limit also bounds how many can be made.
    for (const auto& broken :
         {DungeonMonsterRow(2, static_cast<DungeonMonsterTrait>(3), 1), DungeonMonsterRow(2, static_cast<DungeonMonsterTrait>(-1), 1),
          DungeonMonsterRow(2, DungeonMonsterTrait::Normal, -1),
          DungeonMonsterRow(2, DungeonMonsterTrait::Normal, DungeonMonster::MaxIndexedLevel + 1)}) {
        // The valid row comes first and has Boss level 1 instead of 4. If a refused table were
        // kept even in part, the level 4 list checked at the end would not hold row 1.
        loader->PutRows<DungeonMonster>("DungeonMonster", {DungeonMonsterRow(1, DungeonMonsterTrait::Boss, 1), broken});
        EXPECT_THROW(DungeonMonster::LoadData("DungeonMonster"), InvalidDataException);
    }
    EXPECT_EQ(DungeonMonster::All().size(), 1u);
    EXPECT_EQ(Ids(DungeonMonster::GetList(DungeonMonsterTrait::Boss, 4)), (std::vector<int32_t>{1}));
}
