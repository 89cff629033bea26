// The status ledger's live sources: each one (buff, VIP, talent, nominated hero, worn equipment, castle skin)
// counts in GetRate and, as a value share or through the rate, in GetFinalValue. One new player per source,
// so a source left out of either sum fails its own row.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/DateTime.h"
#include "data/CalculateUnit.h"
#include "data/Cost.h"
#include "data/EquipmentSlot.h"
#include "data/HeroFamily.h"
#include "data/HeroRankData.h"
#include "data/Item.h"
#include "data/ItemTrait.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "data/Prerequisite.h"
#include "data/SkillCategory.h"
#include "data/SkillData.h"
#include "data/SkillUpgrade.h"
#include "data/Talent.h"
#include "data/TalentCategory.h"
#include "data/TalentCategoryTrait.h"
#include "data/TalentTier.h"
#include "model/common/SimpleQueue.h"
#include "model/user/EquipmentItem.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTalentComponent.h"
#include "model/user/UserVipComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Sample modifiers: 1 ProductionFoodValue (Value, its rate is 5's), 5 ProductionFoodRate and 15
// SpeedupResearchRate (Rate). Here 14 and 90 become Value traits whose rates are 15's and 5's, so that the
// sample VIP level (14 and 15) and castle skin (5 and 90) have a value share and a rate share.
constexpr auto FoodValue = ModifierTrait::ProductionFoodValue;
constexpr auto FoodRate = ModifierTrait::ProductionFoodRate;
constexpr auto ResearchRate = ModifierTrait::SpeedupResearchRate;
constexpr auto VipValue = ModifierTrait::SpeedupConstructionRate;
constexpr auto SkinValue = static_cast<ModifierTrait>(90);

constexpr int32_t CouncilSkill = 1599101;               // council rows: FoodValue 100, FoodRate 40
constexpr int32_t CouncilFamily = 1499101;              // its first skill is CouncilSkill
constexpr int32_t RateTalent = 190101;                  // active, FoodRate 30 per level
constexpr auto Attack = static_cast<ModifierTrait>(79); // Rate
constexpr int32_t AttackMaterial = 1720001;             // equipment materials of traits 79 and 14, which the
constexpr int32_t VipValueMaterial = 1720004;           // sample equipment values cover
constexpr int32_t SkinFamily = 8800100; // sample: at castle level 3, FoodRate 60 and trait 90 15
constexpr int32_t CastleFamily = 1100100;
constexpr int32_t CastleKey = 50;

std::shared_ptr<Modifier> ValueModifier(ModifierTrait trait, ModifierTrait rate) {
    auto row = Testing::ModifierRow(trait, CalculateUnit::Value);
    row->rateDependency = rate;
    return row;
}

std::shared_ptr<SkillUpgrade> Upgrade(ModifierTrait trait, int32_t value) {
    auto row = std::make_shared<SkillUpgrade>();
    row->modifierTrait = trait;
    row->modifierValue = value;
    return row;
}

std::shared_ptr<SkillData> Council() {
    auto skill = std::make_shared<SkillData>();
    skill->id = CouncilSkill;
    skill->category = SkillCategory::Council;
    skill->skillUpgrade = SkillData::UpgradeList{Upgrade(FoodValue, 100), Upgrade(FoodRate, 40)};
    return skill;
}

std::shared_ptr<HeroFamily> Councillor() {
    auto family = std::make_shared<HeroFamily>();
    family->id = CouncilFamily;
    family->skill01 = CouncilSkill;
    family->startingRank = 1;
    auto rank = std::make_shared<HeroRankData>();
    rank->rank = 1;
    rank->cost = std::make_shared<Cost>(60, 0, 0, 0, 0);
    family->rankData = HeroFamily::RankList{rank};
    return family;
}

std::shared_ptr<TalentCategory> TalentTable() {
    auto talent = std::make_shared<Talent>();
    talent->id = RateTalent;
    talent->order = 1;
    talent->talentMaxPoint = 5;
    talent->modifierTrait = FoodRate;
    talent->modifierInterval = 30;
    talent->active = true;
    talent->activeDuration = 600;
    talent->activeCooltime = 600;
    auto tier = std::make_shared<TalentTier>();
    tier->id = 190100;
    tier->tier = 1;
    tier->prerequisite = std::make_shared<Prerequisite>();
    tier->talents = std::vector<std::shared_ptr<const Talent>>{talent};
    auto category = std::make_shared<TalentCategory>();
    category->id = 190000;
    category->trait = TalentCategoryTrait::War;
    category->tiers = std::vector<std::shared_ptr<const TalentTier>>{tier};
    return category;
}

std::shared_ptr<Item> Material(int32_t id, ModifierTrait trait) {
    auto row = std::make_shared<Item>();
    row->id = id;
    row->trait = ItemTrait::PremadeMaterial;
    row->equipmentModifierTrait = trait;
    return row;
}

class UserStatusLiveSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        tables
            .Extend<Modifier>("Modifier",
                              {ValueModifier(VipValue, ResearchRate), ValueModifier(SkinValue, FoodRate)})
            .Extend<SkillData>("Skill", {Council()})
            .Extend<HeroFamily>("Hero", {Councillor()})
            .Extend<Item>("Item", {Material(AttackMaterial, Attack), Material(VipValueMaterial, VipValue)})
            .Replace<TalentCategory, Talent>("Talent", {TalentTable()});
    }

    Testing::ScopedTables tables;
    DateTime clock = Testing::UserBuilder::DefaultNow();
    Testing::PinnedClock pinned{[this] { return clock; }};
};

struct Source {
    const char* name;
    std::function<void(User&, DateTime)> start;
    // The source's own share of a trait, as the status ledger reads it.
    std::function<int32_t(const User&, ModifierTrait)> share;
    // A Rate trait the source has a share of.
    ModifierTrait rateTrait;
    // A Value trait; its final value is scaled by its rate dependency's rate.
    ModifierTrait valueTrait;
    // Whether the source also adds a share to the value itself (the rate sources do not).
    bool addsValue;
};

TEST_F(UserStatusLiveSourceTest, EverySourceCountsInTheRateAndInTheFinalValue) {
    const Source sources[] = {
        {"city buff",
         [](User& user, DateTime now) {
             // Sample item 1500001 carries the amount 300.
             user.Buff().AddCityBuff(FoodRate, std::make_shared<SimpleQueue>(1500001, now, now.AddHours(1)));
         },
         [](const User& user, ModifierTrait trait) { return user.Buff().GetRate(trait, user.Now()); },
         FoodRate, FoodValue, false},
        {"VIP",
         [](User& user, DateTime now) {
             user.Vip().SetLevel(3); // sample: 14 100, 15 50
             user.Buff().AddCityBuff(
                 ModifierTrait::ActivateVip,
                 std::make_shared<SimpleQueue>(UserVipComponent::VipItemID, now, now.AddHours(1)));
         },
         [](const User& user, ModifierTrait trait) { return user.Vip().GetValue(trait); }, ResearchRate,
         VipValue, true},
        {"active talent",
         [](User& user, DateTime) {
             user.Talent().AddTalent(RateTalent, 2);
             user.Talent().StartBuff(*Talent::Get(RateTalent));
         },
         [](const User& user, ModifierTrait trait) { return user.Talent().GetRate(trait, user.Now()); },
         FoodRate, FoodValue, false},
        {"nominated hero",
         [](User& user, DateTime) {
             auto hero = std::make_shared<Hero>(CouncilFamily, 1, 1, 0, &user);
             user.Hero().Update(hero);
             user.Hero().SetNomination(CouncilFamily, 0);
         },
         [](const User& user, ModifierTrait trait) { return user.Hero().GetNominateModifireValue(trait); },
         FoodRate, FoodValue, true},
        {"worn equipment",
         [](User& user, DateTime) {
             // Sample helmet recipe 2610201 at quality 3 with both materials: trait 79 100, trait 14 200.
             auto materials = std::make_shared<EquipmentItem::MaterialList>(
                 std::vector<int32_t>{AttackMaterial, VipValueMaterial});
             user.Equipment().equipments->Add(
                 102, std::make_shared<EquipmentItem>(102, 2610201, 3, std::move(materials), 0));
             user.Equipment().Equip(EquipmentSlot::Helmet, 102);
         },
         [](const User& user, ModifierTrait trait) { return user.Equipment().GetTotalModifierValue(trait); },
         Attack, VipValue, true},
        {"castle skin",
         [](User& user, DateTime) {
             // The castle stands in slot 1 (a new player's city already has it there).
             const auto slots = user.City().Slots();
             const int32_t castle = slots.ContainsKey(1) ? slots[1] : CastleKey;
             if (!slots.ContainsKey(1)) user.City().SetSlot(1, castle);
             user.City().SetBuilding(castle, CastleFamily + 3);
             user.Skin().ActivateCastleSkin(SkinFamily, 3600);
         },
         [](const User& user, ModifierTrait trait) { return user.Skin().GetValue(trait); }, FoodRate,
         SkinValue, true},
    };
    constexpr int32_t Base = 1000;
    for (const auto& source : sources) {
        SCOPED_TRACE(source.name);
        auto user = Testing::UserBuilder().At(clock).Build();
        const auto& status = user->Status();
        const ModifierTrait valueRate = Modifier::Get(source.valueTrait)->RateDependency();
        // What the user has before the source starts (standing shares of a new player).
        const int32_t rateBefore = status.GetRate(source.rateTrait);
        const int32_t valueRateBefore = status.GetRate(valueRate);
        source.start(*user, clock);

        const int32_t rateShare = source.share(*user, source.rateTrait);
        ASSERT_GT(rateShare, 0);
        EXPECT_EQ(rateBefore + rateShare, status.GetRate(source.rateTrait));

        const int32_t valueShare = source.addsValue ? source.share(*user, source.valueTrait) : 0;
        if (source.addsValue) {
            ASSERT_GT(valueShare, 0);
        }
        const int64_t rate = valueRateBefore + source.share(*user, valueRate);
        EXPECT_EQ((Base + valueShare) * (1000 + rate) / 1000, status.GetFinalValue(source.valueTrait, Base));
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
