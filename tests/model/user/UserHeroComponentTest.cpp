/*
 * Checks a user's hero roster, which holds at most one hero per family id, together with the
 * nomination slots, captor ids and training queues kept beside it. Counts, power and captor
 * clean-up go by a hero's effective status, which depends on its stored status and on its release
 * time compared with the pinned clock. Update() replaces an entry and sets its owner, Add()
 * refuses a family already present, and Setup() repairs owners and the highest level after heroes
 * were put in directly. Heroes are shared pointers, so a test can change one after storing it and
 * see the new result.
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
#include "data/SkillData.h"
#include "data/SkillUpgrade.h"
#include "model/user/CityQueue.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Sample family 1401001: skills Battle 1501001, Council 1501003 (trait 14: 30 + 3 per step), Tactics, none,
// Battle. Sample family 1401002: Hunting 1501002, Council 1501006 (trait 15), none, Tactics, Battle.
constexpr int32_t Aldric = 1401001;
constexpr int32_t Brenna = 1401002;
constexpr int32_t Corvin = 1401003;
// Test family: a council skill with two rows of trait 14, then the sample council skill 1501003.
constexpr int32_t Councillor = 1499002;
constexpr int32_t DoubleCouncil = 1599001;

// A row is worth its value at hero level 1 plus the step for each further level: 100 with step 10
// gives 120 at level 3.
std::shared_ptr<SkillUpgrade> Upgrade(ModifierTrait trait, int32_t value, int32_t perStep) {
    auto row = std::make_shared<SkillUpgrade>();
    row->modifierTrait = trait;
    row->modifierValue = value;
    row->modifierUpgradeValue = perStep;
    return row;
}

// The construction trait appears twice with a research row between, so a lookup that stops at the
// first match returns 100 instead of 120, and one that ignores the trait returns 125.
std::shared_ptr<SkillData> MakeDoubleCouncilSkill() {
    auto skill = std::make_shared<SkillData>();
    skill->id = DoubleCouncil;
    skill->category = SkillCategory::Council;
    skill->skillUpgrade = SkillData::UpgradeList{Upgrade(ModifierTrait::SpeedupConstructionRate, 100, 10),
                                                 Upgrade(ModifierTrait::SpeedupResearchRate, 5, 1),
                                                 Upgrade(ModifierTrait::SpeedupConstructionRate, 20, 2)};
    return skill;
}

// The two council skills sit in slots one and two. The first counts from rank 1 and the second
// from rank 2, which lets one hero show both the row sum and the rank gate.
std::shared_ptr<HeroFamily> MakeCouncillor() {
    auto family = std::make_shared<HeroFamily>();
    family->id = Councillor;
    family->leadership = 50;
    family->skill01 = DoubleCouncil;
    family->skill02 = 1501003;
    family->startingRank = 1;
    HeroFamily::RankList ranks;
    for (int32_t rank = 1; rank <= 5; ++rank) {
        auto row = std::make_shared<HeroRankData>();
        row->rank = rank;
        // Only the time part is set. With no resources or items to pay, a user with an empty stock
        // can still summon this family.
        row->cost = std::make_shared<Cost>(60, 0, 0, 0, 0);
        ranks.push_back(row);
    }
    family->rankData = ranks;
    return family;
}

// Fixture with the test family beside the sample families. The clock stays fixed in these tests;
// release times are placed before or after it instead.
class UserHeroComponentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Extend keeps the sample rows, which the tests for Aldric, Brenna and Corvin rely on.
        tables.Extend<SkillData>("Skill", {MakeDoubleCouncilSkill()})
            .Extend<HeroFamily>("Hero", {MakeCouncillor()});
        user = Testing::UserBuilder().Build();
    }

    UserHeroComponent& Heroes() { return user->Hero(); }
    // Builds a hero owned by the fixture's user but leaves it out of the roster; the test adds it
    // through Update() or Add().
    std::shared_ptr<Hero> MakeHero(int32_t familyID, int32_t rank, int32_t level,
                                   HeroStatus status = HeroStatus::Normal) {
        auto hero = std::make_shared<Hero>(familyID, 1, rank, 0, user.get());
        hero->level = level;
        hero->status = status;
        return hero;
    }
    // The stored status is Captured whatever the time. Read through the effective status it is
    // Captured before the release time, Released while walking home and Normal once more than ten
    // minutes have passed.
    std::shared_ptr<Hero> Captured(int32_t familyID, DateTime releasedAt) {
        auto hero = MakeHero(familyID, 1, 1, HeroStatus::Captured);
        hero->availableTime = releasedAt;
        return hero;
    }

    // Declared before the user, so the table rows outlive the user and its heroes on destruction.
    Testing::ScopedTables tables;
    std::shared_ptr<User> user;
    DateTime clock = Testing::UserBuilder::DefaultNow();
    Testing::PinnedClock pinned{[this] { return clock; }};
};

TEST_F(UserHeroComponentTest, StartsEmpty) {
    // Built without a user, so these reads have to work with no owner set, and a missing hero
    // comes back as null.
    UserHeroComponent component;
    EXPECT_EQ(0, component.Heroes().Count());
    EXPECT_EQ(0, component.NominatedHeroes().Count());
    EXPECT_EQ(0, component.PillageUserIDs().Count());
    EXPECT_FALSE(component.IsQueue());
    EXPECT_EQ(nullptr, component.EventQueue());
    EXPECT_EQ(0, component.MaxHeroLevel());
    EXPECT_EQ(nullptr, component.Get(Aldric));
}

TEST_F(UserHeroComponentTest, CountsAndPowerFollowTheEffectiveStatus) {
    const auto home = MakeHero(Aldric, 2, 5);
    const auto away = MakeHero(Brenna, 1, 3, HeroStatus::Marching);
    Heroes().Update(home);
    Heroes().Update(away);
    Heroes().Update(Captured(Corvin, clock + TimeSpan::FromHours(2)));
    EXPECT_EQ(1, Heroes().MarchableHeroCount());
    // The captured hero counts as trained but is neither marchable nor part of the power, while
    // the marching hero still adds its power.
    EXPECT_EQ(3, Heroes().TrainedHeroCount());
    EXPECT_EQ(home->BattlePower() + away->BattlePower(), Heroes().Power());
    // Guards the sums in this test: with a power of zero they would match even if the marching
    // hero were left out.
    EXPECT_GT(away->BattlePower(), 0);

    for (const auto status : {HeroStatus::Dead, HeroStatus::Released}) {
        auto other = MakeHero(Corvin, 2, 9, status);
        other->availableTime = clock + TimeSpan::FromHours(1);
        // Takes Corvin's place in the roster on each pass, so the captured entry is gone and only
        // the status under test matters.
        Heroes().Update(other);
        EXPECT_EQ(home->BattlePower() + away->BattlePower(), Heroes().Power());
    }
    // A prisoner freed more than ten minutes ago is home again and counts.
    Heroes().Update(Captured(Corvin, clock - TimeSpan::FromMinutes(11)));
    EXPECT_EQ(2, Heroes().MarchableHeroCount());
    EXPECT_EQ(home->BattlePower() + away->BattlePower() + Heroes().Get(Corvin)->BattlePower(),
              Heroes().Power());
}

TEST_F(UserHeroComponentTest, InvalidHeroesAreNotTrained) {
    // A default-built hero with nothing but a family id is stored in the roster, yet adds neither
    // to the count nor to the power.
    auto invalid = std::make_shared<Hero>();
    invalid->familyID = Aldric;
    Heroes().Update(invalid);
    EXPECT_EQ(0, Heroes().TrainedHeroCount());
    EXPECT_EQ(0, Heroes().Power());
}

TEST_F(UserHeroComponentTest, AddCountsTheSummonAndRefusesADuplicate) {
    auto& statistics = user->Statistics();
    const int64_t before = statistics.Get(1301);
    const auto hero = MakeHero(Aldric, 1, 1);
    Heroes().Add(hero);
    EXPECT_EQ(hero, Heroes().Get(Aldric));
    EXPECT_EQ(before + 1, statistics.Get(1301));

    const auto twin = MakeHero(Aldric, 3, 9);
    // The refusal must come before any change: the first hero stays in place and the summon is not
    // counted a second time.
    EXPECT_THROW(Heroes().Add(twin), ArgumentException);
    EXPECT_EQ(hero, Heroes().Get(Aldric));
    EXPECT_EQ(before + 1, statistics.Get(1301));
    EXPECT_THROW(Heroes().Add(nullptr), ArgumentException);
}

TEST_F(UserHeroComponentTest, UpdateReplacesAndGivesTheOwner) {
    Heroes().Add(MakeHero(Aldric, 1, 1));
    // Built without an owner, like a hero that arrives as plain data. Update() has to fill the
    // owner in as it swaps the old entry out.
    auto pushed = std::make_shared<Hero>();
    pushed->familyID = Aldric;
    pushed->rank = 2;
    pushed->level = 4;
    pushed->status = HeroStatus::Normal;
    Heroes().Update(pushed);
    EXPECT_EQ(pushed, Heroes().Get(Aldric));
    EXPECT_EQ(1, Heroes().Heroes().Count());
    EXPECT_EQ(user.get(), pushed->GetUser());
}

TEST_F(UserHeroComponentTest, MaxHeroLevelOnlyRecomputedBySetup) {
    Heroes().Update(MakeHero(Aldric, 1, 9));
    Heroes().Update(MakeHero(Brenna, 1, 4));
    Heroes().Setup();
    EXPECT_EQ(9, Heroes().MaxHeroLevel());
    // The best hero falls from 9 to 2, yet the stored maximum stays until the next Setup(), which
    // then finds Brenna's 4.
    Heroes().Update(MakeHero(Aldric, 1, 2));
    EXPECT_EQ(9, Heroes().MaxHeroLevel());
    Heroes().Setup();
    EXPECT_EQ(4, Heroes().MaxHeroLevel());
}

TEST_F(UserHeroComponentTest, SetupGivesDecodedHeroesTheirOwner) {
    auto decoded = std::make_shared<UserHeroComponent>();
    auto hero = std::make_shared<Hero>();
    hero->familyID = Aldric;
    hero->level = 6;
    // Writes to the map directly, past Update(), so the hero has no owner until Setup() runs.
    decoded->heroes->Set(Aldric, hero);
    user->SetComponent(decoded);
    // Fetched again through the user, because SetComponent() has put a different component in
    // place.
    user->Hero().Setup();
    EXPECT_EQ(user.get(), hero->GetUser());
    EXPECT_EQ(6, user->Hero().MaxHeroLevel());

    UserHeroComponent empty(*user);
    empty.SetMaxHeroLevel(3);
    empty.Setup();
    EXPECT_EQ(3, empty.MaxHeroLevel()); // nothing to recompute from
}

TEST_F(UserHeroComponentTest, Nominations) {
    Heroes().Update(MakeHero(Aldric, 1, 1));
    Heroes().Update(MakeHero(Brenna, 1, 1));
    Heroes().SetNomination(Aldric, 2);
    // A slot holds one family id, so Brenna pushes Aldric out of slot 2. Aldric loses the
    // nomination but stays in the roster.
    Heroes().SetNomination(Brenna, 2);
    EXPECT_EQ(Brenna, Heroes().NominatedHeroes()[2]);
    EXPECT_FALSE(Heroes().IsNominationHero(Aldric));
    EXPECT_NE(nullptr, Heroes().Get(Aldric));

    Heroes().SetNomination(Aldric, 1);
    // Nominating a hero again does not clear its earlier slot, so Aldric now holds slots 1 and 3.
    Heroes().SetNomination(Aldric, 3);
    // Removes one slot per call, the lowest one: slot 1 goes, slot 3 stays, and Aldric still
    // counts as nominated.
    Heroes().RemoveNominationIfExist(Aldric);
    EXPECT_FALSE(Heroes().NominatedHeroes().ContainsKey(1));
    EXPECT_EQ(Aldric, Heroes().NominatedHeroes()[3]);
    EXPECT_TRUE(Heroes().IsNominationHero(Aldric));
    Heroes().RemoveNominationIfExist(Corvin); // nothing to remove
    EXPECT_EQ(2, Heroes().NominatedHeroes().Count());

    Heroes().RemoveNominationBySlotIndex(3);
    EXPECT_FALSE(Heroes().IsNominationHero(Aldric));
    Heroes().RemoveNominationBySlotIndex(5); // an empty slot
    EXPECT_EQ(1, Heroes().NominatedHeroes().Count());
}

TEST_F(UserHeroComponentTest, CouncilBonusCountsEveryMatchingRowOfOpenedCouncilSkills) {
    const auto councillor = MakeHero(Councillor, 1, 1);
    Heroes().Update(councillor);
    const auto trait = ModifierTrait::SpeedupConstructionRate;
    EXPECT_EQ(0, Heroes().GetNominateModifireValue(trait)); // not nominated
    Heroes().SetNomination(Councillor, 0);
    EXPECT_EQ(100 + 20, Heroes().GetNominateModifireValue(trait)); // rank 1: only the first skill
    EXPECT_EQ(5, Heroes().GetNominateModifireValue(ModifierTrait::SpeedupResearchRate));

    // Changing the stored hero is enough, because the bonus is worked out from the roster at each
    // call. Rank 2 opens the second skill and level 3 adds two steps to each row: 120 + 24 + 36 =
    // 180.
    councillor->rank = 2;
    councillor->level = 3; // two steps
    EXPECT_EQ((100 + 20) + (20 + 4) + (30 + 6), Heroes().GetNominateModifireValue(trait));

    // Aldric's council skill sits in its second slot: closed at rank 1, open at rank 2.
    const auto aldric = MakeHero(Aldric, 1, 1);
    Heroes().Update(aldric);
    Heroes().SetNomination(Aldric, 1);
    EXPECT_EQ(180, Heroes().GetNominateModifireValue(trait));
    aldric->rank = 2;
    EXPECT_EQ(180 + 30, Heroes().GetNominateModifireValue(trait));

    // A nominated id without a roster hero adds nothing; other traits and categories add nothing.
    Heroes().SetNomination(Corvin, 4);
    EXPECT_EQ(210, Heroes().GetNominateModifireValue(trait));
    EXPECT_EQ(0, Heroes().GetNominateModifireValue(ModifierTrait::EnchantAPAllRate));
}

// An entry survives only if its hero is in the roster and its effective status is still Captured.
// Each of the three dropped ids fails for a different reason: home again, walking home, or not in
// the roster.
TEST_F(UserHeroComponentTest, CleanPillageUserKeepsOnlyHeroesStillCaptured) {
    Heroes().Update(Captured(Aldric, clock + TimeSpan::FromMinutes(1)));  // still captured
    Heroes().Update(Captured(Brenna, clock - TimeSpan::FromMinutes(11))); // home again: Normal
    Heroes().Update(Captured(Corvin, clock - TimeSpan::FromMinutes(5)));  // walking home: Released
    Heroes().SetPillageUserID(Aldric, 7001);
    Heroes().SetPillageUserID(Brenna, 7002);
    Heroes().SetPillageUserID(Corvin, 7003);
    Heroes().SetPillageUserID(HeroFamily::EventHeroID, 7004); // not in the roster
    // The ids are keyed by hero, so this overwrites 7001, and 7005 is what must be left after the
    // clean-up.
    Heroes().SetPillageUserID(Aldric, 7005);                  // a later captor replaces the first

    Heroes().CleanPillageUser();
    ASSERT_EQ(1, Heroes().PillageUserIDs().Count());
    EXPECT_EQ(7005, Heroes().PillageUserIDs()[Aldric]);
    Heroes().RemovePillageUserID(Aldric);
    EXPECT_EQ(0, Heroes().PillageUserIDs().Count());
}

TEST_F(UserHeroComponentTest, QueuesAndTheEventHero) {
    auto job = std::make_shared<CityQueue>(1, Aldric, 0, std::make_shared<Cost>(600, 0, 0, 0, 0), 0);
    Heroes().SetQueue(job);
    EXPECT_TRUE(Heroes().IsQueue());
    EXPECT_EQ(job, Heroes().Queue());
    Heroes().ClearQueue();
    EXPECT_FALSE(Heroes().IsQueue());

    // True only while there is neither an event queue nor the event hero. The queue makes it false
    // first; after completion the hero alone keeps it false.
    EXPECT_TRUE(Heroes().NoStartedEventQueue());
    EXPECT_FALSE(Heroes().SummonedEventHero());
    Heroes().StartEventQueue(job);
    EXPECT_FALSE(Heroes().NoStartedEventQueue());
    Heroes().CompletedEventQueue();
    EXPECT_EQ(nullptr, Heroes().EventQueue());
    Heroes().Update(MakeHero(HeroFamily::EventHeroID, 2, 1));
    EXPECT_TRUE(Heroes().SummonedEventHero());
    EXPECT_FALSE(Heroes().NoStartedEventQueue());
}

TEST_F(UserHeroComponentTest, DungeonMarchNeedsAHeroAtHomeOfTheLevel) {
    EXPECT_FALSE(Heroes().HasPreparedDungeonMarching(1));
    Heroes().Update(MakeHero(Aldric, 1, 9, HeroStatus::Marching));
    Heroes().Update(MakeHero(Brenna, 1, 5));
    // Aldric has level 9 but is marching, so only Brenna's level 5 counts. It is enough for 5 and
    // too low for 6.
    EXPECT_TRUE(Heroes().HasPreparedDungeonMarching(5));
    EXPECT_FALSE(Heroes().HasPreparedDungeonMarching(6));
}

TEST_F(UserHeroComponentTest, CanSummonChecksTheStartingRankCost) {
    // Corvin starts at rank 2: row 1 costs 4000 food, 4000 wood and 20 of item 1700002.
    EXPECT_FALSE(Heroes().CanSummon(1499999)); // no such family
    // The fixture gives the user no stock, so a family with a real price is refused. An unknown
    // family also yields false and not an exception.
    EXPECT_FALSE(Heroes().CanSummon(Corvin));
    EXPECT_TRUE(Heroes().CanSummon(Councillor)); // a summon that costs only time
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
