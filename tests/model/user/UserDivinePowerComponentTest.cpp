/*
 * Checks the component that holds a user's divine power: points earned and spent, learned skills
 * and sub-skills, equip tables and records of use. The fixture builds a fresh user for each test,
 * and the tests go through the public calls or write the component's maps directly to reach a
 * state in one step. Expected sums rest on the sample tree described below. Learning feeds the
 * status and modifier queries, while UseSkill writes a record whose end time and chances, set
 * against the user's clock, decide cooldown and march modifiers.
 */
#include "model/user/UserDivinePowerComponent.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/StandardExceptions.h"
#include "core/TimeSpan.h"
#include "data/DivinePower.h"
#include "data/Player.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// The sample Development tree: skill 4000101 (TimeControl, trait 55 + 300 s) with tier 4001011 (sub-skills
// 4010111 trait 57 +60 s and 4010112 trait 56 +60 s, 5 points each) and tier 4001012 (needs 5 points in tier
// 1; sub-skill 4010121 trait 258 +1, 3 points); skill 4000102 (WildGrowth, needs 5 points in 4000101) with
// sub-skills 4010211 and 4010212.
constexpr int32_t FirstSkill = 4000101;
constexpr int32_t SecondSkill = 4000102;
constexpr int32_t FirstTier = 4001011;
constexpr int32_t SecondTier = 4001012;
constexpr int32_t SubA = 4010111;
constexpr int32_t SubB = 4010112;
constexpr int32_t SubHigh = 4010121;
constexpr int32_t SecondSkillSub = 4010211;

class UserDivinePowerComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here also keeps the test body from running, so a missing sample table
        // shows up as one clear message rather than as wrong sums later.
        ASSERT_TRUE(DivinePower::ExistSkill(FirstSkill)) << "sample DivinePower table";
        user = Testing::UserBuilder().Build();
    }

    UserDivinePowerComponent& Divine() const { return user->DivinePower(); }
    // Writes the level straight into the map, without LearnSubSkill and its refusal of a sub-skill
    // already learned, so a test can set a new level over an old one.
    void SetSubSkill(int32_t id, int32_t level) const { Divine().subSkills->Set(id, level); }

    std::shared_ptr<User> user;
};

// Nine points are used: 3 for the skills, known to the table or not, 2 for SubA (1 to learn, 1 to
// enhance) and 4 for SubB. Added points are kept apart from the level's points, so at level 0 the
// balance is 0 + 2 - 9 = -7.
TEST_F(UserDivinePowerComponentTest, PointsCountSkillsOnceAndSubSkillLevels) {
    user->General().SetLevel(10);
    const int32_t lordPoint = Player::Get(10)->DivinePowerPoint();
    Divine().AddPoint(2);
    Divine().LearnSkill(FirstSkill);
    Divine().LearnSkill(SecondSkill);
    Divine().LearnSkill(777); // not in the table: still a point
    Divine().LearnSubSkill(SubA);
    Divine().EnhanceSubSkill(SubA, 1);
    Divine().MaxLevelSubSkill(SubB, 4);
    EXPECT_EQ(Divine().GetUsedSubSkillPoint(SubA), 2);
    EXPECT_EQ(Divine().GetUsedSubSkillPoint(SubB), 4);
    EXPECT_EQ(Divine().TotalUsedPoint(), 9);
    EXPECT_EQ(Divine().TotalPoint(), lordPoint + 2);
    EXPECT_EQ(Divine().RemainPoint(), lordPoint + 2 - 9);

    // A level without a row grants nothing; the remainder is not clamped.
    user->General().SetLevel(0);
    EXPECT_EQ(Divine().LordPoint(), 0);
    EXPECT_EQ(Divine().RemainPoint(), -7);
}

TEST_F(UserDivinePowerComponentTest, LearningTwiceOrEnhancingTheUnknownFailsWithoutChange) {
    Divine().LearnSkill(FirstSkill);
    Divine().LearnSubSkill(SubA);
    EXPECT_THROW(Divine().LearnSkill(FirstSkill), ArgumentException);
    EXPECT_THROW(Divine().LearnSubSkill(SubA), ArgumentException);
    EXPECT_THROW(Divine().EnhanceSubSkill(SubB, 2), KeyNotFoundException);
    // State must be as it was before the three throws: EnhanceSubSkill must not create an entry
    // for SubB, and the second LearnSubSkill must not raise SubA to 2.
    EXPECT_EQ(Divine().Skills().Count(), 1);
    EXPECT_EQ(Divine().Skills()[FirstSkill], DateTime::MinValue);
    EXPECT_EQ(Divine().SubSkills().Count(), 1);
    EXPECT_EQ(Divine().SubSkills()[SubA], 1);
}

// For an absent sub-skill the first point learns it and the rest enhance it, so 5 points give
// level 5; a present one gains the full amount, 2 + 5 = 7. That is above the 5 points the sample
// tree gives SubB: the method does not cap the level, so the amount passed in has to fit.
TEST_F(UserDivinePowerComponentTest, MaxLevelSubSkillSpendsEveryPoint) {
    Divine().MaxLevelSubSkill(SubA, 5);
    EXPECT_EQ(Divine().SubSkills()[SubA], 5);
    SetSubSkill(SubB, 2);
    Divine().MaxLevelSubSkill(SubB, 5);
    EXPECT_EQ(Divine().SubSkills()[SubB], 7);
    // One point only learns it.
    Divine().MaxLevelSubSkill(SubHigh, 1);
    EXPECT_EQ(Divine().SubSkills()[SubHigh], 1);
}

TEST_F(UserDivinePowerComponentTest, UsedPointsByPowerSkillAndTier) {
    Divine().LearnSkill(FirstSkill);
    SetSubSkill(SubA, 2);
    SetSubSkill(SubHigh, 3);
    SetSubSkill(SecondSkillSub, 4); // its skill is not learned
    // Tier totals come from sub-skill levels alone, whereas a skill's total adds 1 for the skill
    // itself. An unknown tier gives 0.
    EXPECT_EQ(Divine().GetUsedTierSkillPoint(FirstTier), 2);
    EXPECT_EQ(Divine().GetUsedTierSkillPoint(SecondTier), 3);
    EXPECT_EQ(Divine().GetUsedTierSkillPoint(123), 0);
    EXPECT_EQ(Divine().GetUsedSkillPoint(FirstSkill), 1 + 2 + 3);
    // SecondSkillSub holds 4 points, but they stay out of the skill and power totals until
    // SecondSkill is learned; then 1 + 4 join the 6 already there, making 11.
    EXPECT_EQ(Divine().GetUsedSkillPoint(SecondSkill), 0);
    EXPECT_EQ(Divine().GetUsedPoint(DivinePowerTrait::Development), 6);
    Divine().LearnSkill(SecondSkill);
    EXPECT_EQ(Divine().GetUsedPoint(DivinePowerTrait::Development), 6 + 1 + 4);
    // No War power in the sample.
    EXPECT_EQ(Divine().GetUsedPoint(DivinePowerTrait::War), 0);
    // An id outside the table has no tiers to add up, yet the learned skill itself still counts 1.
    Divine().LearnSkill(555);
    EXPECT_EQ(Divine().GetUsedSkillPoint(555), 1);
}

// A skill takes a single point, so once learned it reports MaxPoint. SecondSkill opens at 5 points
// in FirstSkill, and that skill's own point counts towards them: 1 + 3 is short, 1 + 4 is enough.
TEST_F(UserDivinePowerComponentTest, LearnSkillStatusFollowsTheChain) {
    using S = DivinePowerLearnSkillStatus;
    EXPECT_EQ(Divine().GetLearnSkillStatus(555), S::Invalid);
    EXPECT_EQ(Divine().GetLearnSkillStatus(FirstSkill), S::Learnable);
    EXPECT_EQ(Divine().GetLearnSkillStatus(SecondSkill), S::Insufficient);
    Divine().LearnSkill(FirstSkill);
    EXPECT_EQ(Divine().GetLearnSkillStatus(FirstSkill), S::MaxPoint);
    SetSubSkill(SubA, 3); // 1 + 3 of the 5 needed
    EXPECT_EQ(Divine().GetLearnSkillStatus(SecondSkill), S::Insufficient);
    SetSubSkill(SubA, 4);
    EXPECT_EQ(Divine().GetLearnSkillStatus(SecondSkill), S::Learnable);
    // The remaining points are the learn flow's concern.
    EXPECT_LT(Divine().RemainPoint(), 0);
}

// SubHigh needs 5 points in the tier below, and here the skill's own point does not count: SubA at
// 4 with FirstSkill learned still gives Insufficient, and one level of SubB makes 4 + 1 = 5. At
// its full 5 points SubA turns from Enhanceable to MaxPoint.
TEST_F(UserDivinePowerComponentTest, LearnSubSkillStatusNeedsItsSkillAndTheTierBelow) {
    using S = DivinePowerLearnSkillStatus;
    EXPECT_EQ(Divine().GetLearnSubSkillStatus(555), S::Invalid);
    // Even the lowest tier waits for its skill.
    EXPECT_EQ(Divine().GetLearnSubSkillStatus(SubA), S::Insufficient);
    Divine().LearnSkill(FirstSkill);
    EXPECT_EQ(Divine().GetLearnSubSkillStatus(SubA), S::Learnable);
    EXPECT_EQ(Divine().GetLearnSubSkillStatus(SubHigh), S::Insufficient);
    SetSubSkill(SubA, 4);
    EXPECT_EQ(Divine().GetLearnSubSkillStatus(SubA), S::Enhanceable);
    EXPECT_EQ(Divine().GetLearnSubSkillStatus(SubHigh), S::Insufficient);
    SetSubSkill(SubB, 1);
    EXPECT_EQ(Divine().GetLearnSubSkillStatus(SubHigh), S::Learnable);
    SetSubSkill(SubA, 5);
    EXPECT_EQ(Divine().GetLearnSubSkillStatus(SubA), S::MaxPoint);
}

TEST_F(UserDivinePowerComponentTest, EquipTablesHaveFourSlots) {
    EXPECT_TRUE(Divine().EquipSkill(1, 3, FirstSkill));
    ASSERT_TRUE(Divine().EquippedSkills().ContainsKey(1));
    const auto& table = *Divine().EquippedSkills()[1];
    ASSERT_EQ(table.Count(), 4);
    EXPECT_EQ(table[0], 0);
    EXPECT_EQ(table[3], FirstSkill);
    // Slots run from 0 to 3. Slot 4 is refused by return value, but the call for table 2 shows
    // that the table is made before the slot is refused, so a false result can still leave a new
    // table behind.
    EXPECT_FALSE(Divine().EquipSkill(1, 4, SecondSkill));
    EXPECT_FALSE(Divine().EquipSkill(2, 4, SecondSkill));
    EXPECT_EQ(Divine().EquippedSkills()[2]->Count(), 4);
    // A negative slot is the list's error and makes no table.
    EXPECT_THROW(Divine().EquipSkill(3, -1, FirstSkill), ArgumentOutOfRangeException);
    EXPECT_FALSE(Divine().EquippedSkills().ContainsKey(3));
    // A table that came without a list is made on the first equip.
    Divine().equippedSkills->Set(4, nullptr);
    EXPECT_TRUE(Divine().EquipSkill(4, 0, SecondSkill));
    EXPECT_EQ((*Divine().EquippedSkills()[4])[0], SecondSkill);
}

// The out id is written even when the result is false: -1 without a table, 0 for an empty slot,
// and the raw id (4242) when the divine power table lacks it. Callers must go by the return value
// and not by a non-zero id. A slot past the end of an existing table throws.
TEST_F(UserDivinePowerComponentTest, EquippedSkillIdIsTrueOnlyForTableSkills) {
    int32_t id = 99;
    EXPECT_FALSE(Divine().TryGetEquippedSkillID(1, 0, id));
    EXPECT_EQ(id, -1);
    Divine().EquipSkill(1, 2, FirstSkill);
    Divine().EquipSkill(1, 1, 4242);
    EXPECT_FALSE(Divine().TryGetEquippedSkillID(1, 0, id));
    EXPECT_EQ(id, 0);
    EXPECT_FALSE(Divine().TryGetEquippedSkillID(1, 1, id));
    EXPECT_EQ(id, 4242);
    EXPECT_TRUE(Divine().TryGetEquippedSkillID(1, 2, id));
    EXPECT_EQ(id, FirstSkill);
    EXPECT_THROW(Divine().TryGetEquippedSkillID(1, 4, id), ArgumentOutOfRangeException);

    // A reset forgets what was learned, not what was equipped or used.
    Divine().LearnSkill(FirstSkill);
    SetSubSkill(SubA, 2);
    Divine().AddPoint(3);
    Divine().UseSkill(FirstSkill, 2, 60);
    Divine().Reset();
    EXPECT_EQ(Divine().Skills().Count(), 0);
    EXPECT_EQ(Divine().SubSkills().Count(), 0);
    EXPECT_EQ(Divine().addedPoint, 3);
    EXPECT_EQ(Divine().UsedInfos().Count(), 1);
    EXPECT_TRUE(Divine().TryGetEquippedSkillID(1, 2, id));
    EXPECT_EQ(id, FirstSkill);
}

// Asks for the state at chosen moments by moving the user's clock. The end time itself no longer
// counts as cooling down: half a second before it 0.5 s remain, at it the skill is Usable. The out
// value is set to 0 when there is no cooldown, which the starting -1 makes visible.
TEST_F(UserDivinePowerComponentTest, UseStatusCoolsDownUntilTheEndTime) {
    using S = DivinePowerUseSkillState;
    double remain = -1;
    EXPECT_EQ(Divine().GetUseSkillStatus(555, remain), S::Invalid);
    EXPECT_EQ(remain, 0);
    EXPECT_EQ(Divine().GetUseSkillStatus(FirstSkill, remain), S::None);
    Divine().LearnSkill(FirstSkill);
    EXPECT_EQ(Divine().GetUseSkillStatus(FirstSkill, remain), S::Usable);

    const DateTime start = user->Now();
    Divine().UseSkill(FirstSkill, 3, 3600);
    EXPECT_EQ(Divine().UsedInfos()[FirstSkill]->EndTime(), start + TimeSpan::FromSeconds(3600));
    EXPECT_EQ(Divine().GetUseSkillStatus(FirstSkill, remain), S::CoolingTime);
    EXPECT_DOUBLE_EQ(remain, 3600);
    user->SetNow(start + TimeSpan::FromSeconds(3600) - TimeSpan::FromMilliseconds(500));
    EXPECT_EQ(Divine().GetUseSkillStatus(FirstSkill, remain), S::CoolingTime);
    EXPECT_DOUBLE_EQ(remain, 0.5);
    user->SetNow(start + TimeSpan::FromSeconds(3600));
    EXPECT_EQ(Divine().GetUseSkillStatus(FirstSkill, remain), S::Usable);
    EXPECT_EQ(remain, 0);

    // A new use replaces the record in place.
    const auto record = Divine().UsedInfos()[FirstSkill];
    // UseSkill updates the existing record object, so the pointer taken before this call sees the
    // chance count go from 3 to 1.
    Divine().UseSkill(FirstSkill, 1, 10);
    EXPECT_EQ(Divine().UsedInfos()[FirstSkill], record);
    EXPECT_EQ(record->ActiveChance(), 1);
    // Without a record there is nothing to wait for, so the learned skill is Usable again although
    // the 10 s use has not run out.
    Divine().ClearTimes();
    EXPECT_EQ(Divine().UsedInfos().Count(), 0);
    EXPECT_EQ(Divine().GetUseSkillStatus(FirstSkill, remain), S::Usable);
}

// One chance spent twice gives 1 - 1 - 1 = -1, so readers of ActiveChance must test for more than
// zero rather than for non-zero. Neither call needs the skill to be learned, but spending a chance
// needs a record from UseSkill.
TEST_F(UserDivinePowerComponentTest, UseSkillChanceHasNoLowerBound) {
    Divine().UseSkill(FirstSkill, 1, 60);
    Divine().UseSkillChance(FirstSkill);
    Divine().UseSkillChance(FirstSkill);
    EXPECT_EQ(Divine().UsedInfos()[FirstSkill]->ActiveChance(), -1);
    EXPECT_THROW(Divine().UseSkillChance(SecondSkill), KeyNotFoundException);
}

// FirstSkill is not learned here: its abilities come from the table and the sub-skill levels
// alone. A sub-skill adds its value per level times its level under its own trait, 60 x 2 = 120
// for SubA and 60 x 3 = 180 for SubB. SecondSkillSub adds nothing, as it belongs to SecondSkill.
TEST_F(UserDivinePowerComponentTest, SkillAbilitiesAddTheSkillsOwnSubSkills) {
    const auto base = Divine().GetSkillAbilities(FirstSkill);
    ASSERT_EQ(base.Count(), 1);
    EXPECT_EQ(base[ModifierTrait::ShortenConstructionValue], 300);

    SetSubSkill(SubA, 2);           // trait 57: +120
    SetSubSkill(SubB, 3);           // trait 56: +180
    SetSubSkill(SubHigh, 2);        // trait 258: +2
    SetSubSkill(SecondSkillSub, 5); // another skill's sub-skill
    const auto raised = Divine().GetSkillAbilities(FirstSkill);
    ASSERT_EQ(raised.Count(), 4);
    EXPECT_EQ(raised[ModifierTrait::ShortenConstructionValue], 300);
    EXPECT_EQ(raised[ModifierTrait::ShortenTrainValue], 120);
    EXPECT_EQ(raised[ModifierTrait::ShortenResearchValue], 180);
    EXPECT_EQ(raised[ModifierTrait::IncreaseDivinePowerChanceValue], 2);
    // A read of its own: later learning does not change it.
    SetSubSkill(SubA, 5);
    EXPECT_EQ(raised[ModifierTrait::ShortenTrainValue], 120);

    EXPECT_EQ(Divine().GetSkillAbilities(555).Count(), 0);
}

// Modifiers need three things at once: a learned skill of the asked kind, a running use and at
// least one chance left. When one is lacking, the result is empty and the id is written as 0, so 0
// stands for no active skill.
TEST_F(UserDivinePowerComponentTest, MarchModifiersWhileRunningWithChancesLeft) {
    int32_t id = -1;
    EXPECT_EQ(Divine().GetMarchSkillModifiers(DivinePowerSkillTrait::TimeControl, id).Count(), 0);
    EXPECT_EQ(id, 0);
    // No skill of that kind in the table.
    EXPECT_EQ(Divine().GetMarchSkillModifiers(DivinePowerSkillTrait::WindsofWar, id).Count(), 0);
    EXPECT_EQ(id, 0);

    Divine().LearnSkill(FirstSkill);
    SetSubSkill(SubA, 1);
    Divine().UseSkill(FirstSkill, 1, 600);
    auto modifiers = Divine().GetMarchSkillModifiers(DivinePowerSkillTrait::TimeControl, id);
    EXPECT_EQ(id, FirstSkill);
    // The two entries are 300 from the skill itself and 60 x 1 from SubA.
    ASSERT_EQ(modifiers.Count(), 2);
    EXPECT_EQ(modifiers[ModifierTrait::ShortenConstructionValue], 300);
    EXPECT_EQ(modifiers[ModifierTrait::ShortenTrainValue], 60);
    EXPECT_EQ(Divine().GetMarchSkillModifiers(DivinePowerSkillTrait::TimeControl).Count(), 2);

    // The last chance spent: still cooling down, but no modifiers.
    Divine().UseSkillChance(FirstSkill);
    double remain = 0;
    EXPECT_EQ(Divine().GetUseSkillStatus(FirstSkill, remain), DivinePowerUseSkillState::CoolingTime);
    EXPECT_EQ(Divine().GetMarchSkillModifiers(DivinePowerSkillTrait::TimeControl, id).Count(), 0);
    EXPECT_EQ(id, 0);

    // Used with no chances at all, and a running use after its end.
    Divine().UseSkill(FirstSkill, 0, 600);
    EXPECT_EQ(Divine().GetMarchSkillModifiers(DivinePowerSkillTrait::TimeControl).Count(), 0);
    Divine().UseSkill(FirstSkill, 2, 600);
    // Exactly 600 s later is the end time, which counts as ended here just as it does for
    // GetUseSkillStatus.
    user->SetNow(user->Now() + TimeSpan::FromSeconds(600));
    EXPECT_EQ(Divine().GetMarchSkillModifiers(DivinePowerSkillTrait::TimeControl, id).Count(), 0);
    EXPECT_EQ(id, 0);

    // A skill forgotten by a reset gives nothing while its record runs.
    Divine().UseSkill(FirstSkill, 2, 600);
    Divine().Reset();
    EXPECT_EQ(Divine().GetMarchSkillModifiers(DivinePowerSkillTrait::TimeControl).Count(), 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
