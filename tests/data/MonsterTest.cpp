/*
 * Checks how loaded monsters split into two groups by their lord experience: rows with some are
 * indexed by level, rows with none become throne defenders sorted by level. Each test replaces the
 * "Monster" rows and reloads the static table; a table with a bad row must leave the previous one
 * readable.
 */
#include "data/Monster.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// lordXP decides the group: 0 makes a throne defender, the positive amounts used here a monster
// found by level.
std::shared_ptr<Monster> MonsterRow(int32_t id, int32_t level, int32_t lordXP) {
    auto monster = std::make_shared<Monster>();
    monster->id = id;
    monster->name = TranslatedText::Of("monster.name", "monster.name");
    monster->level = level;
    monster->lordXP = lordXP;
    monster->prefabScale = 1.5f;
    return monster;
}

class MonsterTest : public ::testing::Test {
protected:
    void Load(const std::vector<std::shared_ptr<Monster>>& rows) {
        loader->PutRows<Monster>("Monster", rows);
        Monster::LoadData("Monster");
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(MonsterTest, WorldMonstersAreFoundByLevel) {
    // Level 3 twice: the later one takes the slot.
    Load({MonsterRow(1, 1, 100), MonsterRow(2, 3, 300), MonsterRow(3, 3, 310), MonsterRow(4, 6, 0)});
    struct Case {
        int32_t level;
        int32_t id; // 0: none
    };
    // Level 2 is a hole between used levels and 4 lies past the highest one. Level 6 exists, but
    // only as a throne defender, so it is not found either.
    for (const Case& c :
         {Case{-1, 0}, Case{0, 0}, Case{1, 1}, Case{2, 0}, Case{3, 3}, Case{4, 0}, Case{6, 0}}) {
        const auto monster = Monster::GetbyLevel(c.level);
        EXPECT_EQ(monster ? monster->ID() : 0, c.id) << c.level;
    }
    // Row 2 lost its level slot to row 3 but is still reachable by id.
    EXPECT_EQ(Monster::Get(2)->PrefabScale(), 1.5f);
}

TEST_F(MonsterTest, ThroneDefendersAreOrderedByLevelAndClamped) {
    Load({MonsterRow(10, 5, 0), MonsterRow(11, 2, 0), MonsterRow(12, 1, 50), MonsterRow(13, 9, 0)});
    struct Case {
        int32_t conquered;
        int32_t level;
    };
    // The defenders sort to levels 2, 5 and 9, and the conquered count picks among them. A count
    // of 7 is clamped to the last, -3 to the first.
    for (const Case& c : {Case{0, 2}, Case{1, 5}, Case{2, 9}, Case{7, 9}, Case{-3, 2}})
        EXPECT_EQ(Monster::GetThroneDefender(c.conquered)->Level(), c.level) << c.conquered;
    EXPECT_EQ(Monster::ThroneDefenders().size(), 3u);

    // With no defender in the table there is nothing to clamp to, and the result is empty.
    Load({MonsterRow(12, 1, 50)});
    EXPECT_FALSE(Monster::GetThroneDefender(0));
}

TEST_F(MonsterTest, BrokenRowsFailTheLoadAndKeepThePreviousTable) {
    Load({MonsterRow(1, 1, 100), MonsterRow(10, 5, 0)});
    // A throne defender's level indexes nothing, so any level is fine for it.
    Load({MonsterRow(1, 1, 100), MonsterRow(10, -5, 0), MonsterRow(11, 2000000000, 0)});
    EXPECT_EQ(Monster::GetThroneDefender(0)->ID(), 10);

    // Row 2 has experience, so its level counts here: below zero, just past the limit, and the
    // largest 32-bit value are all refused.
    for (int32_t level : {-1, Monster::MaxIndexedLevel + 1, 2147483647}) {
        loader->PutRows<Monster>("Monster", {MonsterRow(1, 1, 100), MonsterRow(2, level, 100)});
        EXPECT_THROW(Monster::LoadData("Monster"), InvalidDataException) << level;
    }
    loader->PutRows<Monster>("Monster", {MonsterRow(1, 1, 100), nullptr});
    EXPECT_THROW(Monster::LoadData("Monster"), InvalidDataException);

    // Three rows can only be the second table loaded above, as each failing one had two.
    EXPECT_EQ(Monster::All().size(), 3u);
    EXPECT_EQ(Monster::GetbyLevel(1)->ID(), 1);
}
