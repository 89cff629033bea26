/*
 * Follows a gem through type, rank, strengthening, extraction and clearing. The item id carries
 * the rank in its last two digits, so rank and extraction chance follow from the id and two
 * constants, while the type needs an item row. Strengthening moves the id to the next level until
 * the last one is reached.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/Item.h"
#include "data/MagicValue.h"
#include "model/common/Gem.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleTables.h"

namespace Tarnwick::Skarvo::Model {
namespace {

std::shared_ptr<Item> GemItem(int32_t id, ModifierTrait trait) {
    auto row = std::make_shared<Item>();
    row->id = id;
    row->trait = ItemTrait::Gem;
    row->modifierTrait = trait;
    row->modifierValue = 10;
    return row;
}

// The sample items plus a few gem lines (three levels of one hunting gem, one level of each other kind),
// and the extraction constants; the sample rows come back afterwards.
class GemTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::vector<std::shared_ptr<Item>> gems;
        // Gives 1300101 to 1300103, the three steps that the strengthening test climbs.
        for (int32_t level = 1; level <= 3; ++level)
            gems.push_back(GemItem(1300100 + level, ModifierTrait::HuntingSkillUpgrade));
        gems.push_back(GemItem(1300201, ModifierTrait::CouncilSkillUpgrade));
        gems.push_back(GemItem(1300301, ModifierTrait::TacticsSkillUpgrade));
        gems.push_back(GemItem(1300401, ModifierTrait::BattleSkillUpgrade));
        gems.push_back(GemItem(1300517, ModifierTrait::AllSkillUpgrade));
        // Trait 142 is not one of the skill upgrades above, so this gem has a row and still no
        // valid type.
        gems.push_back(GemItem(1300601, static_cast<ModifierTrait>(142)));
        tables = std::make_unique<Testing::ScopedTables>();
        tables->Extend<Item>("Item", std::move(gems))
            .Constants(
                {{"magic.InitValue.GemExtractionBase", 900}, {"magic.InitValue.GemExtractionInterval", 40}});
    }
    // Ends the table scope before other suites run, since the static pointer would otherwise hold
    // it until the program exits.
    static void TearDownTestSuite() { tables.reset(); }

    static inline std::unique_ptr<Testing::ScopedTables> tables;
};

// Invalid covers two cases, a trait that is no skill upgrade and an id without a row, and the type
// alone does not tell them apart.
TEST_F(GemTest, TypeFollowsTheItemUpgradeTrait) {
    const struct {
        int32_t itemID;
        SkillCategory type;
    } cases[] = {
        {1300101, SkillCategory::Hunting}, {1300201, SkillCategory::Council},
        {1300301, SkillCategory::Tactics}, {1300401, SkillCategory::Battle},
        {1300517, SkillCategory::All},     {1300601, SkillCategory::Invalid},
        {1399999, SkillCategory::Invalid}, // no item row
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.type, Gem(c.itemID, GemState::Installed).GetGemType()) << c.itemID;
    }
}

TEST_F(GemTest, RankIsTheLastTwoDigits) {
    // 30417 mod 100 = 17, 1203 mod 100 = 3 and 1300 mod 100 = 0. The digits in front do not
    // matter.
    EXPECT_EQ(17, Gem(30417, GemState::Installed).Rank());
    EXPECT_EQ(3, Gem(1203, GemState::Installed).Rank());
    EXPECT_EQ(0, Gem(1300, GemState::Installed).Rank());
}

TEST_F(GemTest, StrengthenWalksUpToTheLastLevel) {
    Gem gem(1300101, GemState::Installed);
    EXPECT_FALSE(gem.IsMaxLevel());
    EXPECT_EQ(1300102, gem.GetNextLevelID());
    // 1300101 becomes 1300102 and then 1300103. The result tells whether a step was made.
    EXPECT_TRUE(gem.Strengthen());
    EXPECT_TRUE(gem.Strengthen());
    EXPECT_EQ(1300103, gem.ItemID());
    EXPECT_TRUE(gem.IsMaxLevel());
    // At the top the gem stays as it is.
    EXPECT_FALSE(gem.Strengthen());
    EXPECT_EQ(1300103, gem.ItemID());
    EXPECT_EQ(GemState::Installed, gem.State());
    // ASSERT stops the test on null, because the next line reads through the pointer.
    ASSERT_NE(nullptr, gem.Data());
    EXPECT_EQ(ModifierTrait::HuntingSkillUpgrade, gem.Data()->ModifierTrait());
}

TEST_F(GemTest, ExtractionGetsHarderWithRank) {
    // (900 - rank x 40) / 1000.
    EXPECT_FLOAT_EQ(0.86f, Gem(1300101, GemState::Installed).GetExtractionPercent());
    // 900 - 17 x 40 = 220. A rank costs 0.04, so at rank 22 just 0.02 would be left.
    EXPECT_FLOAT_EQ(0.22f, Gem(1300517, GemState::Installed).GetExtractionPercent());
    // Rank 0 gives the base chance itself, without a deduction.
    EXPECT_FLOAT_EQ(0.9f, Gem(1300100, GemState::Installed).GetExtractionPercent());
}

TEST_F(GemTest, ClearAndCloneAreIndependent) {
    Gem gem(1300102, GemState::Damaged);
    // The clone is made before the gem is cleared, so it must hold an id and a state of its own.
    const auto copy = gem.Clone();
    gem.Clear();
    // A cleared gem has the id -1, not 0, and its type is Invalid like that of an id without a
    // row.
    EXPECT_EQ(-1, gem.ItemID());
    EXPECT_EQ(GemState::Invalid, gem.State());
    EXPECT_EQ(SkillCategory::Invalid, gem.GetGemType());
    EXPECT_EQ(1300102, copy->ItemID());
    EXPECT_EQ(GemState::Damaged, copy->State());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
