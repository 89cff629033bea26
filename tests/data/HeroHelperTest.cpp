/*
 * Checks two rules for heroes: which skills are open at a rank, and how much the gems a hero holds
 * add to a skill. The fixture first loads items, whose modifier values are the gem strengths, and
 * one hero family with its skill slots. Gem ability is summed from the gems and the item table,
 * and the result then feeds the skill calculation as extra upgrade steps.
 */
#include "data/HeroHelper.h"

#include <gtest/gtest.h>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "core/StandardExceptions.h"
#include "data/HeroFamily.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// The parts of a hero's gem that the rule reads; the state is numbered like the player state's GemState.
enum class FakeGemState : int32_t { Invalid = 0, Installed = 1, Damaged = 2 };

// GetGemAbility works on any gem type with these three accessors, so the test can use a small
// stand-alone struct.
struct FakeGem {
    int32_t itemID;
    FakeGemState state;
    SkillCategory type;
    int32_t ItemID() const { return itemID; }
    FakeGemState State() const { return state; }
    SkillCategory GetGemType() const { return type; }
};

class HeroHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::shared_ptr<Item>> items;
        // The values 2, 3 and 7 are chosen so that different sets of counted gems give different
        // sums.
        for (const auto& [id, value] :
             {std::pair{1300001, 2}, std::pair{1300002, 3}, std::pair{1300003, 7}}) {
            auto item = std::make_shared<Item>();
            item->id = id;
            item->modifierValue = value;
            items.push_back(item);
        }
        loader->PutRows<Item>("Item", items);
        Item::LoadData("Item");

        auto family = std::make_shared<HeroFamily>();
        family->id = 1401001;
        family->skill01 = 11;
        family->skill02 = 12;
        family->skill04 = 14;
        family->skill05 = 12; // a skill in two slots opens at its first one
        loader->PutRows<HeroFamily>("Hero", {family});
        HeroFamily::LoadData("Hero");
    }
    // The item table is static and stays loaded after the fixture is gone, so it is replaced by an
    // empty one.
    void TearDown() override {
        loader->PutRows<Item>("Item", {});
        Item::LoadData("Item");
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(HeroHelperTest, SkillsOpenRankByRank) {
    struct Case {
        int32_t rank;
        int32_t skill;
        bool opened;
    };
    // A skill opens once the rank reaches its slot number: skill 14 sits in slot 4, so rank 3 is
    // too low and rank 4 is enough. Skill 0, which is how the unset third slot reads, never counts
    // as open, and neither does a skill the hero does not have.
    for (const Case c :
         {Case{1, 11, true}, Case{1, 12, false}, Case{2, 12, true}, Case{3, 14, false}, Case{4, 14, true},
          Case{5, 0, false}, Case{1, 0, false}, Case{5, 99, false}, Case{0, 11, false}}) {
        EXPECT_EQ(HeroHelper::IsSkillOpened(1401001, c.rank, c.skill), c.opened) << c.rank << "/" << c.skill;
    }
    // Skill 0 is answered before the hero is looked up, so even an unknown hero gives false here;
    // with a real skill id the same hero throws.
    EXPECT_FALSE(HeroHelper::IsSkillOpened(424242, 5, 0));
    EXPECT_THROW(HeroHelper::IsSkillOpened(424242, 5, 11), ArgumentException);
}

TEST_F(HeroHelperTest, GemsOfTheCategoryAddToTheSkill) {
    Dictionary<int32_t, std::shared_ptr<FakeGem>> gems;
    gems.Add(1, std::make_shared<FakeGem>(FakeGem{1300001, FakeGemState::Installed, SkillCategory::Battle}));
    gems.Add(2, std::make_shared<FakeGem>(FakeGem{1300002, FakeGemState::Installed, SkillCategory::All}));
    gems.Add(3, std::make_shared<FakeGem>(FakeGem{1300003, FakeGemState::Damaged, SkillCategory::Battle}));
    gems.Add(4, std::make_shared<FakeGem>(FakeGem{1300003, FakeGemState::Installed, SkillCategory::Hunting}));
    gems.Add(5, nullptr);
    gems.Add(6, std::make_shared<FakeGem>(FakeGem{1399999, FakeGemState::Installed, SkillCategory::Battle}));
    const ReadOnlyDictionary<int32_t, std::shared_ptr<FakeGem>> view(
        std::make_shared<const Dictionary<int32_t, std::shared_ptr<FakeGem>>>(gems));

    // Gem 1 gives 2, and gem 2 gives 3 because its category All fits here too. The damaged gem,
    // the Hunting gem, the null entry and the gem whose item has no row add nothing.
    EXPECT_EQ(HeroHelper::GetGemAbility(view, SkillCategory::Battle), 5);
    // The installed Hunting gem gives 7 and the All gem 3.
    EXPECT_EQ(HeroHelper::GetGemAbility(view, SkillCategory::Hunting), 10);
    EXPECT_EQ(HeroHelper::GetGemAbility(view, SkillCategory::Council), 3);
    // The category Invalid gives 0 even though a gem of category All is installed.
    EXPECT_EQ(HeroHelper::GetGemAbility(view, SkillCategory::Invalid), 0);

    // A hero at level 10 with that gem ability takes 5 + 10 - 1 = 14 upgrade steps.
    SkillUpgrade upgrade;
    upgrade.modifierValue = 150;
    upgrade.modifierUpgradeValue = 25;
    EXPECT_EQ(
        HeroHelper::GetSkillAbility(HeroHelper::GetGemAbility(view, SkillCategory::Battle), upgrade, 10),
        150 + 25 * 14);
    // Level 1 without gems takes 0 + 1 - 1 = 0 upgrade steps, which leaves the base value.
    EXPECT_EQ(HeroHelper::GetSkillAbility(0, upgrade, 1), 150);
    upgrade.modifierUpgradeValue = INT32_MAX;
    // 99 steps of INT32_MAX exceed the range, and the result stops at INT32_MAX instead of
    // wrapping.
    EXPECT_EQ(HeroHelper::GetSkillAbility(0, upgrade, 100), INT32_MAX);

    // Gems held by value work the same.
    Dictionary<int32_t, FakeGem> byValue;
    byValue.Add(1, FakeGem{1300002, FakeGemState::Installed, SkillCategory::Tactics});
    EXPECT_EQ(HeroHelper::GetGemAbility(byValue, SkillCategory::Tactics), 3);
}
