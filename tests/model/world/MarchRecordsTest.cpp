/*
 * Checks the records that start or describe a march: its starting parameter, the picture of a
 * hero, an army's totals and the summary of a march's troops. Each case builds a record from plain
 * objects and reads it back through its getters, including the answers of a default-built one.
 * What is shared and what is copied matters here: the parameter writes through to the caller's
 * troop map, while the troop summary keeps counts of its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/HeroFamily.h"
#include "data/ModifierTrait.h"
#include "data/SkillCategory.h"
#include "model/user/Hero.h"
#include "model/common/UserAppearance.h"
#include "model/world/Army.h"
#include "model/world/HeroAppearance.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "model/world/MarchTroopInfo.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

constexpr int32_t InfantryT1 = 4010101; // power 1, load 10
constexpr int32_t InfantryT2 = 4010102; // power 3, load 12
// Sample hero: Battle in slots 1 and 5, Council in slot 2, Tactics in slot 3.
constexpr int32_t Aldric = 1401001;

TEST(MarchParameterTest, TroopsAndBoughtAbilities) {
    auto troops = std::make_shared<MarchParameter::TroopMap>();
    troops->Set(InfantryT1, 10);
    MarchParameter parameter(MarchTrait::AttackUser, troops, nullptr);
    // The parameter holds the caller's map by pointer, so this write shows through the local
    // troops as well.
    parameter.SetTroop(InfantryT1, 4);
    parameter.SetTroop(InfantryT2, 9); // not in the map: not added
    EXPECT_EQ(*troops->TryGet(InfantryT1), 4);
    EXPECT_FALSE(parameter.Troops().ContainsKey(InfantryT2));
    // The hero list was given as null, and Count still has to answer 0.
    EXPECT_EQ(parameter.HeroIds().Count(), 0);

    EXPECT_EQ(parameter.GetDivinePowerValue(ModifierTrait::SpeedupMarchRate), 0);
    parameter.IncreaseDivinePowerAbility(ModifierTrait::SpeedupMarchRate, 50);
    parameter.IncreaseDivinePowerAbility(ModifierTrait::SpeedupMarchRate, 50);
    EXPECT_EQ(parameter.GetDivinePowerValue(ModifierTrait::SpeedupMarchRate), 100);
    MarchParameter::AbilityMap more;
    more.Set(ModifierTrait::SpeedupMarchRate, 5);
    more.Set(ModifierTrait::IncreaseLoadRate, 7);
    parameter.IncreaseDivinePowerAbility(more);
    EXPECT_EQ(parameter.GetDivinePowerValue(ModifierTrait::SpeedupMarchRate), 105);
    EXPECT_EQ(parameter.GetDivinePowerValue(ModifierTrait::IncreaseLoadRate), 7);
    // The map passed in is the very one being changed, so the merge reads and writes the same
    // entries. Each amount must be added to itself exactly once: the load rate goes from 7 to 14.
    MarchParameter::AbilityMap& own = *parameter.divinePowerAbilities;
    parameter.IncreaseDivinePowerAbility(own);
    EXPECT_EQ(parameter.GetDivinePowerValue(ModifierTrait::IncreaseLoadRate), 14);
}

TEST(HeroAppearanceTest, AHerosPictureKeepsTheFirstSkillOfEachCategory) {
    const auto hero = std::make_shared<Hero>(Aldric, 1, 1, 0, nullptr);
    const HeroAppearance picture(*hero);
    EXPECT_EQ(picture.FamilyID(), Aldric);
    EXPECT_EQ(picture.Rank(), hero->Rank());
    EXPECT_EQ(picture.Name(), HeroFamily::Get(Aldric)->Name());
    EXPECT_EQ(picture.Leadership(), hero->Leadership());
    ASSERT_NE(picture.SkillLevels(), nullptr);
    // Slot 1 is open at rank 1; the second Battle skill (slot 5, closed) does not replace it.
    EXPECT_EQ(*picture.SkillLevels()->TryGet(SkillCategory::Battle), hero->Level());
    // A closed slot still gets an entry, of level 0, so the lookup returns a pointer that can be
    // read.
    EXPECT_EQ(*picture.SkillLevels()->TryGet(SkillCategory::Council), 0);
    EXPECT_EQ(*picture.SkillLevels()->TryGet(SkillCategory::Tactics), 0);
    EXPECT_TRUE(picture.IsSkillOpened(1501001));
    EXPECT_FALSE(picture.IsSkillOpened(1501003));
    EXPECT_FALSE(picture.IsSkillOpened(0));
    EXPECT_EQ(picture.GetGemAbility(SkillCategory::Battle), 0);

    // A default-built picture has no skill map at all, and the gem lookup must answer 0 without
    // one.
    const HeroAppearance decoded;
    EXPECT_EQ(decoded.SkillLevels(), nullptr);
    EXPECT_EQ(decoded.GetGemAbility(SkillCategory::Battle), 0);
}

TEST(ArmyTest, RawLoadPowerAndCounts) {
    Army::TroopMap troops;
    troops.Set(InfantryT1, 10);
    troops.Set(InfantryT2, 5);
    const Army army({std::make_shared<Hero>(Aldric, 1, 1, 0, nullptr)}, troops);
    EXPECT_EQ(army.Heroes().Count(), 1);
    EXPECT_EQ(army.TotalTroopCount(), 15);
    // Count times the value per troop, summed over the tiers: power 10 + 15 = 25, load 100 + 60 =
    // 160.
    EXPECT_EQ(army.Power(), 10 * 1 + 5 * 3);
    EXPECT_EQ(army.ResourceCapacity(), 10 * 10 + 5 * 12);
    EXPECT_EQ(Army().Resource(), nullptr);
}

TEST(MarchTroopInfoTest, APictureOfAMarchsTroops) {
    EXPECT_EQ(MarchTroopInfo().HeroCount(), 0);

    March march;
    march.SetID(March::GetMarchID(3, 4));
    auto owner = std::make_shared<UserAppearance>();
    owner->name = "Cerys";
    march.Setup(owner);
    // Neither collection is assigned in this case: the march already has both, so they can be
    // filled in place.
    march.troops->Set(InfantryT1, 6);
    march.heroes->Add(std::make_shared<HeroAppearance>());
    const MarchTroopInfo info(march, "Wolves");
    EXPECT_EQ(info.ID, march.ID());
    EXPECT_EQ(info.UserName, "Cerys");
    EXPECT_EQ(info.AllianceName, "Wolves");
    EXPECT_EQ(info.HeroCount(), 1);
    EXPECT_EQ(info.TroopTotalCount(), 6);
    march.troops->Set(InfantryT1, 1);
    EXPECT_EQ(info.TroopTotalCount(), 6); // its own copy
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
