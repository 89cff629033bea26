/*
 * Checks the life of an alliance's buildings on the world map. Donations collect until the next
 * level's cost is met, Locate or Upgrade then starts a timed construction, and Finish applies it
 * under the site's key. Placed sites can be damaged, repaired or destroyed, and finished flags
 * count as territory only while they connect to a finished capital. Further tests cover the
 * altar's points, the map markers made from sites, and the daily count of diplomacy actions. The
 * fixture's helpers pay before they place, because Locate refuses an unpaid building.
 */
#include "model/alliance/AllianceTerritoryComponent.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/ExceptionCode.h"
#include "core/StandardExceptions.h"
#include "data/Cost.h"
#include "data/ModifierTrait.h"
#include "model/alliance/Alliance.h"
#include "model/world/March.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Model::AllianceComponents {
namespace {

using Testing::CodeOf;
using Testing::ExpectCode;
using World::Coordinate;

// Sample families: the capital (level 1: 50,000 food and wood in 10 servings, an hour; durability 100,000),
// an add-on, the altar and the flag (durability 20,000); the first flag costs 5,000 food and wood in 2
// servings and 300 s.
constexpr int32_t Capital = 5600100;
// Building IDs are the family plus the level: Addon + 1 is the add-on at level 1, and Capital + 2
// the capital at level 2.
constexpr int32_t Addon = 5600200;
constexpr int32_t Flag = 5600700;

// A fixed start time, passed to Locate and Upgrade, so that end times can be compared exactly.
const DateTime Now(2027, 1, 4, 12, 0, 0);

class TerritoryFixture : public testing::Test {
protected:
    // The ID lets the marker test tell that a tile took its owner from this alliance.
    TerritoryFixture() { alliance.SetID(7); }

    AllianceTerritoryComponent& Territory() { return alliance.Territory(); }
    // Pays the family's next construction in full.
    void Pay(int32_t family) {
        // The cost is looked up for the level that would be built next, so this has to be called
        // again before each new construction. A payment is used up by the building it pays for:
        // after one finished flag, a donation of 2,500 leaves 2,500 prepared and not 7,500.
        auto& territory = Territory();
        const auto building = territory.GetConstructionTargetBuilding(family);
        territory.FullPreparedCost(family, *territory.GetNecessaryCost(*building));
    }
    // A placed and finished capital at (x, y); its site key.
    int32_t FinishedCapital(Coordinate at) {
        Pay(Capital);
        const int32_t key = Territory().Locate(Capital, at, Now);
        Territory().Finish(key);
        return key;
    }
    // Pays for and places a flag, and returns its site key. With finish false the flag stays under
    // construction, which blocks placing another one.
    int32_t Flagged(Coordinate at, bool finish = true) {
        Pay(Flag);
        const int32_t key = Territory().Locate(Flag, at, Now);
        if (finish) Territory().Finish(key);
        return key;
    }
    // Uses the same source ID each time, so a later call replaces the limit instead of raising it:
    // 1 and then 3 gives 3, not 4.
    void AllowFlags(int32_t count) {
        alliance.Status().UpdateValue(ModifierTrait::AllianceMaxFlag, 1, count);
    }

    Alliance alliance;
};

TEST_F(TerritoryFixture, DonationsAreOneServingOrExactlyTheRemainder) {
    auto& territory = Territory();
    // 50,000 food in 10 servings: a serving is 5,000.
    struct Step {
        int32_t amount;
        ExceptionCode code;
    };
    // The steps run in order on one territory and build on each other. Unknown marks a donation
    // that must go through. After 5,000 the remainder is 45,000, which is accepted although it is
    // nine servings at once; the last 5,000 then finds the food already full.
    const Step steps[] = {
        {0, ExceptionCode::AllianceBuildingInvalidResourceAmount},
        {-5000, ExceptionCode::AllianceBuildingInvalidResourceAmount},
        {4999, ExceptionCode::AllianceBuildingInvalidResourceAmount},
        {5000, ExceptionCode::Unknown},
        {45000, ExceptionCode::Unknown}, // the remainder
        {5000, ExceptionCode::AllianceBuildingResourceFull},
    };
    for (const auto& step : steps) {
        EXPECT_EQ(CodeOf([&] { territory.Prepare(Capital, ResourceType::Food, step.amount); }), step.code)
            << step.amount;
    }
    // 5,000 + 45,000: the refused amounts left nothing behind.
    EXPECT_EQ(territory.PreparedCosts()[Capital]->Resource()->Food(), 50000);
    // Iron is not part of the cost; an item the cost does not list either.
    ExpectCode(ExceptionCode::AllianceBuildingResourceFull,
               [&] { territory.Prepare(Capital, ResourceType::Iron, 1); });
    ExpectCode(ExceptionCode::AllianceBuildingResourceFull, [&] { territory.Prepare(Capital, 1400001); });
}

TEST_F(TerritoryFixture, PlacingRefusesWithEachCodeAndChangesNothing) {
    auto& territory = Territory();
    // Nothing has been paid yet, so the capital fails on its cost. The flag is unpaid too, but the
    // absence of a capital is reported first.
    ExpectCode(ExceptionCode::GeneralInsufficientResource,
               [&] { territory.Locate(Capital, Coordinate(50, 50), Now); });
    ExpectCode(ExceptionCode::AllianceBuildingNoCapital,
               [&] { territory.Locate(Flag, Coordinate(60, 50), Now); });
    // Add-ons are never placed on the map: they go through Upgrade, so Locate rejects their family
    // just as it rejects an unknown one.
    ExpectCode(ExceptionCode::AllianceBuildingInvalidID,
               [&] { territory.Locate(Addon, Coordinate(60, 50), Now); });
    ExpectCode(ExceptionCode::AllianceBuildingInvalidID,
               [&] { territory.Locate(9900000, Coordinate(60, 50), Now); });
    EXPECT_EQ(territory.Sites().Count(), 0);
    // Refused calls must not use up a key. The first site placed below therefore gets key 1.
    EXPECT_EQ(territory.NextSiteKey(), 0);

    Pay(Capital);
    EXPECT_EQ(territory.Locate(Capital, Coordinate(50, 50), Now), 1);
    EXPECT_EQ(territory.GetBuildEndTime(Capital), Now.AddSeconds(3600));
    ExpectCode(ExceptionCode::AllianceBuildingAlreadyConstructing,
               [&] { territory.Locate(Capital, Coordinate(80, 80), Now); });
    // A capital still under construction does not count as a capital for flags.
    ExpectCode(ExceptionCode::AllianceBuildingNoCapital,
               [&] { territory.Locate(Flag, Coordinate(60, 50), Now); });
    territory.Finish(1);
    // With the construction finished, the same call fails for another reason: an alliance may have
    // one capital.
    ExpectCode(ExceptionCode::AllianceBuildingLimit,
               [&] { territory.Locate(Capital, Coordinate(80, 80), Now); });

    // At the flag limit.
    AllowFlags(1);
    Flagged(Coordinate(60, 50));
    Pay(Flag);
    ExpectCode(ExceptionCode::AllianceBuildingLimit,
               [&] { territory.Locate(Flag, Coordinate(64, 50), Now); });
    // The refusal above kept the payment, so raising the limit is enough and the flag can be
    // placed without paying again. A limit of 3 also leaves room for one more flag, so the next
    // refusal comes from the running construction and not from the limit.
    AllowFlags(3);
    const int32_t building = territory.Locate(Flag, Coordinate(64, 50), Now);
    ExpectCode(ExceptionCode::AllianceBuildingAlreadyConstructing,
               [&] { territory.Locate(Flag, Coordinate(68, 50), Now); });
    // The flag under construction is counted together with the finished one.
    EXPECT_EQ(territory.FlagCount(), 2);
    // With two flags on the map, the family lookup gives the one being built at (64, 50), not the
    // finished one at (60, 50).
    EXPECT_EQ(territory.GetAllianceSite(Flag)->Location(), Coordinate(64, 50));
    // Capital 1, first flag 2, this flag 3: the refusals in between took no key.
    EXPECT_EQ(building, 3);
}

TEST_F(TerritoryFixture, AnAddonUpgradeNeverReplacesARunningCapitalConstruction) {
    auto& territory = Territory();
    // Lower-case capital is the site key returned by Locate, while Capital is the building family.
    // Finish and Destroy take the key; Upgrade and Pay take the family.
    const int32_t capital = FinishedCapital(Coordinate(50, 50));
    EXPECT_EQ(territory.GetConstructionTargetLevel(Capital), 2);
    Pay(Capital);
    territory.Upgrade(Capital, Now);
    Pay(Addon);
    // The capital and its add-ons share one construction slot. The add-on is fully paid, so the
    // occupied slot is the only reason for the refusal, and the slot must still name the capital's
    // level 2 afterwards.
    ExpectCode(ExceptionCode::AllianceBuildingAlreadyConstructing, [&] { territory.Upgrade(Addon, Now); });
    EXPECT_EQ(territory.MetroConstruction()->TargetID(), Capital + 2);
    // Flags gain nothing through Upgrade; another one has to be placed with Locate.
    ExpectCode(ExceptionCode::AllianceBuildingShouldLocate, [&] { territory.Upgrade(Flag, Now); });

    territory.Finish(capital);
    EXPECT_EQ(territory.GetLevel(Capital), 2);
    EXPECT_EQ(territory.CapitalSite()->BuildingID(), Capital + 2);
    // The finished level adds its modifier to the alliance status, with the building family as the
    // source. A later level therefore replaces this share instead of adding to it.
    EXPECT_EQ(alliance.Status().GetStatusValue(ModifierTrait(101))->Get(Capital), 1000);
    // Now the add-on may go, and its completion leaves the capital's durability alone.
    const int32_t durability = territory.CapitalSite()->Durability();
    territory.Upgrade(Addon, Now);
    // An add-on has no site of its own, so it is finished through the capital's key. The returned
    // building shows which construction ended.
    EXPECT_EQ(territory.Finish(capital)->ID(), Addon + 1);
    EXPECT_EQ(territory.GetLevel(Addon), 1);
    EXPECT_EQ(territory.CapitalSite()->Durability(), durability);
    // The slot is empty again, so a second Finish on the same key is refused.
    ExpectCode(ExceptionCode::AllianceBuildingNotConstructing, [&] { territory.Finish(capital); });
}

TEST_F(TerritoryFixture, FlagsJoinTheCapitalThroughTouchingSquares) {
    auto& territory = Territory();
    AllowFlags(10);
    FinishedCapital(Coordinate(100, 100));
    struct Case {
        Coordinate at;
        bool joined;
    };
    // A capital at (x, y) reaches flags anchored from x - 7 to x + 10.
    const Case nearCapital[] = {
        {Coordinate(93, 100), true},   {Coordinate(92, 100), false}, {Coordinate(110, 110), true},
        {Coordinate(111, 100), false}, {Coordinate(100, 93), true},  {Coordinate(100, 111), false},
    };
    for (const auto& c : nearCapital) {
        // Each flag is removed before the next case. Otherwise an earlier flag could connect a
        // later one to the capital, and the case would no longer measure the capital's own reach.
        const int32_t key = Flagged(c.at);
        EXPECT_EQ(territory.Sites()[key]->OnTerritory(), c.joined) << c.at.ToString();
        territory.Destroy(key);
    }
    // Two flags join at 5 tiles apart and not at 6.
    const int32_t first = Flagged(Coordinate(110, 100));
    // At x = 115 this flag is beyond the capital's reach, which ends at 110, so it can join only
    // through the first flag, 5 tiles away. The next one at 121 is 6 tiles from it and stays
    // apart.
    const int32_t near = Flagged(Coordinate(115, 100));
    const int32_t far = Flagged(Coordinate(121, 100));
    EXPECT_TRUE(territory.Sites()[first]->OnTerritory());
    EXPECT_TRUE(territory.Sites()[near]->OnTerritory());
    EXPECT_FALSE(territory.Sites()[far]->OnTerritory());
    // A flag being built is off territory even where it touches (the sample prices three flags).
    territory.Destroy(far);
    // One tile from the first flag, so distance cannot be what keeps it off the territory.
    // Destroying the far flag first keeps the count at three, the number the sample has prices
    // for.
    const int32_t building = Flagged(Coordinate(111, 101), false);
    EXPECT_FALSE(territory.Sites()[building]->OnTerritory());
}

TEST_F(TerritoryFixture, DestroyingTheCapitalKeepsLevelsAndFlagDonations) {
    auto& territory = Territory();
    AllowFlags(5);
    const int32_t capital = FinishedCapital(Coordinate(100, 100));
    const int32_t flag = Flagged(Coordinate(105, 100));
    // 2,500 is one serving of the next flag. The donation has to outlive the capital, while the
    // 6,000 given to the add-on is dropped with it.
    territory.Prepare(Flag, ResourceType::Food, 2500);
    territory.Prepare(Addon, ResourceType::Food, 6000);
    territory.Destroy(capital);
    // The flag itself stays on the map, but it was connected only through the capital and is now
    // off territory.
    EXPECT_FALSE(territory.Sites()[flag]->OnTerritory());
    EXPECT_EQ(territory.CapitalSiteKey(), 0);
    EXPECT_EQ(territory.GetLevel(Capital), 1);
    EXPECT_EQ(territory.PreparedCosts()[Flag]->Resource()->Food(), 2500);
    EXPECT_EQ(territory.PreparedCosts()[Addon]->Resource()->Food(), 0);
    // Placed again, the capital is rebuilt at the level it had.
    EXPECT_EQ(territory.GetConstructionTargetLevel(Capital), 1);
    ExpectCode(ExceptionCode::AllianceBuildingInvalidKey, [&] { territory.Destroy(capital); });
}

TEST_F(TerritoryFixture, RepairDurabilityAndShortening) {
    auto& territory = Territory();
    AllowFlags(5);
    const int32_t capital = FinishedCapital(Coordinate(100, 100));
    const int32_t flag = Flagged(Coordinate(105, 100));
    // The site is fetched once and read again after the repair, so it has to be the stored object
    // and not a snapshot.
    const auto site = territory.Sites()[capital];
    // A capital repair takes the level's cost over its servings: 50,000 / 10.
    EXPECT_EQ(territory.GetNecessaryRepairAmount(*site, ResourceType::Food), 5000);
    ExpectCode(ExceptionCode::AllianceBuildingDurabilityFull,
               [&] { territory.Repair(capital, ResourceType::Food, 5000); });
    // Ten points below the full 100,000, so a repair is possible again. 4,000 is still refused
    // because a repair takes exactly one serving of 5,000.
    territory.UpdateDurability(capital, 99990);
    ExpectCode(ExceptionCode::AllianceBuildingInvalidResourceAmount,
               [&] { territory.Repair(capital, ResourceType::Food, 4000); });
    territory.Repair(capital, ResourceType::Food, 5000);
    // One serving restores one point of durability: 99,990 becomes 99,991.
    EXPECT_EQ(site->Durability(), 99991);
    // One flag placed: the row for 1 (5,000 in 2 servings).
    EXPECT_EQ(territory.GetNecessaryRepairAmount(*territory.Sites()[flag], ResourceType::Wood), 2500);

    // The full value of 20,000 is still allowed; one more is refused.
    territory.UpdateDurability(flag, 20000);
    ExpectCode(ExceptionCode::AllianceBuildingInvalidDurability,
               [&] { territory.UpdateDurability(flag, 20001); });
    ExpectCode(ExceptionCode::AllianceBuildingInvalidKey, [&] { territory.UpdateDurability(99, 1); });
    // The flag at this point is finished, so there is no running construction to shorten. Placing
    // a second one without finishing it provides one.
    ExpectCode(ExceptionCode::AllianceBuildingQueueAlreadyDone,
               [&] { territory.ShortenConstruction(Flag, 60); });
    Flagged(Coordinate(110, 100), false);
    territory.ShortenConstruction(Flag, 60);
    EXPECT_EQ(territory.FlagConstruction()->EndTime(), Now.AddSeconds(600 - 60)); // the second flag: 600 s
}

TEST_F(TerritoryFixture, TheAltarCollectsPointsUntilItsCapacityThenRests) {
    Testing::ScopedTables tables;
    // The status refuses to compute traits that have no definition, so the capacity trait is added
    // to the modifier table for this test.
    tables.Extend<Modifier>(
        "Modifier", {Testing::ModifierRow(ModifierTrait::ExecutionPointCapacityValue, CalculateUnit::Value)});
    // The log call takes no time argument, so the clock is pinned to give the rest period an exact
    // end.
    Testing::PinnedClock clock([] { return Now; });
    auto& territory = Territory();
    alliance.Status().UpdateValue(ModifierTrait::ExecutionPointCapacityValue, 1, 100);
    territory.SetExecutionResetTime(600);
    // 90 of 100 points: logged, but the capacity is not reached. The next 30 make 120, which
    // returns true, empties the counter and starts the rest of 600 s.
    EXPECT_FALSE(territory.AddHeroExcutionLog(1, 10, 1, "a", "b", "c", 90));
    EXPECT_TRUE(territory.AddHeroExcutionLog(1, 10, 1, "a", "b", "c", 30));
    EXPECT_EQ(territory.HeroExecutionPoint(), 0); // the 20 beyond are lost
    EXPECT_EQ(territory.ActivateExecutionPointQueue()->TargetID(), 1);
    EXPECT_EQ(territory.ActivateExecutionPointQueue()->EndTime(), Now.AddSeconds(600));
    // During the rest an execution is ignored altogether: it gives no points and adds no log
    // entry, so the count stays at 2.
    EXPECT_FALSE(territory.AddHeroExcutionLog(1, 10, 1, "a", "b", "c", 30));
    EXPECT_EQ(territory.HeroExecutionLogs().Count(), 2);

    // Exactly at the end of the rest, collecting starts again. This call drops the finished queue,
    // adds the third log entry and counts its 30 points from zero.
    Testing::PinnedClock later([] { return Now.AddSeconds(600); });
    EXPECT_FALSE(territory.AddHeroExcutionLog(1, 10, 1, "a", "b", "c", 30));
    EXPECT_EQ(territory.ActivateExecutionPointQueue(), nullptr);
    EXPECT_EQ(territory.HeroExecutionLogs().Count(), 3);
    EXPECT_EQ(territory.HeroExecutionPoint(), 30);
}

TEST_F(TerritoryFixture, AMarkerTakesItsSiteAndOnlyItsOwnFlagConstruction) {
    auto& territory = Territory();
    AllowFlags(5);
    alliance.Flag().SetPreset(3, 4, 5);
    const int32_t capital = FinishedCapital(Coordinate(100, 100));
    const int32_t finished = Flagged(Coordinate(105, 100));
    const int32_t building = Flagged(Coordinate(110, 100), false);

    const auto flagTile = World::Tile::CreateTerritoryMarker(Coordinate(110, 100), alliance, building);
    // The end time is taken only by the flag that is being built. The finished flag's marker below
    // gets DateTime::MaxValue although a flag construction is running.
    EXPECT_EQ(flagTile->Territory()->BuildCompleteTime(), territory.FlagConstruction()->EndTime());
    EXPECT_EQ(flagTile->Size(), 1);
    const auto other = World::Tile::CreateTerritoryMarker(Coordinate(105, 100), alliance, finished);
    EXPECT_EQ(other->Territory()->BuildCompleteTime(), DateTime::MaxValue);
    EXPECT_TRUE(other->Territory()->OnTerritory());
    EXPECT_EQ(other->OccupiedAllianceID(), 7);
    // SetPreset takes shape, colour and mark in that order, so the mark is 5.
    EXPECT_EQ(other->Territory()->FlagPresetMarkID(), 5);

    const auto capitalTile = World::Tile::CreateTerritoryMarker(Coordinate(100, 100), alliance, capital);
    EXPECT_EQ(capitalTile->Size(), 4);
    EXPECT_EQ(capitalTile->Territory()->Durability(), 100000);
    // No site has key 42, so there is nothing to build a marker from.
    EXPECT_THROW(World::Tile::CreateTerritoryMarker(Coordinate(1, 1), alliance, 42), KeyNotFoundException);

    // Reinforcements count once and HasMarch sees them.
    auto march = std::make_shared<World::March>();
    march->SetID(11);
    march->troops = std::make_shared<World::March::TroopMap>();
    march->troops->Set(101, 500);
    capitalTile->Territory()->AddReinforcement(march);
    capitalTile->Territory()->AddReinforcement(march);
    capitalTile->Territory()->RemoveReinforcement(12);
    // The march was added twice but counts 500 troops, not 1,000. Removing march 12, which was
    // never added, changes nothing.
    EXPECT_EQ(capitalTile->Territory()->CurrentReinforcementTroopCount(), 500);
    EXPECT_TRUE(capitalTile->HasMarch(11));
    EXPECT_FALSE(capitalTile->HasMarch(12));
    capitalTile->Territory()->SetBuildCompleteTime(Now);
    // The seconds are subtracted from the stored time without a lower bound at the time just set,
    // so the result lies 300 s before Now.
    capitalTile->Territory()->ShortenConstruction(300);
    EXPECT_EQ(capitalTile->Territory()->BuildCompleteTime(), Now.AddSeconds(-300));
}

TEST(AllianceDiplomacyMendTest, ARefusedUnionSpendsNoDailyAction) {
    Testing::ScopedConstants constants({{std::string(AllianceDiplomacyComponent::ChangeMaxCountKey), 3}});
    struct Case {
        AllianceDiplomacyAcceptUnionTrait trait;
        int32_t spent;
    };
    const Case cases[] = {
        {AllianceDiplomacyAcceptUnionTrait::None, 1},
        {AllianceDiplomacyAcceptUnionTrait::Success, 1},
        {AllianceDiplomacyAcceptUnionTrait::TargetUnionFull, 0},
        {AllianceDiplomacyAcceptUnionTrait::MyUnionFull, 0},
    };
    for (const auto& c : cases) {
        // A new alliance for each case, so that the count starts from zero and one answer cannot
        // affect the next.
        Alliance alliance;
        auto& diplomacy = alliance.Diplomacy();
        diplomacy.CheckRemainDailyAction();
        AllianceDiplomacyResponse response;
        response.SetAcceptUnionResult(c.trait);
        diplomacy.Apply(response);
        // After None and Success the action stays counted; when either side's union list is full
        // the count is back to 0 or was never raised. The cast lets a failure print the case as a
        // number.
        EXPECT_EQ(diplomacy.DailyRelationshipCount(), c.spent) << static_cast<int32_t>(c.trait);
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::AllianceComponents
