/*
 * Tests the rules for sending marches and the records kept about them. CheckMarch tests slots,
 * trait, troops and heroes in a fixed order; PrepareMarch and PrepareRally build on such checks,
 * and only when they hold do they take an id, troops, heroes and, for a hunt, stamina. The
 * remaining cases cover slot and troop capacity, leaving an alliance, alerts, kill counters and
 * gathering reports. The tests share a fixture with a pinned clock, so stamina and hero release
 * times do not drift during a run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/List.h"
#include "core/MathHelper.h"
#include "core/ReadOnlyList.h"
#include "core/TimeSpan.h"
#include "data/CalculateUnit.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "data/SkillCategory.h"
#include "model/user/Captive.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/Coordinate.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model {
namespace {

using World::Coordinate;
using World::March;
using World::MarchParameter;
using World::MarchStatus;
using World::MarchTrait;

constexpr int32_t InfantryT1 = 4010101;
constexpr int32_t InfantryT2 = 4010102;
constexpr int32_t Aldric = 1401001;
constexpr int32_t Bryn = 1401002;
// Hero times and the pinned clock both use this instant, so offsets such as five minutes are
// exact.
const DateTime Now = Testing::UserBuilder::DefaultNow();

// The march carries no troops, which is enough for rules that look only at trait, status and
// number.
std::shared_ptr<March> Out(int64_t id, MarchTrait trait, MarchStatus status = MarchStatus::Marching) {
    auto march = std::make_shared<March>();
    march->SetID(id);
    march->SetTrait(trait);
    march->SetStatus(status);
    return march;
}

// Without heroes the list is empty and not null. Zero counts are kept as entries, because several
// cases depend on them.
MarchParameter Parameter(MarchTrait trait, std::vector<std::pair<int32_t, int32_t>> troops,
                         std::vector<int32_t> heroes = {}) {
    auto troopMap = std::make_shared<MarchParameter::TroopMap>();
    for (const auto& [id, count] : troops)
        troopMap->Set(id, count);
    auto heroList = std::make_shared<MarchParameter::HeroIdList>();
    for (const int32_t id : heroes)
        heroList->Add(id);
    return MarchParameter(trait, troopMap, heroList);
}

class UserWorldRulesTest : public ::testing::Test {
public:
    // The constructor body runs after the members are initialised, so the clock is already pinned
    // when the first user is built.
    UserWorldRulesTest() { Fresh(); }

    // A player with 100 T1 and 5 T2 infantry, Aldric at home and Bryn on his way back from captivity.
    void Fresh() {
        user = Testing::UserBuilder().Build();
        user->Army().troops->Set(InfantryT1, 100);
        user->Army().troops->Set(InfantryT2, 5);
        AddHero(Aldric, HeroStatus::Normal);
        AddHero(Bryn, HeroStatus::Released, Now + TimeSpan::FromMinutes(5));
    }

    std::shared_ptr<Hero> AddHero(int32_t familyID, HeroStatus status,
                                  DateTime available = DateTime::MinValue) {
        // The hero holds a raw pointer to its owner, so it must not be used once Fresh has
        // replaced the user.
        auto hero = std::make_shared<Hero>(familyID, 1, 1, 0, user.get());
        // Status and time are written directly to reach states such as Released without playing
        // through a capture.
        hero->status = status;
        hero->availableTime = available;
        user->Hero().Add(hero);
        return hero;
    }
    // Keys continue from the current count, so repeated calls add marches instead of overwriting
    // them: two calls of 2 use 100 to 103. This holds as long as nothing is removed in between.
    // The marches themselves share id 0, since only their number and trait matter here.
    void Fill(MarchTrait trait, int32_t count) {
        for (int32_t i = 0; i < count; ++i)
            World().marches->Set(100 + static_cast<int64_t>(World().marches->Count()), Out(0, trait));
    }
    UserComponents::UserWorldComponent& World() { return user->World(); }

    // Declared before the user, so it is destroyed after it and the clock stays pinned for the
    // user's whole life.
    Testing::PinnedClock clock{[] { return Now; }};
    std::shared_ptr<User> user;
};

// Many rows break more than one rule on purpose; the expected code then shows which check comes
// first. Moving a check inside CheckMarch changes the code the player gets, even if the same
// marches are refused.
TEST_F(UserWorldRulesTest, CheckMarchRefusesInItsOrder) {
    struct Case {
        const char* name;
        std::function<void(UserWorldRulesTest&)> setup;
        MarchParameter parameter;
        ExceptionCode expected; // Unknown: passes
    };
    // Fills slots of the general group. Dungeon marches are counted apart, which is why one
    // general march leaves the dungeon slot free.
    const auto general = [](int32_t n) {
        return [n](UserWorldRulesTest& t) { t.Fill(MarchTrait::AttackUser, n); };
    };
    const auto dungeons = [](int32_t n) {
        return [n](UserWorldRulesTest& t) { t.Fill(MarchTrait::Dungeon, n); };
    };
    const auto none = [](UserWorldRulesTest&) {};
    // A new player has one slot in each group, so one march reaches the soft limit. Five reach the
    // hard limit, which is reported ahead of the soft one although both are exceeded.
    const Case cases[] = {
        // Slots first, even before an invalid trait.
        {"general slots full", general(1), Parameter(MarchTrait::Invalid, {}),
         ExceptionCode::WorldMarchSoftLimit},
        {"dungeon slots full", dungeons(1), Parameter(MarchTrait::Dungeon, {{InfantryT1, 1}}),
         ExceptionCode::WorldHeroMarchSoftLimit},
        {"dungeon slot free beside a general march", general(1), Parameter(MarchTrait::Dungeon, {}, {Aldric}),
         ExceptionCode::Unknown},
        {"at the hard limit", general(5), Parameter(MarchTrait::AttackUser, {{InfantryT1, 1}}),
         ExceptionCode::WorldMarchHardLimit},
        {"dungeons at the hard limit", dungeons(5), Parameter(MarchTrait::Dungeon, {}, {Aldric}),
         ExceptionCode::WorldMarchHardLimit},
        // Then the trait, before the troops.
        {"invalid trait", none, Parameter(MarchTrait::Invalid, {}), ExceptionCode::MarchInvalidTrait},
        // Then the troops, before the heroes.
        {"scout with troops", none, Parameter(MarchTrait::ScoutUser, {{InfantryT1, 1}}, {Bryn}),
         ExceptionCode::TroopInvalidCount},
        {"dungeon with troops and two heroes", none,
         Parameter(MarchTrait::Dungeon, {{InfantryT1, 1}}, {Aldric, Bryn}), ExceptionCode::TroopInvalidCount},
        {"scout without troops", none, Parameter(MarchTrait::ScoutUser, {}), ExceptionCode::Unknown},
        {"attack without troops", none, Parameter(MarchTrait::AttackUser, {}),
         ExceptionCode::TroopInsufficient},
        {"attack short of one kind, a released hero", none,
         Parameter(MarchTrait::AttackUser, {{InfantryT1, 10}, {InfantryT2, 6}}, {Bryn}),
         ExceptionCode::TroopInsufficient},
        {"attack with zero counts only", none, Parameter(MarchTrait::AttackUser, {{InfantryT1, 0}}),
         ExceptionCode::TroopInsufficient},
        {"attack with a zero beside a positive", none,
         Parameter(MarchTrait::AttackUser, {{InfantryT1, 0}, {InfantryT2, 5}}), ExceptionCode::Unknown},
        // Then the dungeon's one hero, before the hero status.
        {"dungeon without a hero", none, Parameter(MarchTrait::Dungeon, {}),
         ExceptionCode::MarchInvalidHeroCount},
        {"dungeon with two heroes", none, Parameter(MarchTrait::Dungeon, {}, {Aldric, Bryn}),
         ExceptionCode::MarchInvalidHeroCount},
        {"dungeon with a released hero", none, Parameter(MarchTrait::Dungeon, {}, {Bryn}),
         ExceptionCode::HeroInvalidStatus},
        {"a hero the player does not have", none,
         Parameter(MarchTrait::AttackMonster, {{InfantryT1, 1}}, {1409999}),
         ExceptionCode::HeroInvalidStatus},
        {"a captured hero long since walked home",
         [](UserWorldRulesTest& t) {
             // The stored status stays Captured, but the release period ended one second ago. The
             // check therefore has to work from the status as of now and not from the stored one.
             t.AddHero(1401003, HeroStatus::Captured,
                       Now - Captive::ReleasingDuration - TimeSpan::FromSeconds(1));
         },
         Parameter(MarchTrait::Dungeon, {}, {1401003}), ExceptionCode::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a new player for each row, the marches and heroes of earlier rows would fill the
        // slots and change the result.
        Fresh();
        c.setup(*this);
        // CheckMarch only judges: the number of marches must be the same whether it passes or
        // throws.
        const int32_t before = World().marches->Count();
        EXPECT_EQ(Testing::CodeOf([&] { World().CheckMarch(c.parameter); }), c.expected);
        EXPECT_EQ(World().marches->Count(), before);
    }
}

TEST_F(UserWorldRulesTest, SlotsGrowWithTheirModifiers) {
    Testing::ScopedTables tables;
    // The two slot modifiers get rows of the plain value kind for this test, so the amounts set
    // below are added as they are.
    tables.Extend<Modifier>(
        "Modifier",
        {Testing::ModifierRow(ModifierTrait::CapacityMarchCountValue, CalculateUnit::Value),
         Testing::ModifierRow(ModifierTrait::CapacityDungeonMarchCountValue, CalculateUnit::Value)});
    EXPECT_EQ(World().GetMaxMarchCount(MarchTrait::AttackUser), 1);
    // General slots become 1 + 2 = 3 and dungeon slots 1 + 1 = 2. Each modifier reaches only its
    // own group.
    user->Status().UpdateValue(ModifierTrait::CapacityMarchCountValue, 1, 2);
    user->Status().UpdateValue(ModifierTrait::CapacityDungeonMarchCountValue, 1, 1);
    EXPECT_EQ(World().GetMaxMarchCount(MarchTrait::Gathering), 3);
    EXPECT_EQ(World().GetMaxMarchCount(MarchTrait::Dungeon), 2);
    Fill(MarchTrait::Gathering, 2);
    Fill(MarchTrait::Dungeon, 2);
    // Gathering marches use the same slots as attacks, so asking about AttackUser counts both of
    // them and leaves out the dungeons. Two of three is not full, while the dungeons' two of two
    // is.
    EXPECT_EQ(World().GetMarchCount(MarchTrait::AttackUser), 2);
    EXPECT_FALSE(World().IsMarchFull(MarchTrait::AttackUser));
    EXPECT_TRUE(World().IsMarchFull(MarchTrait::Dungeon));
    // These traits may go out without troops. Anything else needs them, including Invalid and a
    // number cast to a trait, so a new trait is checked unless it is exempted.
    for (const MarchTrait trait :
         {MarchTrait::ScoutUser, MarchTrait::Dungeon, MarchTrait::ReturningHero, MarchTrait::CarryFlag})
        EXPECT_FALSE(UserComponents::UserWorldComponent::ShouldCheckMarchTroopsCount(trait));
    for (const MarchTrait trait : {MarchTrait::Invalid, MarchTrait::JoinRally, MarchTrait::AttackHellGate,
                                   static_cast<MarchTrait>(11)})
        EXPECT_TRUE(UserComponents::UserWorldComponent::ShouldCheckMarchTroopsCount(trait));
}

TEST_F(UserWorldRulesTest, TroopCapacityOfAMarch) {
    const int32_t base = user->Status().GetFinalValue(ModifierTrait::CapacityMarchValue);
    // The rate is in thousandths and 1000 means unchanged, so a bonus of 200 would turn a base of
    // 500 into 600.
    const auto rate = 1000 + user->Status().GetRate(ModifierTrait::CapacityMarchRate);
    const auto empty = std::make_shared<List<int32_t>>();
    EXPECT_EQ(World().GetMaxMarchTroopCount(ReadOnlyList<int32_t>(empty)),
              MathHelper::Permillage(base, rate));
    auto ids = std::make_shared<List<int32_t>>();
    ids->Add(Aldric);
    ids->Add(1409999); // not in the roster: adds nothing
    const auto hero = user->Hero().Get(Aldric);
    // Flat parts are added first: the base, the hero's leadership, the player's leadership bonus
    // and the hero's Tactics skill. The rate then applies once to the whole sum, so it raises the
    // hero's share too. The sum is 64-bit to keep the additions from overflowing.
    const int64_t led = static_cast<int64_t>(base) + hero->Leadership() +
                        user->Status().GetFinalValue(ModifierTrait::EnchantHeroLeadershipValue) +
                        hero->GetSkillAbility(SkillCategory::Tactics, ModifierTrait::CapacityMarchValue);
    EXPECT_EQ(World().GetMaxMarchTroopCount(ReadOnlyList<int32_t>(ids)),
              MathHelper::Permillage(static_cast<int32_t>(led), rate));
    // This overload starts from a given flat capacity and applies the rate alone.
    EXPECT_EQ(World().GetMaxMarchTroopCount(2000), MathHelper::Permillage(2000, rate));
}

// Each refusal is followed by a look at the troops or heroes, because a march that fails halfway
// must not leave the player short of either.
TEST_F(UserWorldRulesTest, SendingTakesTroopsAndHeroesOnlyWhenEverythingHolds) {
    user->World().SetCityLocation(Coordinate(10, 10));
    // A zero entry beside a positive one passes the check and is refused by the army, removing nothing.
    const auto zero = Parameter(MarchTrait::AttackUser, {{InfantryT1, 0}, {InfantryT2, 5}}, {Aldric});
    // CheckMarch asks for at least one positive count, so the 5 T2 are enough for it. The army is
    // stricter and refuses any zero entry.
    EXPECT_EQ(Testing::CodeOf([&] { World().CheckMarch(zero); }), ExceptionCode::Unknown);
    Testing::ExpectCode(ExceptionCode::TroopInvalidCount, [&] { World().PrepareArmy(zero); });
    // The zero entry has to be found before the first removal, or the 5 T2 and Aldric could be
    // gone with no march to show for them.
    EXPECT_EQ(user->Army().GetTroopCount(InfantryT2), 5);
    EXPECT_EQ(user->Hero().Get(Aldric)->StoredStatus(), HeroStatus::Normal);

    // A hunt without stamina spends nothing and sends nothing.
    user->General().SetLastUpdatedStamina(3);
    // Stamina grows with time since this stamp. Setting it to the pinned instant means that
    // exactly the 3 points remain.
    user->General().SetStaminaUpdateTime(Now);
    const auto hunt = Parameter(MarchTrait::AttackMonster, {{InfantryT1, 40}}, {Aldric});
    Testing::ExpectCode(ExceptionCode::MarchStaminaInsufficient,
                        [&] { World().PrepareMarch(nullptr, Coordinate(30, 30), hunt); });
    EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 100);

    user->General().SetLastUpdatedStamina(50);
    const auto march = World().PrepareMarch(nullptr, Coordinate(30, 30), hunt);
    // A hunt costs 10: 50 - 10 = 40. The 3 points above were too few.
    EXPECT_EQ(user->General().CurrentStamina(), 40);
    EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 60);
    EXPECT_EQ(user->Hero().Get(Aldric)->StoredStatus(), HeroStatus::Marching);
    EXPECT_EQ(World().GetMarch(march->ID()), march);
    // A march can be found by its full 64-bit id or by the object id taken from it; both have to
    // lead to the same object.
    EXPECT_EQ(World().GetMarch(March::GetObjectID(march->ID())), march);
    EXPECT_EQ(World().FindMarchFromHero(Aldric), march);
    EXPECT_EQ(World().FindMarchFromHero(Bryn), nullptr);
    EXPECT_FALSE(World().IsValidMarch(march->ID())) << "still marching";
    EXPECT_EQ(World().TotalMarchingTroopCount(), 40);
    // The 40 troops that left the army are counted here while they are out, so 60 at home and 40
    // marching still make 100.
    EXPECT_EQ(World().GetTotalTroopCount(InfantryT1), 40);

    // A rally only against a player or a hell gate, and without stamina.
    Testing::ExpectCode(ExceptionCode::MarchInvalidTrait, [&] {
        // A monster hunt is a valid march but not a valid rally, so the same trait that worked
        // above is refused here.
        World().PrepareRally(nullptr, Coordinate(30, 30),
                             Parameter(MarchTrait::AttackMonster, {{InfantryT1, 1}}),
                             TimeSpan::FromMinutes(5));
    });
    const auto rally =
        World().PrepareRally(nullptr, Coordinate(30, 30),
                             Parameter(MarchTrait::AttackUser, {{InfantryT1, 10}}), TimeSpan::FromMinutes(5));
    // A rally waits in Preparing instead of leaving at once. Its march is its own host, and the
    // stamina stays at the 40 left by the hunt.
    EXPECT_EQ(rally->Status(), MarchStatus::Preparing);
    EXPECT_TRUE(rally->IsRallyHost());
    EXPECT_EQ(user->General().CurrentStamina(), 40);
    // The hunt and the rally. The refused attempts before them left no march behind.
    EXPECT_EQ(World().Marches().Count(), 2);
}

// A march refused by its checks changes nothing, not even the counter of the player's ids, so that both
// copies give the next march the same id.
TEST_F(UserWorldRulesTest, ARefusedMarchTakesNoId) {
    user->World().SetCityLocation(Coordinate(10, 10));
    const int32_t ids = user->ClientObjectID();
    // The first asks for 101 troops when 100 are held, the second for a hero the player does not
    // own. Either must fail before an id is reserved.
    for (const auto& refused : {Parameter(MarchTrait::AttackUser, {{InfantryT1, 101}}),
                                Parameter(MarchTrait::AttackUser, {{InfantryT1, 10}}, {1409999})})
        EXPECT_THROW(World().PrepareMarch(nullptr, Coordinate(30, 30), refused), std::exception);
    EXPECT_THROW(World().PrepareRally(nullptr, Coordinate(30, 30),
                                      Parameter(MarchTrait::AttackUser, {{InfantryT1, 101}}),
                                      TimeSpan::FromMinutes(5)),
                 std::exception);
    // If the id were reserved ahead of the checks, the counter would have moved by three here.
    EXPECT_EQ(user->ClientObjectID(), ids);
    EXPECT_EQ(World().Marches().Count(), 0);
    World().PrepareMarch(nullptr, Coordinate(30, 30), Parameter(MarchTrait::Gathering, {{InfantryT1, 1}}));
    // An accepted march takes exactly one id, so the refusals have left no gap.
    EXPECT_EQ(user->ClientObjectID(), ids + 1);
}

// Blocked are a march that hosts a rally, one still on its way to join a rally, a battle and a
// rally in preparation. A joined march that is already withdrawing no longer holds the player
// back.
TEST_F(UserWorldRulesTest, LeavingTheAllianceWaitsForRalliesAndBattles) {
    EXPECT_TRUE(World().CheckAllianceMarchUsers());
    struct Case {
        MarchTrait trait;
        MarchStatus status;
        bool host;
        bool allowed;
    };
    for (const Case c : {Case{MarchTrait::Gathering, MarchStatus::Gathering, false, true},
                         Case{MarchTrait::AttackUser, MarchStatus::Marching, false, true},
                         Case{MarchTrait::AttackUser, MarchStatus::Marching, true, false},
                         Case{MarchTrait::JoinRally, MarchStatus::Marching, false, false},
                         Case{MarchTrait::JoinRally, MarchStatus::Withdrawing, false, true},
                         Case{MarchTrait::AttackMonster, MarchStatus::Battle, false, false},
                         Case{MarchTrait::AttackUser, MarchStatus::Preparing, false, false}}) {
        // Each row has to be judged on its one march, so the previous one is removed first.
        World().marches->Clear();
        auto march = Out(7, c.trait, c.status);
        // A march becomes a rally host by naming its own id, here 7, as the host march.
        if (c.host) march->SetRallyHostMarchID(7);
        World().marches->Set(7, march);
        EXPECT_EQ(World().CheckAllianceMarchUsers(), c.allowed)
            << static_cast<int32_t>(c.trait) << "/" << static_cast<int32_t>(c.status);
    }
}

TEST_F(UserWorldRulesTest, AlertsCountersAndReports) {
    World().AddIgnoreAlert(5, Now);
    EXPECT_TRUE(World().IsIgnoreAlert(5));
    // The same id cannot be added twice, so a caller has to ask IsIgnoreAlert first.
    EXPECT_THROW(World().AddIgnoreAlert(5, Now), std::invalid_argument);
    World().ignoredAlerts->Set(6, Now + TimeSpan::FromHours(1)); // stamped after now: dropped on the next add
    // The clean-up runs as part of adding. Entry 5 is stamped exactly at the current time and not
    // after it, so it stays.
    World().AddIgnoreAlert(7, Now);
    EXPECT_FALSE(World().IsIgnoreAlert(6));
    EXPECT_TRUE(World().IsIgnoreAlert(5));

    EXPECT_EQ(World().GetKilledMonsterMaxLevel(), 0);
    // The increase returns the new count, and a first kill starts from a missing entry, which
    // counts as 0.
    EXPECT_EQ(World().IncreaseMonsterKillCount(6000001), 1);
    EXPECT_EQ(World().IncreaseMonsterKillCount(6000001), 2);
    EXPECT_EQ(World().GetMonsterKillCount(6000001), 2);
    EXPECT_FALSE(World().IsMonsterFirstKill(6000001));
    EXPECT_EQ(World().IncreaseHellGateClearCount(6700001), 1);
    EXPECT_EQ(World().GetHellGateClearCount(6700002), 0);

    // Ten reports kept: the eleventh drops number 0, the lowest.
    March gathered;
    gathered.SetTileFamilyID(6600001);
    gathered.SetOrigin(Coordinate(3, 4));
    gathered.Resource()->SetFood(120);
    // Numbers 0 to 10 are given out; the eleventh report pushes out 0 and leaves 1 to 10.
    for (int32_t i = 0; i < 11; ++i)
        World().AddGatherReport(gathered);
    EXPECT_EQ(World().GatherReports().Count(), 10);
    EXPECT_FALSE(World().GatherReports().ContainsKey(0));
    ASSERT_TRUE(World().GatherReports().ContainsKey(10));
    EXPECT_EQ(World().GatherReports()[10]->Amount(), 120);
    // Reports are stamped with the model clock in milliseconds, not in whole seconds.
    EXPECT_EQ(World().GatherReports()[10]->SendTime(), user->DetailTime());
    World().ClearGatherReports();
    World().AddGatherReport(gathered);
    // The next number comes from a running counter and not from the count or the highest key.
    // After clearing, either of those would start again at 0 and reuse numbers.
    EXPECT_TRUE(World().GatherReports().ContainsKey(11)) << "the numbering goes on";

    March nothing;
    World().AddGatherReport(nothing);
    EXPECT_EQ(World().GatherReports().Count(), 1) << "a march that brought nothing files nothing";
    March gold;
    gold.SetGold(1);
    // One gold is enough to file a report, even with an empty resource load.
    World().AddGatherReport(gold);
    EXPECT_EQ(World().GatherReports().Count(), 2);

    // A limit of 0 (or none at all) never loops.
    Testing::ScopedConstants noLimit({{"magic.InitValue.PodiumReportLimit", 0}});
    // The two stored reports are dropped, and the new one is filed even though the limit is 0.
    World().AddGatherReport(gathered);
    EXPECT_EQ(World().GatherReports().Count(), 1);
}

TEST_F(UserWorldRulesTest, TheTutorialsReportCreditsTheFirstFamilysFood) {
    // The starting food is read first, because only the difference is under test.
    const int32_t food = user->Inventory().resource.Food();
    World().AddTutorialGatherReport();
    ASSERT_EQ(World().GatherReports().Count(), 1);
    const auto& report = World().GatherReports()[0];
    EXPECT_EQ(report->TileFamilyID(), 6600001);
    EXPECT_EQ(report->Coordinate(), Coordinate(5, 5));
    // The report and the credit have to agree: the 60000 food goes straight into the inventory
    // without any march being sent.
    EXPECT_EQ(report->Amount(), 60000);
    EXPECT_EQ(user->Inventory().resource.Food(), food + 60000);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
