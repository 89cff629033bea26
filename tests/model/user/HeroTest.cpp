/*
 * Checks a hero's rules by value: status over time, leadership, experience, rank-up and revival
 * costs, skills, gems and battle power. The fixture adds its own rows to the sample tables, builds
 * one user and pins the clock to a member that a test can move. MakeHero then gives a hero at a
 * chosen rank and level, bypassing the setters, and the tests compare its answers with numbers
 * worked out from the table rows. Heroes hold a plain pointer to the fixture's user, which carries
 * the state they share: the hero speed-up, the level counters and the highest hero level.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "data/Cost.h"
#include "data/HeroFamily.h"
#include "data/HeroLevelData.h"
#include "data/HeroRankData.h"
#include "data/HeroReviveCostData.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "data/SkillData.h"
#include "model/user/Captive.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

std::shared_ptr<Item> MakeItem(int32_t id, ModifierTrait trait, int32_t value) {
    auto item = std::make_shared<Item>();
    item->id = id;
    item->modifierTrait = trait;
    item->modifierValue = value;
    return item;
}

// Sample family 1401001: skills Battle 1501001, Council 1501003, Tactics 1501004, none, Battle 1501005;
// leadership 100 + 5 per level; rank rows 1..5 with times 600..3000 and required levels 0, 10, 20, 30, 40.
constexpr int32_t Aldric = 1401001;
// Test family with revive items: leadership 80 + 4 per level.
constexpr int32_t Tester = 1499001;
constexpr int32_t CouncilGem = 1990101;    // +10, a next level 1990102 (+20) exists
constexpr int32_t CouncilGemTop = 1990102; // no 1990103
constexpr int32_t AllGem = 1990501;        // +7 to every category
constexpr int32_t HeroXpItem = 1990901;    // 250 hero experience
constexpr int32_t LordXpItem = 1990902;    // lord experience: not for heroes

// Rank r gets required level 5 x (r - 1), so 0, 5, 10, 15 and 20. Cost takes the time first and
// the food second: revival at rank 2 is 600 s, 1000 food and 20 of item 1700002. Only the first
// skill slot is filled.
std::shared_ptr<HeroFamily> MakeTesterFamily() {
    auto family = std::make_shared<HeroFamily>();
    family->id = Tester;
    family->leadership = 80;
    family->leadershipLvUp = 4;
    family->skill01 = 1501003;
    family->startingRank = 1;
    HeroFamily::RankList ranks;
    HeroFamily::ReviveList revives;
    for (int32_t rank = 1; rank <= 5; ++rank) {
        auto rankRow = std::make_shared<HeroRankData>();
        rankRow->rank = rank;
        rankRow->requiredLevel = (rank - 1) * 5;
        auto rankCost = std::make_shared<Cost>(1000 * rank, 100, 0, 0, 0);
        rankRow->cost = rankCost;
        ranks.push_back(rankRow);
        auto revive = std::make_shared<HeroReviveCostData>();
        revive->rank = rank;
        auto reviveCost = std::make_shared<Cost>(300 * rank, 500 * rank, 0, 0, 0);
        reviveCost->AddItem(1700002, 10 * rank);
        revive->cost = reviveCost;
        revives.push_back(revive);
    }
    family->rankData = ranks;
    family->reviveData = revives;
    return family;
}

// Members are destroyed in reverse order: the pinned clock goes before the clock value its lambda
// reads, and the user goes before the tables. New members have to respect that order.
class HeroTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Extend adds rows beside the sample ones, so Aldric's family stays available next to
        // Tester. The first magic value is the 900 of the revival cost formula, the other two are
        // the 600 and 333 of the execution buff time.
        tables
            .Extend<Item>("Item", {MakeItem(CouncilGem, ModifierTrait::CouncilSkillUpgrade, 10),
                                   MakeItem(CouncilGemTop, ModifierTrait::CouncilSkillUpgrade, 20),
                                   MakeItem(AllGem, ModifierTrait::AllSkillUpgrade, 7),
                                   MakeItem(HeroXpItem, ModifierTrait::AddHeroXPValue, 250),
                                   MakeItem(LordXpItem, ModifierTrait::AddLordXPValue, 250)})
            .Extend<MagicValue>("magicValue",
                                {Testing::Magic("magic.InitValue.RevivalHeroRSSRate", 900),
                                 Testing::Magic("magic.InitValue.HeroImprisonBuffTimeBase", 600),
                                 Testing::Magic("magic.InitValue.HeroImprisonBuffTimeInterval", 333)})
            .Extend<HeroFamily>("Hero", {MakeTesterFamily()})
            .Extend<Modifier>("Modifier",
                              {Testing::ModifierRow(ModifierTrait::SpeedupHeroRate, CalculateUnit::Rate)});
        // Built after the tables are extended, so the user and the heroes meet the same rows.
        user = Testing::UserBuilder().Build();
    }

    // The hero gets a raw owner pointer, so it must not be used after the fixture's user is gone.
    // It is not added to the user's heroes; a test that needs that does it itself.
    std::shared_ptr<Hero> MakeHero(int32_t familyID, int32_t rank, int32_t level) {
        auto hero = std::make_shared<Hero>(familyID, 1, rank, 0, user.get());
        // Written to the field because SetLevel would also raise the owner's highest hero level.
        hero->level = level;
        const auto row = HeroLevelData::Get(level); // the sample levels end at 15; rank rows ask for more
        // Level 3 gets its threshold of 300; level 19 has no row and gets the cap of 10500.
        hero->exp = row ? row->HeroExp() : Hero::MaxExp();
        return hero;
    }

    Testing::ScopedTables tables;
    std::shared_ptr<User> user;
    DateTime clock = Testing::UserBuilder::DefaultNow();
    // The lambda reads the member at each call, so assigning clock moves the time for heroes that
    // already exist.
    Testing::PinnedClock pinned{[this] { return clock; }};
};

TEST_F(HeroTest, ConstructorsStartAtTheBottom) {
    // The 5000 does not end up as experience: a hero created at rank 3 still starts at level 1
    // with 0 experience.
    const Hero given(Aldric, 7, 3, 5000, user.get());
    EXPECT_EQ(Aldric, given.FamilyID());
    EXPECT_EQ(1, given.Level());
    EXPECT_EQ(0, given.Exp());
    EXPECT_EQ(3, given.Rank());
    EXPECT_EQ(HeroStatus::Normal, given.Status());
    // Until SetName is called, the name comes from the family row.
    EXPECT_EQ(HeroFamily::Get(Aldric)->Name(), given.Name());
    EXPECT_EQ(user.get(), given.GetUser());

    const Hero summoned(HeroFamily::Get(1401003), HeroStatus::Normal, user.get());
    EXPECT_EQ(2, summoned.Rank()); // the family's starting rank
    EXPECT_EQ(1, summoned.Level());

    Hero named(Aldric, 1, 1, 0, nullptr);
    named.SetName("Sir Test");
    EXPECT_EQ("Sir Test", named.Name());

    // The default constructor leaves a gem collection that can be asked at once, and the status
    // Invalid, not Normal.
    const Hero empty;
    EXPECT_EQ(0, empty.Gems().Count());
    EXPECT_EQ(HeroStatus::Invalid, empty.Status());
}

// Status() is worked out from the stored status and the time passed since availableTime. A captive
// stays Captured up to and including that moment, is Released for ReleasingDuration, its last tick
// included, and then reads Normal. A stored Released turns Normal one tick after the time, while
// Dead and Marching are unchanged a day later.
TEST_F(HeroTest, StatusFollowsTheClockAtTheBoundaries) {
    const DateTime noon = clock;
    const TimeSpan tick = TimeSpan::FromTicks(1);
    struct Case {
        HeroStatus stored;
        TimeSpan offset; // clock - availableTime
        HeroStatus expected;
    };
    const Case cases[] = {
        {HeroStatus::Captured, -TimeSpan::FromMinutes(1), HeroStatus::Captured},
        {HeroStatus::Captured, TimeSpan::Zero, HeroStatus::Captured},
        {HeroStatus::Captured, tick, HeroStatus::Released},
        {HeroStatus::Captured, TimeSpan::FromMinutes(5), HeroStatus::Released},
        {HeroStatus::Captured, Captive::ReleasingDuration, HeroStatus::Released},
        {HeroStatus::Captured, Captive::ReleasingDuration + tick, HeroStatus::Normal},
        {HeroStatus::Captured, TimeSpan::FromMinutes(11), HeroStatus::Normal},
        {HeroStatus::Released, TimeSpan::Zero, HeroStatus::Released},
        {HeroStatus::Released, tick, HeroStatus::Normal},
        {HeroStatus::Dead, TimeSpan::FromDays(1), HeroStatus::Dead},
        {HeroStatus::Marching, TimeSpan::FromDays(1), HeroStatus::Marching},
    };
    for (const auto& c : cases) {
        Hero hero(Aldric, 1, 1, 0, user.get());
        hero.SetStatus(c.stored);
        hero.SetAvailableTime(noon);
        // The clock moves and the hero stays as stored; a negative offset means that the release
        // still lies ahead.
        clock = noon + c.offset;
        EXPECT_EQ(c.expected, hero.Status())
            << "stored " << static_cast<int>(c.stored) << " at +" << c.offset.Ticks() << " ticks";
        // Reading the status must not write it back: the stored value stays Captured even when the
        // answer is Normal.
        EXPECT_EQ(c.stored, hero.StoredStatus());
        // CanMarch follows the derived status, so a former captive may march without anything
        // resetting the stored one.
        EXPECT_EQ(c.expected == HeroStatus::Normal, hero.CanMarch());
    }
    Hero far(Aldric, 1, 1, 0, user.get());
    far.SetStatus(HeroStatus::Captured);
    // Nothing can be added to DateTime::MaxValue without leaving its range, so the end of the
    // release period must not be computed blindly from it.
    far.SetAvailableTime(DateTime::MaxValue);
    EXPECT_EQ(HeroStatus::Captured, far.Status());
}

TEST_F(HeroTest, NominationNeedsHomeOrMarch) {
    Hero hero(Aldric, 1, 1, 0, user.get());
    for (const auto& [status, expected] : {std::pair{HeroStatus::Normal, true},
                                           {HeroStatus::Marching, true},
                                           {HeroStatus::Dead, false},
                                           {HeroStatus::Invalid, false}}) {
        hero.SetStatus(status);
        EXPECT_EQ(expected, hero.CanBeNominated());
    }
    hero.SetStatus(HeroStatus::Captured);
    // The future time keeps the hero in Captured; once it and the release period had passed, the
    // status would read Normal.
    hero.SetAvailableTime(clock + TimeSpan::FromHours(1));
    EXPECT_FALSE(hero.CanBeNominated());
}

// Leadership is rank x (100 + 5 x (level - 1)): rank 3 at level 10 gives 3 x 145 = 435. The value
// for the next rank keeps the level and stops at rank 5, where both numbers are 850.
TEST_F(HeroTest, LeadershipOverLevelsAndRanks) {
    struct Case {
        int32_t rank, level, leadership, nextRankLeadership;
    };
    for (const auto& c : {Case{2, 1, 200, 300}, Case{1, 5, 120, 240}, Case{3, 10, 3 * 145, 4 * 145},
                          Case{5, 15, 5 * 170, 5 * 170}}) {
        const auto hero = MakeHero(Aldric, c.rank, c.level);
        EXPECT_EQ(c.leadership, hero->Leadership()) << c.rank << "/" << c.level;
        EXPECT_EQ(c.nextRankLeadership, hero->NextRankLeadership()) << c.rank << "/" << c.level;
    }
    EXPECT_EQ(0, Hero(1499999, 1, 1, 0, nullptr).Leadership()); // no family row
}

TEST_F(HeroTest, ExperienceThresholds) {
    const auto hero = MakeHero(Aldric, 1, 3);
    // Thresholds are totals, not distances: a level 3 hero holding 300 needs 600 in all for level
    // 4.
    EXPECT_EQ(600, hero->NextLevelExp());
    EXPECT_EQ(300, hero->GetAccumulationExp());
    EXPECT_TRUE(hero->CanExpUp());
    // Only the level changes here. Experience stays at 300, so it is the level, not a full total,
    // that makes CanExpUp false.
    hero->level = Hero::MaxLevel();
    EXPECT_EQ(15, Hero::MaxLevel());
    EXPECT_EQ(10500, Hero::MaxExp());
    EXPECT_EQ(10500, hero->NextLevelExp());
    EXPECT_FALSE(hero->CanExpUp());
}

// One large gain must climb level by level, as each level passed has its own counter: 650 moves
// the hero from 1 to 4 and counts levels 2, 3 and 4 once each.
TEST_F(HeroTest, AddExpClimbsSeveralLevelsAndCountsEach) {
    auto hero = std::make_shared<Hero>(Aldric, 1, 1, 0, user.get());
    user->Hero().Add(hero);
    auto& statistics = user->Statistics();
    // Reaching level n is counted under statistics key 1300 + n.
    const auto counted = [&](int32_t level) { return statistics.Get(1300 + level); };
    // Level 2 is compared with its earlier value, so the check holds even if a new user already
    // has a count there.
    const int64_t levelTwoBefore = counted(2);

    hero->AddExp(*user, 650); // 100, 300 and 600 passed; 1000 not
    EXPECT_EQ(4, hero->Level());
    EXPECT_EQ(650, hero->Exp());
    EXPECT_EQ(levelTwoBefore + 1, counted(2));
    EXPECT_EQ(1, counted(3));
    EXPECT_EQ(1, counted(4));
    EXPECT_EQ(0, counted(5));
    EXPECT_EQ(4, user->Hero().MaxHeroLevel());

    hero->AddExp(*user, 350); // exactly level 5's threshold
    EXPECT_EQ(5, hero->Level());

    // The total is cut to 10500 instead of being stored as 1001000.
    hero->AddExp(*user, 1'000'000);
    EXPECT_EQ(Hero::MaxLevel(), hero->Level());
    EXPECT_EQ(Hero::MaxExp(), hero->Exp());
    EXPECT_EQ(1, counted(15));
    // At the cap a further gain changes nothing and must not count level 15 a second time.
    hero->AddExp(*user, 1);
    EXPECT_EQ(Hero::MaxExp(), hero->Exp());
    EXPECT_EQ(1, counted(15));
    EXPECT_EQ(15, user->Hero().MaxHeroLevel());
}

TEST_F(HeroTest, AddExpAtTheTopStillFillsUpToTheCap) {
    const auto hero = MakeHero(Aldric, 1, 15);
    // Puts a level 15 hero below that level's own threshold of 10500. The gain is still added, the
    // level is not lowered to match, and the second 400 is cut: 10400 + 400 ends at 10500.
    hero->exp = 10'000;
    hero->AddExp(*user, 400);
    EXPECT_EQ(10'400, hero->Exp());
    hero->AddExp(*user, 400);
    EXPECT_EQ(10'500, hero->Exp());
    EXPECT_EQ(15, hero->Level());
}

TEST_F(HeroTest, ExperienceItems) {
    auto hero = std::make_shared<Hero>(Aldric, 1, 1, 0, user.get());
    // A refused item returns false and leaves the hero as it was. The trait has to be the hero
    // one, and an unknown id is refused without an exception.
    EXPECT_FALSE(hero->AddExp(*user, LordXpItem, 3));
    EXPECT_FALSE(hero->AddExp(*user, 42, 3)); // no such item
    EXPECT_EQ(0, hero->Exp());
    EXPECT_EQ(1, hero->Level());

    // The value counts per item: 2 x 250 = 500 lies between the thresholds 300 and 600, hence
    // level 3.
    EXPECT_TRUE(hero->AddExp(*user, HeroXpItem, 2));
    EXPECT_EQ(500, hero->Exp());
    EXPECT_EQ(3, hero->Level());

    const auto top = MakeHero(Aldric, 1, 15);
    const int32_t before = top->Exp();
    // At the cap the item is refused, and the false result tells the caller that it had no effect.
    EXPECT_FALSE(top->AddExp(*user, HeroXpItem, 1));
    EXPECT_EQ(before, top->Exp());
}

TEST_F(HeroTest, RankUpRules) {
    const auto hero = MakeHero(Aldric, 2, 19);
    EXPECT_EQ(3, hero->NextRank());
    // The required level comes from the next rank's row, and reaching it exactly is enough: rank 3
    // needs 20, so 19 fails.
    EXPECT_EQ(20, hero->GetLevelToRankUp());
    EXPECT_FALSE(hero->CanRankUp());
    hero->SetLevel(20);
    EXPECT_TRUE(hero->CanRankUp());
    EXPECT_EQ(1800, hero->GetRankUpCost()->Time()); // row 2 = rank 3
    EXPECT_EQ(600, hero->GetRankUpCost(1)->Time());
    hero->RankUp();
    EXPECT_EQ(3, hero->Rank());

    // At rank 5 the next rank stays 5 and the level to reach is -1. CanRankUp still answers true,
    // so a true result does not show that a higher rank exists; the cost is then that of row 5.
    const auto top = MakeHero(Aldric, 5, 3);
    EXPECT_EQ(5, top->NextRank());
    EXPECT_EQ(-1, top->GetLevelToRankUp());
    EXPECT_TRUE(top->CanRankUp());
    const auto cost = top->GetRankUpCost();
    EXPECT_EQ(3000, cost->Time());
    EXPECT_EQ(5000, cost->Resource()->Food());
    EXPECT_EQ(50, cost->Items()[1700002]);

    // Rank rows run from 1 to 5; a number outside them throws and is not clamped.
    EXPECT_THROW(top->GetRankUpCost(6), InvalidOperationException);
    EXPECT_THROW(top->GetRankUpCost(0), InvalidOperationException);
}

TEST_F(HeroTest, RankUpCostTimeShrinksWithTheHeroSpeedUp) {
    const auto hero = MakeHero(Aldric, 1, 10);
    EXPECT_EQ(0, hero->GetTimeBoost());
    // The boost is in thousandths and divides the time: 1200 / (1 + 250 / 1000) = 960, where a
    // plain cut of 25% would give 900. Food and items keep the amounts of the row.
    user->Status().UpdateValue(ModifierTrait::SpeedupHeroRate, 77, 250);
    ASSERT_EQ(250, hero->GetTimeBoost());
    const auto cost = hero->GetRankUpCost(); // 1200 s
    EXPECT_EQ(960, cost->Time());
    EXPECT_EQ(2000, cost->Resource()->Food());
    EXPECT_EQ(20, cost->Items()[1700002]);
    // The table row itself is untouched.
    EXPECT_EQ(1200, (*HeroFamily::Get(Aldric)->RankData())[1]->Cost()->Time());
    // A hero without an owner has no boost.
    EXPECT_EQ(1200, Hero(Aldric, 1, 1, 0, nullptr).GetRankUpCost()->Time());
}

TEST_F(HeroTest, ReviveCostScalesItemsOnly) {
    struct Case {
        int32_t rank, level, items;
    };
    // (900 + 20 x level) / 1000 of the rank's 10 x rank items, rounded up.
    for (const auto& c : {Case{1, 5, 10}, Case{1, 6, 11}, Case{2, 10, 22}, Case{3, 15, 36}}) {
        // The 900 is the fixture's magic value. Level 5 makes the factor exactly 1, so 10 items
        // stay 10; level 6 makes it 1.02, and 10.2 goes up to 11. Time and food are compared with
        // the unscaled row.
        const auto hero = MakeHero(Tester, c.rank, c.level);
        const auto cost = hero->GetReviveCost();
        EXPECT_EQ(c.items, cost->Items()[1700002]) << c.rank << "/" << c.level;
        EXPECT_EQ(300 * c.rank, cost->Time());
        EXPECT_EQ(500 * c.rank, cost->Resource()->Food());
    }
}

// Revive turns Dead into Normal but leaves a captive as stored, so it is no way out of captivity.
TEST_F(HeroTest, ReviveOnlyRaisesTheDead) {
    Hero hero(Aldric, 1, 1, 0, user.get());
    hero.SetStatus(HeroStatus::Dead);
    hero.Revive();
    EXPECT_EQ(HeroStatus::Normal, hero.StoredStatus());
    hero.SetStatus(HeroStatus::Captured);
    hero.SetAvailableTime(clock + TimeSpan::FromHours(1));
    hero.Revive();
    EXPECT_EQ(HeroStatus::Captured, hero.StoredStatus());
}

TEST_F(HeroTest, ExecutionBuffTimeTruncatesTheScaledInterval) {
    // 600 + trunc(333 x (1 + 0.2 (rank - 1))).
    const int32_t expected[] = {933, 999, 1066, 1132, 1199};
    for (int32_t rank = 1; rank <= 5; ++rank)
        EXPECT_EQ(expected[rank - 1], MakeHero(Aldric, rank, 1)->GetExecutionBuffTime()) << rank;
}

// A skill opens when its slot number is not above the rank, so rank 1 opens slot 1 alone. Id 0
// stands for an empty slot and does not count as opened, even where the rank reaches that slot.
TEST_F(HeroTest, SkillsOpenByPositionBelowTheRank) {
    const auto rankOne = MakeHero(Aldric, 1, 1);
    EXPECT_TRUE(rankOne->IsSkillOpened(1501001));
    EXPECT_FALSE(rankOne->IsSkillOpened(1501003));
    EXPECT_FALSE(rankOne->IsSkillOpened(0));
    EXPECT_FALSE(rankOne->IsSkillOpened(1501002)); // not the family's
    const auto rankFive = MakeHero(Aldric, 5, 1);
    EXPECT_TRUE(rankFive->IsSkillOpened(1501005));
    EXPECT_FALSE(rankFive->IsSkillOpened(0)); // the family's empty fourth slot
}

TEST_F(HeroTest, BattlePowerOverRanksLevelsAndGems) {
    struct Case {
        int32_t rank, level;
        int64_t power;
    };
    // rank x (level^2 + 10 x opened skills x level); slot 4 of the family is empty.
    for (const auto& c : {Case{1, 1, 1 * (1 + 10)}, Case{2, 5, 2 * (25 + 100)}, Case{3, 10, 3 * (100 + 300)},
                          Case{4, 12, 4 * (144 + 360)}, Case{5, 15, 5 * (225 + 600)}}) {
        // Rank 4 has only three opened skills because its newest slot is the empty one: 4 x (144 +
        // 10 x 3 x 12) = 2016.
        EXPECT_EQ(c.power, MakeHero(Aldric, c.rank, c.level)->BattlePower()) << c.rank << "/" << c.level;
    }
    const auto hero = MakeHero(Aldric, 2, 5);
    // A gem raises the level at which the skills of its category count: council counts as 15
    // beside battle's 5, so the power is 2 x 225 = 450.
    hero->AddGem(CouncilGem, 0); // the council skill (slot 2) gains 10
    EXPECT_EQ(2 * (25 + 10 * (5 + 15)), hero->BattlePower());
    // AllGem stacks on CouncilGem: council is 5 + 10 + 7 = 22, battle 5 + 7 = 12, and the power 2
    // x (25 + 340) = 730.
    hero->AddGem(AllGem, 1); // both opened skills gain 7
    EXPECT_EQ(2 * (25 + 10 * (5 + 22 + 7)), hero->BattlePower());
}

TEST_F(HeroTest, GemAbilityCountsInstalledGemsOfTheCategory) {
    const auto hero = MakeHero(Aldric, 5, 1);
    hero->AddGem(CouncilGem, 0);
    hero->AddGem(AllGem, 1);
    // Gem values add up, so council gets 10 + 7. A gem for all categories does not count for
    // Invalid.
    EXPECT_EQ(17, hero->GetGemAbility(SkillCategory::Council));
    EXPECT_EQ(7, hero->GetGemAbility(SkillCategory::Battle));
    EXPECT_EQ(0, hero->GetGemAbility(SkillCategory::Invalid));
    // A damaged gem keeps its slot but adds nothing until it is restored.
    hero->gems->operator[](0)->state = GemState::Damaged;
    hero->gems->operator[](1)->state = GemState::Damaged;
    for (const auto category : {SkillCategory::Council, SkillCategory::Battle, SkillCategory::Tactics})
        EXPECT_EQ(0, hero->GetGemAbility(category));
    // Only slot 1 is restored; slot 0 stays damaged, so council gets 7 and not 17.
    hero->RestoreGem(1);
    EXPECT_EQ(GemState::Installed, hero->Gems()[1]->State());
    EXPECT_EQ(7, hero->GetGemAbility(SkillCategory::Council));
}

// The hero's level sets the number of steps: at level 10 a skill gives its base plus 9 steps, and
// the results of the category's opened skills with the asked trait are summed.
TEST_F(HeroTest, SkillAbilityByTraitTakesTheFirstRowOfEachOpenedSkill) {
    const auto hero = MakeHero(Aldric, 5, 10);
    // 1501004: 150 + 10 x 9; 1501005: 1200 + 40 x 9.
    EXPECT_EQ(240 + 1560, hero->GetSkillAbility(SkillCategory::Tactics, ModifierTrait::EnchantAPAllRate));
    // Only 1501004's second row has trait 90: 25 + 5 x 9.
    EXPECT_EQ(70, hero->GetSkillAbility(SkillCategory::Tactics, ModifierTrait::EnchantHPAllRate));
    // A trait that matches no row of the opened skills gives 0, not an error.
    EXPECT_EQ(0, hero->GetSkillAbility(SkillCategory::Tactics, ModifierTrait::CapacityMarchValue));
    // At rank 2 neither skill is open.
    EXPECT_EQ(
        0, MakeHero(Aldric, 2, 10)->GetSkillAbility(SkillCategory::Tactics, ModifierTrait::EnchantAPAllRate));
    // Gems of the asked category raise every step.
    hero->AddGem(AllGem, 0);
    // The gem's 7 goes on top of the 9 level steps, so both skills take 16 steps: 310 + 1840 =
    // 2150.
    EXPECT_EQ(150 + 10 * 16 + 1200 + 40 * 16,
              hero->GetSkillAbility(SkillCategory::Tactics, ModifierTrait::EnchantAPAllRate));
}

TEST_F(HeroTest, GemSlots) {
    const auto hero = MakeHero(Aldric, 5, 1);
    hero->AddGem(CouncilGem, 2);
    EXPECT_EQ(CouncilGem, hero->Gems()[2]->ItemID());
    EXPECT_EQ(GemState::Installed, hero->Gems()[2]->State());
    // An occupied slot refuses a second gem and keeps the first; RemoveGem has to empty it before.
    EXPECT_THROW(hero->AddGem(AllGem, 2), ArgumentException);
    EXPECT_EQ(CouncilGem, hero->Gems()[2]->ItemID());
    // MaxGemSlot is one past the last slot.
    EXPECT_THROW(hero->AddGem(AllGem, Hero::MaxGemSlot), ArgumentOutOfRangeException);
    EXPECT_THROW(hero->AddGem(AllGem, -1), ArgumentOutOfRangeException);

    // Strengthening swaps the item id for that of the next level, here one higher, provided the
    // item table has such a row.
    hero->StrengthenGem(2);
    EXPECT_EQ(CouncilGemTop, hero->Gems()[2]->ItemID());
    hero->StrengthenGem(2); // no further level in the item table
    EXPECT_EQ(CouncilGemTop, hero->Gems()[2]->ItemID());
    // An empty slot throws here, whereas RemoveGem accepts one.
    EXPECT_THROW(hero->StrengthenGem(3), ArgumentException);

    hero->RemoveGem(2);
    EXPECT_EQ(0, hero->Gems().Count());
    hero->RemoveGem(2); // an empty slot stays empty
}

TEST_F(HeroTest, CloneCopiesGemsOneByOne) {
    const auto hero = MakeHero(Aldric, 3, 7);
    hero->SetName("Original");
    hero->AddGem(CouncilGem, 0);
    const auto copy = hero->Clone();
    EXPECT_EQ(3, copy->Rank());
    EXPECT_EQ(7, copy->Level());
    EXPECT_EQ("Original", copy->Name());
    EXPECT_EQ(hero->Family(), copy->Family());
    EXPECT_EQ(user.get(), copy->GetUser());
    ASSERT_EQ(1, copy->Gems().Count());
    // The gem objects must differ: StrengthenGem changes the item id of a gem, and a shared one
    // would change in the original too. The family row and the owner, by contrast, are shared.
    EXPECT_NE(hero->Gems()[0], copy->Gems()[0]);

    copy->StrengthenGem(0);
    copy->AddGem(AllGem, 1);
    copy->RankUp();
    EXPECT_EQ(CouncilGem, hero->Gems()[0]->ItemID());
    EXPECT_EQ(1, hero->Gems().Count());
    EXPECT_EQ(3, hero->Rank());
}

// SetLevel moves the owner's highest level only upwards: 5 leaves the 8, 9 replaces it. A hero
// without an owner can be set to 12 and no user notices.
TEST_F(HeroTest, LevelSetterOnlyRaisesTheOwnersHighest) {
    user->Hero().SetMaxHeroLevel(8);
    Hero hero(Aldric, 1, 1, 0, user.get());
    hero.SetLevel(5);
    EXPECT_EQ(8, user->Hero().MaxHeroLevel());
    hero.SetLevel(9);
    EXPECT_EQ(9, user->Hero().MaxHeroLevel());
    Hero display(Aldric, 1, 1, 0, nullptr);
    display.SetLevel(12);
    EXPECT_EQ(9, user->Hero().MaxHeroLevel());
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
