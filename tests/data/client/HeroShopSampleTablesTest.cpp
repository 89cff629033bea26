// The sample hero, skill, equipment, shop, gacha, membership and VIP tables, loaded as the client loads
// them: every reference between them (and into the item, modifier and building tables) must name a row
// that exists.

#include <gtest/gtest.h>

#include <set>

#include "data/Building.h"
#include "data/Equipment.h"
#include "data/EquipmentQuality.h"
#include "data/EquipmentRecipe.h"
#include "data/EquipmentValue.h"
#include "data/Gacha.h"
#include "data/GemRestoreCost.h"
#include "data/HeroFamily.h"
#include "data/HeroLevelData.h"
#include "data/IAP.h"
#include "data/Item.h"
#include "data/Membership.h"
#include "data/Modifier.h"
#include "data/Package.h"
#include "data/SkillData.h"
#include "data/SpecialDeal.h"
#include "data/Translator.h"
#include "data/VipConsecutiveRewards.h"
#include "data/VipLevelData.h"
#include "tests/support/SampleTablesTest.h"
#include "tests/support/ScriptedRandom.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

// Walks the loaded hero, shop and progression tables row by row and resolves the IDs it finds
// through the lookups of the tables they point into. The static helpers carry the repeated checks
// on costs, rewards and modifiers, and take a label that names the failing row. Fatal assertions
// stand before a pointer or index is used, while the other checks let a test go on and report
// several bad rows in one run. Some tests also pin single sample values or the numbering of a
// table.
class HeroShopSampleTablesTest : public Testing::SampleTablesTest {
protected:
    // A null cost passes, since a row may have none; a row that must have one needs its own check
    // at the call.
    static void ExpectItems(const Cost* cost, const std::string& where) {
        if (!cost) return;
        for (const auto& [item, count] : cost->Items())
            EXPECT_TRUE(Item::Exist(item)) << where << " names item " << item;
    }
    static void ExpectItems(const Reward* reward, const std::string& where) {
        if (!reward) return;
        for (const auto& [item, count] : reward->Items())
            EXPECT_TRUE(Item::Exist(item)) << where << " names item " << item;
    }
    // ModifierTrait::None gets no exemption here, so a caller whose rows may carry it has to
    // filter it out first.
    static void ExpectModifier(ModifierTrait trait, const std::string& where) {
        EXPECT_TRUE(Modifier::Get(trait)) << where << " names modifier " << static_cast<int>(trait);
    }
};

} // namespace

TEST_F(HeroShopSampleTablesTest, HeroesAndSkills) {
    // An empty table would let the loop below pass without checking anything.
    ASSERT_FALSE(HeroFamily::All().empty());
    ASSERT_TRUE(HeroFamily::Get(HeroFamily::EventHeroID));
    for (const auto& family : HeroFamily::All()) {
        const std::string where = "hero " + std::to_string(family->ID());
        // The name is compared with its text key: for ID 7, a name reading "Hero_Name_7" means the
        // key is shown instead of a translation.
        EXPECT_NE(family->Name(), "Hero_Name_" + std::to_string(family->ID()))
            << where << " has no English name";
        // Skill 0 marks an empty slot and is accepted; other values must have a row.
        for (const int32_t skill : family->Skills())
            EXPECT_TRUE(skill == 0 || SkillData::Get(skill)) << where << " names skill " << skill;
        ASSERT_TRUE(family->RankData() && family->ReviveData()) << where;
        // Both sizes are fatal checks because the loop below indexes exactly five entries.
        ASSERT_EQ(family->RankData()->size(), 5u) << where;
        ASSERT_EQ(family->ReviveData()->size(), 5u) << where;
        for (std::size_t k = 0; k < 5; ++k) {
            // Rows must be in rank order: index 0 holds rank 1 and index 4 holds rank 5.
            EXPECT_EQ((*family->RankData())[k]->Rank(), static_cast<int32_t>(k) + 1) << where;
            ExpectItems((*family->RankData())[k]->Cost().get(), where);
            ExpectItems((*family->ReviveData())[k]->Cost().get(), where);
        }
        // The summon waits for the first building of the prerequisite, a levelled building id.
        ASSERT_TRUE(family->Prerequisite()) << where;
        // Fatal, because the next line reads element 0.
        ASSERT_FALSE(family->Prerequisite()->Buildings().empty()) << where;
        EXPECT_TRUE(Building::Get(family->Prerequisite()->Buildings()[0])) << where;
        EXPECT_GE(family->StartingRank(), 1) << where;
        EXPECT_LE(family->StartingRank(), 5) << where;
    }
    // Round trip: the experience that MaxExp gives must land on the top level, not one below it.
    EXPECT_EQ(HeroLevelData::GetLevelByExp(HeroLevelData::MaxExp()), HeroLevelData::MaxLevel());

    for (const auto& skill : SkillData::All()) {
        const std::string where = "skill " + std::to_string(skill->ID());
        ASSERT_TRUE(skill->SkillUpgrade()) << where;
        for (const auto& upgrade : *skill->SkillUpgrade())
            ExpectModifier(upgrade->ModifierTrait(), where);
        // Every description is translated and takes exactly its values.
        const std::string text = skill->GetDescription(nullptr);
        // Three ways a description can go wrong are told apart: the argument error text, the raw
        // description key coming back, and a placeholder brace left unfilled.
        EXPECT_NE(text, "Arguments Error!") << where;
        EXPECT_NE(text, skill->Desc()) << where;
        EXPECT_EQ(text.find('{'), std::string::npos) << where << ": " << text;
    }
    // Pins the number format on one real skill: 15% appears without decimals while 2.5% keeps its
    // fraction.
    EXPECT_EQ(SkillData::Get(1501004)->GetDescription(nullptr),
              "For 3 turns, troop attack +15% and health +2.5%.");
}

TEST_F(HeroShopSampleTablesTest, EquipmentAndCrafting) {
    ASSERT_TRUE(EquipmentRecipe::Get(EquipmentRecipe::TutorialCompletedRewardID));
    // The set drops repeats, so two pieces for the same slot count once and the size is the number
    // of distinct slots in use.
    std::set<EquipmentSlot> slots;
    for (const auto& equipment : Equipment::All())
        slots.insert(equipment->Slot());
    EXPECT_EQ(slots.size(), static_cast<std::size_t>(EquipmentSlot::Max));
    for (const auto& recipe : EquipmentRecipe::All()) {
        const std::string where = "recipe " + std::to_string(recipe->ID());
        ExpectItems(recipe->CreatingCost().get(), where);
        ExpectItems(recipe->EnhancingCost().get(), where);
        // Enhancing must cost a positive amount of this currency; a cost that only lists existing
        // items is not enough.
        EXPECT_GT(recipe->EnhancingCost()->GetSubCurrency(ItemCurrencyTrait::Zuvirurir), 0) << where;
        ASSERT_TRUE(recipe->EquipmentInfo()) << where;
        EXPECT_FALSE(recipe->EquipmentInfo()->empty()) << where;
        // Every equipment modifier has a value at the recipe's level.
        for (const auto& value : EquipmentValue::All())
            EXPECT_TRUE(value->GetLevelValue(recipe->Level()))
                << where << " / " << static_cast<int>(value->Trait());
    }
    // Runs once outside the recipe loop, as the modifier a value names does not depend on a
    // recipe.
    for (const auto& value : EquipmentValue::All())
        ExpectModifier(value->Trait(), "equipment value");
    // Qualities must be numbered from 1 without gaps: with five rows, IDs 1 to 5 are looked up, so
    // a row numbered 6 in place of 5 fails.
    for (int32_t quality = 1; quality <= static_cast<int32_t>(EquipmentQuality::All().size()); ++quality)
        EXPECT_TRUE(EquipmentQuality::Get(quality)) << quality;
    for (const auto& restore : GemRestoreCost::All())
        ExpectItems(restore->Cost().get(), "gem restore " + std::to_string(restore->Lv()));
}

TEST_F(HeroShopSampleTablesTest, ShopGachasMembershipsAndVip) {
    for (const auto& gacha : Gacha::All()) {
        for (const auto& entry : *gacha->GachaBundle())
            EXPECT_TRUE(Item::Exist(entry->ItemID()))
                << "gacha " << gacha->ID() << " names item " << entry->ItemID();
        // A leftover key prefix means that the description was not translated.
        EXPECT_EQ(gacha->GetDesc().find("Item_Desc_"), std::string::npos) << gacha->ID();
    }
    for (const auto& package : Package::All()) {
        const std::string where = "package " + std::to_string(package->ID());
        EXPECT_TRUE(IAP::GetByPID(package->ProductID())) << where;
        ExpectItems(package->Reward().get(), where);
        ExpectItems(package->BonusReward().get(), where);
        // Gacha 0 stands for no alliance gift; memberships below get no such exemption.
        EXPECT_TRUE(package->AllianceGachaID() == 0 || Gacha::Get(package->AllianceGachaID())) << where;
        // The marked items are optional, and an absent list is treated as an empty one. value_or
        // returns a vector by value, which the loop keeps alive while it runs.
        for (const int32_t item : package->MarkedItems().value_or(std::vector<int32_t>{}))
            EXPECT_TRUE(Item::Exist(item)) << where;
    }
    for (const auto& deal : SpecialDeal::All())
        EXPECT_TRUE(Item::Exist(deal->ItemID())) << "deal " << deal->ID();
    // Fixed values replace chance, so the draw repeats on each run. Just the number of deals is
    // checked, not which ones come up.
    Testing::ScriptedRandom random{0, 0, 0};
    EXPECT_EQ(SpecialDeal::Generate(random, 3).size(), 3u);

    for (const auto& membership : Membership::All()) {
        const std::string where = "membership " + std::to_string(membership->ID());
        EXPECT_TRUE(IAP::GetByPID(membership->ProductID())) << where;
        EXPECT_TRUE(Gacha::Get(membership->AllianceGachaID())) << where;
        ExpectItems(membership->DailyReward().get(), where);
        for (const auto& benefit : *membership->FirstRewards()) {
            // A benefit may grant a modifier, an item or both, so each half is checked only when
            // it is set.
            if (benefit->ModifierTrait() != ModifierTrait::None) {
                EXPECT_TRUE(benefit->ModifierValue().Modifier()) << where;
            }
            // Item IDs below 1 mean that the benefit gives no item.
            EXPECT_TRUE(benefit->ItemID() < 1 || Item::Exist(benefit->ItemID())) << where;
        }
    }
    EXPECT_EQ(Membership::Get(MembershipTrait::Monthly)->FirstPaidGold(), 1000);

    const auto levels = static_cast<int32_t>(VipLevelData::All().size());
    ASSERT_GT(levels, 0);
    // Levels must run from 1 to the row count without gaps, as each is fetched by number.
    for (int32_t level = 1; level <= levels; ++level) {
        const auto row = VipLevelData::Get(level);
        ASSERT_TRUE(row && row->VipLevelTrait()) << level;
        for (const auto& bonus : *row->VipLevelTrait())
            ExpectModifier(bonus->ModifierTrait(), "VIP level " + std::to_string(level));
        // Level 1 has no predecessor. From level 2 on, the points must rise strictly: thresholds
        // of 100 and 100 would fail. The previous row is known to exist because the last pass
        // asserted it.
        if (level > 1) {
            EXPECT_GT(row->VipPoints(), VipLevelData::Get(level - 1)->VipPoints()) << level;
        }
    }
    // Reward days follow the same rule: numbered from 1, with no day missing.
    for (int32_t day = 1; day <= static_cast<int32_t>(VipConsecutiveRewards::All().size()); ++day)
        EXPECT_TRUE(VipConsecutiveRewards::Get(day)) << day;
}

// A purchase of an item sold for gold starts at one: the player raises the count, never lowers it from all
// the gold covers.
TEST_F(HeroShopSampleTablesTest, EveryItemSoldForGoldStartsItsPurchaseAtOne) {
    // Counts the items that were really checked, so that a table with nothing for sale fails at
    // the end instead of passing unnoticed.
    int sold = 0;
    for (const auto& item : GameData<Item>::All()) {
        if (!item->Purchasable()) continue;
        ++sold;
        EXPECT_TRUE(item->IsDefaultMinValueOnBuying()) << item->ID() << " " << item->Name();
    }
    EXPECT_GT(sold, 0);
}
