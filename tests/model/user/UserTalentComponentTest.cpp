#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/ExceptionCode.h"
#include "data/ModifierTrait.h"
#include "data/Prerequisite.h"
#include "data/Talent.h"
#include "data/TalentCategory.h"
#include "data/TalentTier.h"
#include "model/user/User.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTalentComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/TalentFixtures.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

using TalentList = std::optional<std::vector<std::shared_ptr<const Talent>>>;
using Tiers = std::optional<std::vector<std::shared_ptr<const TalentTier>>>;

// War 100000: a passive attack talent, two active health talents (in this table order) and the slaughter
// talent. Development 200000: another passive attack talent.
constexpr int32_t PassiveAttack = 100101;
constexpr int32_t FirstHealth = 100102;
constexpr int32_t SecondHealth = 100103;
constexpr int32_t Slaughter = 100104;
constexpr int32_t DevelopmentAttack = 200101;
constexpr ModifierTrait Attack = ModifierTrait::EnchantAPAllRate;
constexpr ModifierTrait Health = ModifierTrait::EnchantHPAllRate;

std::shared_ptr<TalentCategory> Category(int32_t id, TalentCategoryTrait trait, TalentList talents) {
    auto tier = std::make_shared<TalentTier>();
    tier->id = id + 100;
    tier->tier = 1;
    tier->prerequisite = std::make_shared<Prerequisite>();
    tier->talents = std::move(talents);
    auto category = std::make_shared<TalentCategory>();
    category->id = id;
    category->trait = trait;
    category->tiers = Tiers::value_type{tier};
    return category;
}

DateTime At(int64_t seconds) {
    return Testing::UserBuilder::DefaultNow().AddSeconds(seconds);
}

using Testing::CodeOf;

class UserTalentComponentTest : public ::testing::Test {
protected:
    Testing::ScopedTables tables; // the sample tables back for the other tests of the process
    void SetUp() override {
        tables.Replace<TalentCategory, Talent>(
            "Talent",
            {Category(
                 100000, TalentCategoryTrait::War,
                 TalentList::value_type{
                     Testing::TalentRow(PassiveAttack, Attack, 10, false),
                     Testing::TalentRow(FirstHealth, Health, 30, true, 60, 600),
                     Testing::TalentRow(SecondHealth, Health, 50, true, 60, 600),
                     Testing::TalentRow(Slaughter, ModifierTrait::TalentActiveSlaughter, 0, true, 0, 300)}),
             Category(200000, TalentCategoryTrait::Development,
                      TalentList::value_type{Testing::TalentRow(DevelopmentAttack, Attack, 10, false)})});
    }

    // Runs the component at model time `seconds` after the default clock.
    void AtTime(int64_t seconds) const { user->SetNow(At(seconds)); }
    UserTalentComponent& Talents() const { return user->Talent(); }
    const Talent& TalentRow(int32_t id) const { return *Talent::Get(id); }

    std::shared_ptr<User> user = Testing::UserBuilder().Loaded();
};

TEST_F(UserTalentComponentTest, SetupEntersPassiveSharesAndLeavesActiveEffectsToGetRate) {
    Talents().AddTalent(PassiveAttack, 3);
    Talents().AddTalent(DevelopmentAttack, 1);
    Talents().AddTalent(FirstHealth, 2);
    Talents().AddTalent(SecondHealth, 1);
    AtTime(-10);
    Talents().StartBuff(TalentRow(FirstHealth));     // runs to +50
    Talents().StartCooltime(TalentRow(FirstHealth)); // to +650
    AtTime(-660);
    Talents().StartBuff(TalentRow(SecondHealth));     // ended at -600
    Talents().StartCooltime(TalentRow(SecondHealth)); // ends exactly at 0
    AtTime(0);
    user->Setup();

    auto& status = user->Status();
    EXPECT_EQ(status.FindStatusValue(Attack, PassiveAttack), 30);
    EXPECT_EQ(status.FindStatusValue(Attack, DevelopmentAttack), 10);
    // The running effect has no standing share: it counts once, through GetRate, while it runs.
    EXPECT_EQ(status.FindStatusValue(Health, FirstHealth), 0);
    EXPECT_EQ(status.GetRate(Health), 60);
    AtTime(51);
    EXPECT_EQ(status.GetRate(Health), 0);

    // Finished effects and cool-downs are dropped (a cool-down ending at that instant is finished).
    EXPECT_TRUE(Talents().BuffQueues().ContainsKey(FirstHealth));
    EXPECT_FALSE(Talents().BuffQueues().ContainsKey(SecondHealth));
    EXPECT_TRUE(Talents().CooltimeQueues().ContainsKey(FirstHealth));
    EXPECT_FALSE(Talents().CooltimeQueues().ContainsKey(SecondHealth));
}

TEST_F(UserTalentComponentTest, GetRateCountsAnEffectUpToItsEndInstant) {
    Talents().AddTalent(FirstHealth, 2);
    Talents().StartBuff(TalentRow(FirstHealth));
    EXPECT_EQ(Talents().GetEndTime(Health), At(60));
    EXPECT_EQ(Talents().GetRate(Health, At(60)), 60);
    EXPECT_EQ(Talents().GetRate(Health, At(60).AddTicks(1)), 0);
    // No talent of the trait, or none with an effect.
    EXPECT_EQ(Talents().GetRate(Attack, At(0)), 0);
    EXPECT_EQ(Talents().GetEndTime(Attack), DateTime::MinValue);
}

TEST_F(UserTalentComponentTest, GetRateIsDecidedByTheFirstLearnedTalentWithAnEffect) {
    // The first (table order) has ended, the second runs: the first decides, so 0.
    Talents().AddTalent(FirstHealth, 1);
    Talents().AddTalent(SecondHealth, 1);
    AtTime(-100);
    Talents().StartBuff(TalentRow(FirstHealth));
    AtTime(0);
    Talents().StartBuff(TalentRow(SecondHealth));
    EXPECT_EQ(Talents().GetRate(Health, At(0)), 0);
    EXPECT_EQ(Talents().GetEndTime(Health), At(-40));

    // A talent not learned is passed over even with an effect.
    Talents().ClearTalents();
    Talents().AddTalent(SecondHealth, 2);
    EXPECT_EQ(Talents().GetRate(Health, At(0)), 100);
    EXPECT_EQ(Talents().GetEndTime(Health), At(60));
}

TEST_F(UserTalentComponentTest, StartBuffAndCooltimeRefuseWhileRunning) {
    Talents().StartBuff(TalentRow(FirstHealth));
    Talents().StartCooltime(TalentRow(FirstHealth));
    // The cool-down covers the effect's duration as well: 60 + 600 seconds.
    EXPECT_EQ(Talents().CooltimeQueues()[FirstHealth]->EndTime(), At(660));

    AtTime(59);
    EXPECT_EQ(CodeOf([&] { Talents().StartBuff(TalentRow(FirstHealth)); }),
              ExceptionCode::TalentBuffQueueInvalid);
    EXPECT_EQ(Talents().BuffQueues()[FirstHealth]->EndTime(), At(60));
    EXPECT_EQ(CodeOf([&] { Talents().StartCooltime(TalentRow(FirstHealth)); }),
              ExceptionCode::TalentCooltimeQueueInvalid);

    // From the end instant on a new effect replaces the old one.
    AtTime(60);
    Talents().StartBuff(TalentRow(FirstHealth));
    EXPECT_EQ(Talents().BuffQueues()[FirstHealth]->StartTime(), At(60));
    EXPECT_EQ(Talents().BuffQueues()[FirstHealth]->EndTime(), At(120));
}

TEST_F(UserTalentComponentTest, ProcessAfterSlaughterNeedsTheArmedFlag) {
    EXPECT_EQ(CodeOf([&] { Talents().ProcessAfterSlaughter(); }), ExceptionCode::TalentSlaughterInactivate);
    EXPECT_EQ(Talents().CooltimeQueues().Count(), 0);

    Talents().SetSlaughterActivate(true);
    Talents().ProcessAfterSlaughter();
    EXPECT_EQ(Talents().CooltimeQueues()[Slaughter]->EndTime(), At(300));
    EXPECT_TRUE(Talents().SlaughterActivate());
    // The cool-down now runs.
    EXPECT_EQ(CodeOf([&] { Talents().ProcessAfterSlaughter(); }), ExceptionCode::TalentCooltimeQueueInvalid);
}

TEST_F(UserTalentComponentTest, CountsAddLevelsPerCategory) {
    Talents().AddTalent(PassiveAttack, 3);
    Talents().AddTalent(FirstHealth, 2);
    Talents().AddTalent(DevelopmentAttack, 1);
    EXPECT_EQ(Talents().GetTotalCount(100000), 5);
    EXPECT_EQ(Talents().GetTotalCount(TalentCategoryTrait::War), 5);
    EXPECT_EQ(Talents().GetTotalCount(TalentCategoryTrait::Development), 1);
    EXPECT_EQ(Talents().GetTotalCount(TalentCategoryTrait::Hero), 0);
    EXPECT_EQ(Talents().TotalTalentCount(), 6);
    EXPECT_EQ(Talents().GetTalentLevel(SecondHealth), 0);

    // Unlearning forgets levels and effects but keeps the cool-downs.
    Talents().StartBuff(TalentRow(FirstHealth));
    Talents().StartCooltime(TalentRow(FirstHealth));
    Talents().ClearTalents();
    Talents().ClearBuffQueues();
    EXPECT_EQ(Talents().TotalTalentCount(), 0);
    EXPECT_EQ(Talents().BuffQueues().Count(), 0);
    EXPECT_EQ(Talents().CooltimeQueues().Count(), 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
