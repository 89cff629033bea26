/*
 * Follows a march through its life: the id it gets, its start or rally preparation, the way out, a
 * stay, the recall and the splitting off of surplus troops, then the goods it carries and who gets
 * to see it. A march is built from a player and a parameter, and each later phase call rewrites
 * its status, route and times, so the phase checks depend on the order of the calls. Times are
 * given as offsets from one fixed Now. The last case pins the load weights on which the
 * remaining-capacity numbers rest.
 */
#include "model/world/March.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/StandardExceptions.h"
#include "core/TimeSpan.h"
#include "data/CalculateUnit.h"
#include "data/Modifier.h"
#include "data/ModifierTrait.h"
#include "data/PlantationTraitExtension.h"
#include "data/TileFamily.h"
#include "data/Troop.h"
#include "model/user/User.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/MarchParameter.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

using Testing::UserBuilder;

// Sample troops: the second tier comes first in troop priority. Loads 10, 12 and 15.
constexpr int32_t InfantryT1 = 4010101;
constexpr int32_t InfantryT2 = 4010102;
constexpr int32_t CavalryT1 = 4010201;
const DateTime Now = UserBuilder::DefaultNow();

TimeSpan Seconds(int64_t seconds) {
    return TimeSpan::FromSeconds(seconds);
}

// Builds a parameter with a fresh troop map on every call, so no two marches in these cases share
// counts. The hero list is null, which stands for no heroes.
std::shared_ptr<MarchParameter>
Parameter(MarchTrait trait, std::initializer_list<std::pair<const int32_t, int32_t>> troopList) {
    auto troops = std::make_shared<MarchParameter::TroopMap>();
    for (const auto& [id, count] : troopList)
        troops->Set(id, count);
    return std::make_shared<MarchParameter>(trait, troops, nullptr);
}

// Gives each case a player with id 77 and a city at (0, 0). Marches start from that city, so
// distances can be read straight off the destination. The load-rate row lets the status bonus
// change a march's capacity.
class MarchTest : public testing::Test {
protected:
    MarchTest() {
        tables.Extend<Modifier>("Modifier",
                                {Testing::ModifierRow(ModifierTrait::IncreaseLoadRate, CalculateUnit::Rate)});
        user = UserBuilder().WithID(77).Build();
        user->World().SetCityLocation(Coordinate(0, 0));
    }

    Testing::ScopedTables tables;
    std::shared_ptr<User> user;
};

// An id holds the user in its upper 32 bits and the object in its lower 32. The object half has to
// be masked when the two are joined: the sign bits of -7 would otherwise fill the upper half, and
// user -5 would read back as -1. Both halves come back as signed values, so a set top bit means a
// negative number.
TEST(MarchIdTest, UserAndObjectHalves) {
    const int64_t id = March::GetMarchID(-5, -7);
    EXPECT_EQ(March::GetUserID(id), -5);
    EXPECT_EQ(March::GetObjectID(id), -7);
    EXPECT_EQ(March::GetMarchID(3, 9), (int64_t{3} << 32) | 9);
    EXPECT_LT(March::GetUserID(static_cast<int64_t>(0x80000001'00000002ULL)), 0);
    EXPECT_EQ(March::GetObjectID(0x00000001'80000002LL), static_cast<int32_t>(0x80000002u));
}

TEST_F(MarchTest, ANewMarchAndARallyHostsMarch) {
    const auto parameter = Parameter(MarchTrait::AttackUser, {{InfantryT1, 10}, {CavalryT1, 4}});
    // An amount of 0 still creates the entry, which is why the march lists one ability below while
    // its speed stays at 100.
    parameter->IncreaseDivinePowerAbility(ModifierTrait::SpeedupMarchRate, 0);
    // Rates count in thousandths: 500 adds half, so a raw load of 100 + 60 = 160 becomes 240.
    user->Status().UpdateValue(ModifierTrait::IncreaseLoadRate, 1, 500);

    // Read before any march is built, because each new march takes the player's next object id.
    const int32_t objectID = user->ClientObjectID() + 1;
    const March march(*user, {}, Coordinate(89, 0), *parameter);
    EXPECT_EQ(march.ID(), March::GetMarchID(77, objectID));
    EXPECT_EQ(march.UserID(), 77);
    EXPECT_EQ(march.Status(), MarchStatus::Marching);
    EXPECT_EQ(march.Origin(), Coordinate(0, 0));
    EXPECT_EQ(march.Destination(), Coordinate(89, 0));
    // The slower infantry sets the pace for the cavalry too.
    EXPECT_FLOAT_EQ(march.Speed(), 100.0f);
    EXPECT_EQ(march.UpdateTime(), Now);
    EXPECT_EQ(march.EndTime(), Now + Seconds(38)); // ceil(89 / (100 / 30)) + 11
    EXPECT_EQ(march.TotalTroopCount(), 14);
    EXPECT_EQ(march.ResourceCapacity(), (10 * 10 + 4 * 15) * 3 / 2);
    EXPECT_EQ(march.RallyHostMarchID(), 0);
    EXPECT_EQ(march.DivinePowerAbilities()->Count(), 1);
    // Its troops are its own copy.
    parameter->SetTroop(InfantryT1, 1);
    EXPECT_EQ(march.GetTroopCount(InfantryT1), 10);

    // A preparation time makes the march a rally host: it waits at Preparing, and its end time is
    // the end of the wait, not of the journey.
    const March host(*user, {}, Coordinate(89, 0), *parameter, Seconds(300));
    EXPECT_EQ(host.ID(), March::GetMarchID(77, objectID + 1));
    EXPECT_EQ(host.Status(), MarchStatus::Preparing);
    EXPECT_EQ(host.EndTime(), Now + Seconds(300));
    EXPECT_TRUE(host.IsRallyHost());
    EXPECT_TRUE(host.ShouldShown());

    // A hero the player does not own is refused before an object id is used.
    MarchParameter withHero(MarchTrait::AttackUser, nullptr, std::make_shared<MarchParameter::HeroIdList>());
    withHero.heroIds->Add(1401001);
    EXPECT_THROW(March(*user, {}, Coordinate(1, 1), withHero), ArgumentException);
    EXPECT_EQ(user->ClientObjectID(), objectID + 1);
}

// One march goes through all its phases, so each block starts from the state the one before it
// left. The trip is 296 tiles at speed 100: ceil(296 / (100 / 30)) = 89, plus 11, makes 100 s each
// way.
TEST_F(MarchTest, PhasesFromPreparationToHome) {
    const auto parameter = Parameter(MarchTrait::AttackUser, {{InfantryT1, 10}});
    March march(*user, {}, Coordinate(296, 0), *parameter, Seconds(300));
    // 1000 thousandths takes away all of the 200 s still to go; 500 would have left the end at
    // +200 s.
    march.Shorten(1000, Now + Seconds(100)); // the preparation is cut short: it ends at +100 s

    // Starting right after preparation counts from the moment it ended, not from the call.
    march.Start(MarchTrait::AttackUser, Coordinate(0, 0), Coordinate(296, 0), Now + Seconds(200));
    // The trip therefore runs from +100 s to +200 s, and +125 s is a quarter of the way.
    EXPECT_EQ(march.UpdateTime(), Now + Seconds(100));
    EXPECT_EQ(march.ShortenTime(), TimeSpan::Zero);
    EXPECT_EQ(march.Status(), MarchStatus::Marching);
    EXPECT_DOUBLE_EQ(march.GetProgress(Now + Seconds(125)), 0.25);

    // Recalled at a quarter of the way: three quarters back of a 100 s return (296 tiles at 100), so 25 s
    // to go, turning round where it stands.
    march.WithdrawMarching(*user, Now + Seconds(125));
    EXPECT_EQ(march.Status(), MarchStatus::Withdrawing);
    EXPECT_DOUBLE_EQ(march.Progress(), 0.75);
    EXPECT_EQ(march.Origin(), Coordinate(296, 0));
    EXPECT_EQ(march.Destination(), Coordinate(0, 0));
    EXPECT_EQ(march.EndTime(), Now + Seconds(150));
    // The recall also cuts the link to the rally, so the march no longer counts as a host.
    EXPECT_EQ(march.RallyHostMarchID(), 0);
    EXPECT_FALSE(march.IsRallyHost());
    // Three quarters along the way back from 296 is 74, the same tile as a quarter of the way out.
    // A march that turns round must not jump on the map.
    EXPECT_EQ(March::CalculateMovedCoordinate(march.Origin(), march.Destination(),
                                              march.GetProgress(Now + Seconds(125))),
              Coordinate(74, 0));

    // The stay also counts from the end of the phase before it, +150 s, although the call comes
    // later.
    march.Stay(6600001, MarchStatus::Gathering, Now + Seconds(900));
    EXPECT_EQ(march.TileFamilyID(), 6600001);
    EXPECT_EQ(march.UpdateTime(), Now + Seconds(150));
    EXPECT_EQ(march.Origin(), march.Destination());
    EXPECT_DOUBLE_EQ(march.Progress(), 0.0);

    // The way home starts at whatever the destination is when Withdraw is called, so it is set
    // first. The full 100 s then run from +900 s.
    march.SetDestination(Coordinate(296, 0));
    march.Withdraw(*user, Now + Seconds(900));
    EXPECT_EQ(march.Origin(), Coordinate(296, 0));
    EXPECT_EQ(march.EndTime(), Now + Seconds(1000));

    // Here the starting point is passed in and replaces the march's own; (0, 296) is just as far
    // from the city, so the trip takes 100 s again.
    march.WithdrawRallying(*user, Coordinate(0, 296), Now + Seconds(1000));
    EXPECT_EQ(march.Origin(), Coordinate(0, 296));
    EXPECT_EQ(march.EndTime(), Now + Seconds(1100));
}

// Separate fills the capacity from the troop type that comes first in priority and moves the rest
// into a new march. With room for 40, all 30 of tier 2 stay, 10 of tier 1 fill what is left and
// the other 10 move. A type that ends up with no troops on one side has no entry there, rather
// than an entry of 0.
TEST_F(MarchTest, SeparateKeepsTroopsUpToTheCapacityInPriorityOrder) {
    // Tier 2 before tier 1 in troop priority, although its id is larger.
    ASSERT_LT(*Troop::TroopPriority().TryGet(InfantryT2), *Troop::TroopPriority().TryGet(InfantryT1));
    struct Case {
        int32_t capacity;
        int32_t keptT2, keptT1, movedT2, movedT1;
    };
    const Case cases[] = {
        {40, 30, 10, -1, 10}, // {A: 30, B: 20} keeps {A: 30, B: 10}
        {0, -1, -1, 30, 20},  // everything moves; -1: no entry
        {50, 30, 20, -1, -1}, {500, 30, 20, -1, -1}, {30, 30, -1, -1, 20},
    };
    for (const auto& c : cases) {
        March march(*user, {}, Coordinate(5, 5),
                    *Parameter(MarchTrait::AttackUser, {{InfantryT1, 20}, {InfantryT2, 30}}));
        march.SetGold(400);
        march.AddGatheredResource(PlantationTrait::Wood, 70);
        // Read before the split, since both marches are expected to keep this value instead of
        // working it out again from their smaller troop counts.
        const int32_t capacity = march.ResourceCapacity();
        const auto moved = march.Separate(*user, c.capacity);

        const auto entry = [](const March& m, int32_t troop) {
            const int32_t* count = m.Troops().TryGet(troop);
            return count ? *count : -1;
        };
        EXPECT_EQ(entry(march, InfantryT2), c.keptT2) << c.capacity;
        EXPECT_EQ(entry(march, InfantryT1), c.keptT1) << c.capacity;
        EXPECT_EQ(entry(*moved, InfantryT2), c.movedT2) << c.capacity;
        EXPECT_EQ(entry(*moved, InfantryT1), c.movedT1) << c.capacity;

        EXPECT_EQ(March::GetUserID(moved->ID()), 77);
        EXPECT_LT(March::GetObjectID(moved->ID()), 0); // a server object id
        EXPECT_EQ(moved->Status(), march.Status());
        EXPECT_EQ(moved->EndTime(), march.EndTime());
        EXPECT_EQ(moved->ResourceCapacity(), capacity);
        EXPECT_EQ(march.ResourceCapacity(), capacity);
        EXPECT_EQ(moved->Heroes().Count(), 0);
        // The new march does have a resource object, but an empty one.
        EXPECT_TRUE(moved->Resource()->IsEmpty());
        // The carried goods come home once: the gold stays with this march, like its resources.
        EXPECT_EQ(march.Gold(), 400);
        EXPECT_EQ(moved->Gold(), 0);
        EXPECT_EQ(march.GetGatheredResource(PlantationTrait::Wood), 70);
    }
}

// What is left of the capacity is the limit minus each good times its weight: 20 iron take 100 of
// the 1000, and 2 gold take another 200, leaving 700.
TEST_F(MarchTest, CarriedGoodsAndTroopRemoval) {
    March march;
    march.SetResourceCapacity(1000);
    // Without any load object the whole capacity is free.
    march.SetResource(nullptr);
    EXPECT_EQ(march.RemainCapacity(), 1000);
    march.AddGatheredResource(PlantationTrait::Dungeon, 5); // nothing added, but the load exists now
    ASSERT_NE(march.Resource(), nullptr);
    march.AddGatheredResource(PlantationTrait::Iron, 20); // weight 5
    march.SetGold(0);
    EXPECT_EQ(march.RemainCapacity(), 900);
    march.AddGatheredResource(PlantationTrait::Gold, 2); // weight 100
    EXPECT_EQ(march.GetGatheredResource(PlantationTrait::Gold), 2);
    EXPECT_EQ(march.RemainCapacity(), 700);
    march.SetPlundered(std::make_shared<Resource>(10, 0, 0, 0));
    // Setting null plunder leaves the 10 food already held in place.
    march.SetPlundered(nullptr);
    EXPECT_EQ(march.GetGatheredResource(PlantationTrait::Food), 10);
    EXPECT_EQ(march.GetGatheredResource(PlantationTrait::HeroXP), 0);

    // Taking away troops of a type the march does not have counts down from 0 and leaves a
    // negative entry; the count is neither held at 0 nor dropped.
    march.RemoveTroop(InfantryT1, 5);
    EXPECT_EQ(march.GetTroopCount(InfantryT1), -5);
    EXPECT_TRUE(march.Troops().ContainsKey(InfantryT1));
}

TEST(MarchSharingTest, WhoSeesAMarch) {
    struct Case {
        MarchTrait trait;
        MarchStatus status;
        int64_t rallyHost; // the march's own id is 5
        bool shown, tileEvent, shared, subordinary;
    };
    // A march under another march's rally is subordinate and not shared by itself, as with host 9;
    // a host whose rally id is its own 5 is not subordinate. Support marches are shared but not
    // shown, whatever their status here. For the hell gate the status decides: queued raises a
    // tile event without being shown, battle the other way round.
    const Case cases[] = {
        {MarchTrait::SupportUser, MarchStatus::Gathering, 0, false, false, true, false},
        {MarchTrait::SupportUser, MarchStatus::Invalid, 0, false, false, true, false},
        {MarchTrait::AttackUser, MarchStatus::Marching, 0, true, true, true, false},
        {MarchTrait::AttackUser, MarchStatus::Marching, 9, true, true, false, true},
        {MarchTrait::AttackUser, MarchStatus::Preparing, 5, true, true, true, false},
        {MarchTrait::JoinRally, MarchStatus::Preparing, 9, false, true, false, false},
        {MarchTrait::AttackHellGate, MarchStatus::Queued, 0, false, true, true, false},
        {MarchTrait::AttackHellGate, MarchStatus::Battle, 0, true, false, true, false},
        {MarchTrait::Gathering, MarchStatus::Withdrawing, 0, true, true, false, false},
    };
    for (const auto& c : cases) {
        March march;
        march.SetID(5);
        march.SetTrait(c.trait);
        march.SetStatus(c.status);
        march.SetRallyHostMarchID(c.rallyHost);
        // The row number, to tell failures apart. It needs c to be a reference into the array; a
        // copy would have an address of its own.
        const auto at = static_cast<int>(&c - cases);
        EXPECT_EQ(march.ShouldShown(), c.shown) << at;
        EXPECT_EQ(march.ShouldRaiseTileEvent(), c.tileEvent) << at;
        EXPECT_EQ(march.ShouldShareAlliance(), c.shared) << at;
        EXPECT_EQ(march.IsSubordinary(), c.subordinary) << at;
    }
    EXPECT_TRUE(MarchStatusExtension::IsStaying(MarchStatus::Reinforcing));
    EXPECT_FALSE(MarchStatusExtension::IsStaying(MarchStatus::Queued));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Model::World {
namespace {

// The load weights the carried-goods rules read (sample constants: iron 5, gold 100).
TEST(PlantationWeightTest, WeightsAndKindsOfTheGoods) {
    EXPECT_EQ(PlantationTraitExtension::GetWeight(PlantationTrait::Gold), 100);
    EXPECT_EQ(PlantationTraitExtension::GetWeight(PlantationTrait::Iron), 5);
    // Every other kind falls back to a weight of 1, even the invalid one, so a load sum never
    // multiplies by 0 for these.
    for (const auto other : {PlantationTrait::Dungeon, PlantationTrait::HeroXP, PlantationTrait::Invalid})
        EXPECT_EQ(PlantationTraitExtension::GetWeight(other), 1);
    // Gold has no resource type of its own, so a march has to count it apart from its resources.
    EXPECT_EQ(PlantationTraitExtension::ToResourceType(PlantationTrait::Gold), ResourceType::Invalid);
    EXPECT_EQ(PlantationTraitExtension::ToResourceType(PlantationTrait::Mana), ResourceType::Mana);
    EXPECT_EQ(PlantationTraitExtension::GetModifierTrait(PlantationTrait::HeroXP), ModifierTrait::None);
    EXPECT_EQ(PlantationTraitExtension::GetModifierTrait(PlantationTrait::Gold),
              ModifierTrait::GatherGoldRate);
    EXPECT_EQ(TileFamily::Get(6600001)->ResourceLoad(), 1); // a food site
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
