/*
 * Checks a map tile by itself: how it queues the marches heading for it, how set-up derives its
 * kind from the family, and how the factories and the battle estimate answer. PinnedClock fixes
 * the time, so stamps taken from the clock can be compared exactly. The march tests pass real
 * March objects, whose end times the tile may move, and then read both sides back. The set-up
 * tests fill the public fields first and call Setup afterwards, because that call reads the family
 * and ties the detail to its tile.
 */
#include "model/world/Tile.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/StandardExceptions.h"
#include "core/TimeSpan.h"
#include "data/InvalidDataException.h"
#include "data/Monster.h"
#include "model/common/UserAppearance.h"
#include "model/world/March.h"
#include "model/world/TileBattleInfo.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

using Testing::PinnedClock;
using Testing::UserBuilder;

// Sample tile families.
constexpr int32_t FoodSite = 6600001;       // size 1
constexpr int32_t MonsterFamily = 6600101;  // vanishes after 3600
constexpr int32_t HellGateFamily = 6600201; // size 3, recovers in 1800 s

const DateTime Now = UserBuilder::DefaultNow();

// The defaults describe a marching attack, the case that stamps the incoming attack time. The five
// seconds of shortening keep EndTime and OriginalEndTime apart: an end at Now + 60 s goes with an
// original end at Now + 65 s.
std::shared_ptr<March> MarchEndingAt(int64_t id, DateTime end, MarchStatus status = MarchStatus::Marching,
                                     MarchTrait trait = MarchTrait::AttackUser) {
    auto march = std::make_shared<March>();
    march->SetID(id);
    march->SetStatus(status);
    march->SetTrait(trait);
    march->SetShortenTime(TimeSpan::FromSeconds(5));
    march->SetEndTime(end);
    return march;
}

std::shared_ptr<UserAppearance> Owner(int32_t id, int32_t allianceID) {
    auto owner = std::make_shared<UserAppearance>();
    owner->userID = id;
    owner->allianceID = allianceID;
    owner->name = "Astrid";
    return owner;
}

TEST(TileTest, MarchesWithEqualEndTimesAreQueuedOneTickApart) {
    PinnedClock clock([] { return Now; });
    Tile tile(Coordinate(3, 4), TileTrait::UserCity);
    // An empty queue throws nothing: the next time is MaxValue and the ID is 0, so 0 stands for no
    // march.
    EXPECT_EQ(tile.NextMarchEventTime(), DateTime::MaxValue);
    EXPECT_EQ(tile.NextEventMarchID(), 0);
    EXPECT_EQ(tile.DequeueNextEventMarchID(), 0);

    const DateTime end = Now + TimeSpan::FromSeconds(60);
    auto first = MarchEndingAt(11, end);
    auto second = MarchEndingAt(12, end);
    auto third = MarchEndingAt(13, end);
    // The tile changes the march it is given when the instant is taken: 11 keeps the end, 12 moves
    // on by one tick, and 13 finds both instants in use and moves on by two.
    tile.AddMarchEvent(*first);
    tile.AddMarchEvent(*second);
    tile.AddMarchEvent(*third);
    EXPECT_EQ(first->EndTime(), end);
    EXPECT_EQ(second->EndTime(), end.AddTicks(1));
    EXPECT_EQ(third->EndTime(), end.AddTicks(2));
    // The march's own end moved, its shortened time kept.
    EXPECT_EQ(second->OriginalEndTime(), end.AddTicks(1) + TimeSpan::FromSeconds(5));
    EXPECT_EQ(tile.NextMarchEventTime(), end);
    EXPECT_EQ(tile.MarchEventIds().Count(), 3);

    // Taking 12 out of the middle keeps the order of the others, and the unknown 99 is ignored.
    // Dequeuing therefore gives 11, then 13, then 0.
    tile.RemoveMarchEvent(12);
    tile.RemoveMarchEvent(99);
    EXPECT_EQ(tile.DequeueNextEventMarchID(), 11);
    EXPECT_EQ(tile.DequeueNextEventMarchID(), 13);
    EXPECT_EQ(tile.DequeueNextEventMarchID(), 0);
}

TEST(TileTest, ReAddingAQueuedMarchMovesItWithoutStampingTheIncomingTimesAgain) {
    DateTime clockNow = Now;
    // The clock reads the variable by reference, so assigning clockNow later moves the time the
    // tile sees.
    PinnedClock clock([&] { return clockNow; });
    Tile tile(Coordinate(3, 4), TileTrait::UserCity);

    auto attack = MarchEndingAt(21, Now + TimeSpan::FromSeconds(30));
    tile.AddMarchEvent(*attack);
    EXPECT_EQ(tile.LastDepartedIncomingAttackTime(), Now);
    EXPECT_EQ(tile.LastDepartedIncomingScoutTime(), DateTime());

    clockNow = Now + TimeSpan::FromSeconds(10);
    attack->SetEndTime(Now + TimeSpan::FromSeconds(90));
    tile.AddMarchEvent(*attack);
    // The clock now stands ten seconds later, so a second stamp would show as Now + 10 s. A count
    // of 1 below shows that the queued entry was moved, not doubled.
    EXPECT_EQ(tile.LastDepartedIncomingAttackTime(), Now);
    EXPECT_EQ(tile.MarchEventIds().Count(), 1);
    EXPECT_EQ(tile.NextMarchEventTime(), Now + TimeSpan::FromSeconds(90));
    tile.AddMarchEvent(*attack); // its own instant is free for it
    EXPECT_EQ(attack->EndTime(), Now + TimeSpan::FromSeconds(90));

    auto scout =
        MarchEndingAt(22, Now + TimeSpan::FromSeconds(40), MarchStatus::Marching, MarchTrait::ScoutUser);
    auto rallyMember = MarchEndingAt(23, Now + TimeSpan::FromSeconds(50));
    // The host march ID makes this part of a rally, so its attacking trait leaves the attack time
    // alone. The host, still Preparing, stamps the rally time instead.
    rallyMember->SetRallyHostMarchID(99);
    auto rallyHost = MarchEndingAt(24, Now + TimeSpan::FromSeconds(50), MarchStatus::Preparing);
    tile.AddMarchEvent(*scout);
    tile.AddMarchEvent(*rallyMember);
    tile.AddMarchEvent(*rallyHost);
    EXPECT_EQ(tile.LastDepartedIncomingScoutTime(), clockNow);
    EXPECT_EQ(tile.LastDepartedIncomingAttackTime(), Now); // a rally's march does not count as an attack
    EXPECT_EQ(tile.LastDeclaredIncomingRallyTime(), clockNow);
    // The scout ends after 40 s, ahead of the rally marches at 50 s and the attack at 90 s, so it
    // leads the queue although it was added later.
    EXPECT_EQ(tile.NextEventMarchID(), 22);
}

TEST(TileTest, SetupTakesTheKindFromTheFamilyAndLinksTheDetail) {
    Tile monster;
    monster.familyID = MonsterFamily;
    monster.trait = TileTrait::UserCity; // what was sent is overruled by the family
    monster.monster = std::make_shared<TileDetails::MonsterTileDetail>();
    monster.Setup();
    EXPECT_EQ(monster.Trait(), TileTrait::NormalMonster);
    EXPECT_EQ(monster.Monster()->Tile(), &monster);
    // No monster ID is set here, so the name has to be reached through the family.
    EXPECT_EQ(monster.TargetName(), Model::Monster::Get(6000001)->Name());

    Tile unknown;
    unknown.familyID = 6699999;
    EXPECT_THROW(unknown.Setup(), InvalidDataException);

    // This family exists, but the tile has no detail for it, which Setup refuses as firmly as an
    // unknown family.
    Tile bare;
    bare.familyID = HellGateFamily;
    EXPECT_THROW(bare.Setup(), InvalidDataException);
    EXPECT_EQ(bare.Trait(), TileTrait::Invalid); // a refused set-up leaves the tile as it was

    // Without a family the tile keeps the kind it was built with, and a throne needs no detail.
    Tile throne(Coordinate(600, 600), TileTrait::Throne);
    EXPECT_NO_THROW(throne.Setup());
}

TEST(TileTest, SizeOwnerAndNamesByKind) {
    const auto city = Tile::CreateUserCity(Coordinate(10, 12), Owner(42, 7));
    // The ID is x + 1200 * y, here 10 + 1200 * 12 = 14410.
    EXPECT_EQ(city->ID(), Tile::GetID(10, 12));
    EXPECT_EQ(city->Size(), Tile::CitySize);
    EXPECT_TRUE(city->Settled());
    EXPECT_EQ(city->OccupiedUserID(), 42);
    EXPECT_EQ(city->OccupiedAllianceID(), 7);
    EXPECT_EQ(city->TargetName(), "Astrid");
    EXPECT_EQ(city->UserCity()->Tile(), city.get());

    const Tile site(Coordinate(1, 1), FoodSite);
    EXPECT_EQ(site.Trait(), TileTrait::NormalResource);
    EXPECT_EQ(site.Size(), 1);
    EXPECT_EQ(site.OccupiedUserID(), 0);
    EXPECT_EQ(Tile(Coordinate(1, 1), HellGateFamily).Size(), 3);
    EXPECT_EQ(Tile(Coordinate(1, 1), TileTrait::Dungeon).Size(), 1);
    // The constructor alone gives a city no detail, so the settler is null and the user ID falls
    // back to 0.
    EXPECT_EQ(Tile(Coordinate(1, 1), TileTrait::UserCity).Settler(), nullptr);
    EXPECT_EQ(Tile(Coordinate(1, 1), TileTrait::UserCity).OccupiedUserID(), 0);
}

TEST(TileTest, CreationChecksTheFamilysKind) {
    Testing::ScriptedRandom random;
    const auto gate = Tile::CreateFixed(HellGateFamily, Coordinate(50, 60), Now, random);
    EXPECT_EQ(gate->Trait(), TileTrait::HellGate);
    EXPECT_EQ(gate->HellGate()->UpdateTime(), Now);
    EXPECT_EQ(gate->HellGate()->Tile(), gate.get());
    // Each factory refuses the other's kind of family, though both families are valid ones.
    EXPECT_THROW(Tile::CreateFixed(MonsterFamily, Coordinate(1, 1), Now, random), ArgumentException);
    EXPECT_THROW(Tile::CreateSpawned(HellGateFamily, Coordinate(1, 1), Now, random), ArgumentException);
}

TEST(TileTest, EstimatedTroopCountsOverTheLastTenSeconds) {
    TileBattleInfo battle;
    battle.EndTime = Now;
    EXPECT_EQ(battle.GetEstimatedTroopCount(true, Now), 0); // no list for that side
    battle.AttackerCounts = std::make_shared<TileBattleInfo::CountList>();
    for (int32_t i = 0; i < 10; ++i)
        battle.AttackerCounts->Add(100 - i);
    // Ten counts run from 100 at index 0 to 91 at index 9. With 3.5 s left the estimate is index
    // 6, so 94; 12 s left is held at the first count, and a negative value, an instant after the
    // end, at the last.
    struct Case {
        int64_t ticksBeforeEnd;
        int32_t expected;
    };
    for (const Case c :
         {Case{12 * TimeSpan::TicksPerSecond, 100}, Case{9 * TimeSpan::TicksPerSecond, 100},
          Case{35 * TimeSpan::TicksPerSecond / 10, 94}, Case{0, 91}, Case{-5 * TimeSpan::TicksPerSecond, 91}})
        EXPECT_EQ(battle.GetEstimatedTroopCount(true, Now.AddTicks(-c.ticksBeforeEnd)), c.expected)
            << c.ticksBeforeEnd;

    // A list from the server that is too short is a clear error, never a read past its end.
    battle.DefenderCounts = std::make_shared<TileBattleInfo::CountList>();
    battle.DefenderCounts->Add(5);
    // At the end itself the tenth count is wanted, but this list holds one.
    EXPECT_THROW(battle.GetEstimatedTroopCount(false, Now), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
