/*
 * Checks how one table of quest families becomes two linked lookups, quests by ID and families by
 * ID or castle level. Both are filled by DailyQuest::LoadData from the family rows, which carry
 * their quests inside them. The fixture puts rows into a memory loader and loads them, and because
 * the resulting tables are static, a failing load can be tested against what the previous one
 * left.
 */
#include "data/DailyQuest.h"

#include <gtest/gtest.h>

#include "data/DailyQuestFamily.h"
#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

using Quests = std::vector<std::shared_ptr<const DailyQuest>>;

std::shared_ptr<DailyQuest> Quest(int32_t id) {
    auto quest = std::make_shared<DailyQuest>();
    quest->id = id;
    quest->questGoalTrait = GoalTrait::HuntMonster;
    quest->value = 3;
    quest->pointPerStep = 10;
    quest->maxStepCount = 5;
    return quest;
}

// The boxes get points but no index, since numbering them is the load's work. An empty optional
// for quests means the family has no quest list, which is distinct from an empty list.
std::shared_ptr<DailyQuestFamily> Family(int32_t id, int32_t castleLevel, std::vector<int32_t> points,
                                         std::optional<Quests> quests) {
    auto family = std::make_shared<DailyQuestFamily>();
    family->id = id;
    family->castleLevel = castleLevel;
    for (int32_t point : points) {
        auto box = std::make_shared<DailyQuestFamilyReward>();
        box->point = point;
        family->rewards.push_back(box);
    }
    family->quests = std::move(quests);
    return family;
}

class DailyQuestTest : public ::testing::Test {
protected:
    void Load(const std::vector<std::shared_ptr<DailyQuestFamily>>& families) {
        loader->PutRows<DailyQuestFamily>("DailyQuestFamily", families);
        DailyQuest::LoadData("DailyQuestFamily");
    }
    static std::vector<std::shared_ptr<DailyQuestFamily>> Sample() {
        return {Family(1, 5, {20, 50, 100}, Quests{Quest(101), Quest(102)}),
                Family(2, 10, {30}, Quests{Quest(201)}), Family(3, 15, {}, std::nullopt)};
    }
    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(DailyQuestTest, FamiliesLinkTheirQuestsAndNumberTheirBoxes) {
    Load(Sample());
    std::vector<int32_t> ids;
    for (const auto& quest : DailyQuest::All())
        ids.push_back(quest->ID());
    // Quests are listed in family order and, within a family, in the order of its list.
    EXPECT_EQ(ids, (std::vector<int32_t>{101, 102, 201}));
    EXPECT_EQ(DailyQuest::Get(201)->FamilyID(), 2);
    EXPECT_EQ(DailyQuest::Get(102)->Family(), DailyQuest::GetFamily(1));
    EXPECT_EQ(DailyQuest::Get(102)->Reward(), Reward::Empty());
    // Both sides must be the same object, so a quest reached through its family is the one the
    // lookup by ID returns.
    EXPECT_EQ(DailyQuest::GetFamily(1)->Quests()->at(1), DailyQuest::Get(102));

    const auto family = DailyQuest::GetFamily(1);
    ASSERT_EQ(family->Rewards().size(), 3u);
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(family->Rewards()[static_cast<std::size_t>(i)]->Index(), i);
    EXPECT_EQ(family->MaxRewardPoint(), 100);
    EXPECT_EQ(DailyQuest::GetFamily(3)->MaxRewardPoint(), 0);
    EXPECT_FALSE(DailyQuest::GetFamily(4));
}

TEST_F(DailyQuestTest, ProperFamilyIsTheFirstServingTheCastleLevel) {
    Load(Sample());
    struct Case {
        int32_t castleLevel;
        int32_t family; // 0: none
    };
    // A family's castle level is the highest it serves, and the first family whose level is not
    // below the asked one wins. Level 7 passes over the family at 5 and takes the one at 10, level
    // 5 still fits the first, and 16 is above the last one at 15, so nothing is found.
    for (const Case& c : {Case{7, 2}, Case{5, 1}, Case{1, 1}, Case{15, 3}, Case{16, 0}}) {
        const auto found = DailyQuest::GetProperFamily(c.castleLevel);
        EXPECT_EQ(found ? found->ID() : 0, c.family) << c.castleLevel;
    }
}

TEST_F(DailyQuestTest, AQuestIdUsedTwiceAcrossFamiliesFails) {
    Load(Sample());
    auto families = Sample();
    // Quest 101 already belongs to family 1, so quest IDs must be unique over the whole table, not
    // just within a family.
    families[2]->quests = Quests{Quest(101)};
    try {
        Load(families);
        ADD_FAILURE() << "a repeated quest id";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Data id 101 in type DailyQuest duplicated!");
    }
    families[2]->quests = Quests{nullptr};
    EXPECT_THROW(Load(families), InvalidDataException);
    // Both refused tables gave family 3 a quest list, so its absence here shows that nothing of
    // them was kept.
    EXPECT_EQ(DailyQuest::GetFamily(3)->Quests(), std::nullopt); // the previous tables stay
    EXPECT_EQ(DailyQuest::Get(101)->FamilyID(), 1);
}
