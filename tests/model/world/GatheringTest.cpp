/*
 * Checks how a march draws resources from a tile, in three layers: MarchGathering holds one
 * march's schedule and load, PlantationTileDetail a site with room for one march, and
 * ElitePlantationTileDetail a stock that several players share. Stay stations a march, Assign
 * promises it an amount (the sites do this within Stay), Gather moves what has accrued into the
 * march's load, and Leave gathers a last time as the march goes. Instants are counted from T0 and
 * passed in, or read from a pinned clock. At 3,600 an hour one unit comes each second, so seconds
 * read directly as units.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "core/DateTime.h"
#include "core/ExceptionCode.h"
#include "core/TimeSpan.h"
#include "data/TileFamily.h"
#include "model/user/User.h"
#include "model/world/ElitePlantationTileDetail.h"
#include "model/world/March.h"
#include "model/world/MarchGathering.h"
#include "model/world/PlantationTileDetail.h"
#include "model/world/Tile.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"
#include "tests/support/WorldFixtures.h"

namespace Tarnwick::Skarvo::Model::World {
namespace {

using Testing::FamilyRow;
using Testing::ReportedMarch;
using TileDetails::ElitePlantationTileDetail;
using TileDetails::PlantationTileDetail;

constexpr int32_t Farm = 6690001;      // food, 3,600 an hour, 1,000 in stock
constexpr int32_t Mine = 6690002;      // iron (weight 5), 3,600 an hour
constexpr int32_t Barren = 6690003;    // food at speed 0
constexpr int32_t EliteFarm = 6690004; // 100 in stock, 60 s wait, 120 s idle
const DateTime T0 = Testing::UserBuilder::DefaultNow();

// Rounds to the nearest tick: a value such as 0.001 has no exact double, and a bare cast could
// land one tick short and break an equality check. Adding 0.5 before truncating is right only for
// seconds of zero or more.
DateTime At(double seconds) {
    return T0.AddTicks(static_cast<int64_t>(seconds * TimeSpan::TicksPerSecond + 0.5));
}

// Each test runs on its own fixture, with its own tables and a user built at T0. The rows go in
// from the constructor body, so they are present before a test builds a tile of these families.
class GatheringTest : public ::testing::Test {
protected:
    GatheringTest() {
        // The numbers after the resource are the stock, the units an hour, the cooltime in seconds
        // and, for the elite row, the idle window in seconds.
        tables.Extend<TileFamily>(
            "Tile",
            {FamilyRow(Farm, TileTrait::NormalResource, PlantationTrait::Food, 1000, 3600, 0),
             FamilyRow(Mine, TileTrait::NormalResource, PlantationTrait::Iron, 1000, 3600, 600),
             FamilyRow(Barren, TileTrait::NormalResource, PlantationTrait::Food, 1000, 0),
             FamilyRow(EliteFarm, TileTrait::EliteResource, PlantationTrait::Food, 100, 3600, 60, 120)});
    }

    Testing::ScopedTables tables;
    std::shared_ptr<User> user = Testing::UserBuilder().At(T0).Build();
};

// An end time is the exact duration plus one millisecond, so it falls past the last unit and not
// on its edge. An assignment of 10 ends at 10.001 s, while the load of 1000 is full at 1000.001 s.
TEST_F(GatheringTest, EndTimesAndAmountsAtTheBoundaryInstants) {
    Tile tile(Coordinate(3, 3), Farm);
    MarchGathering gathering(&tile);
    auto march = ReportedMarch(user->ID(), 1, 1000, T0);
    gathering.Stay(*user, march, T0);
    EXPECT_EQ(march->Status(), MarchStatus::Gathering);
    EXPECT_EQ(gathering.GatheringEndTime, At(0.001)) << "nothing assigned yet";
    EXPECT_EQ(gathering.CalculateEndTime(0), At(0.001));

    gathering.Assign(10, T0);
    EXPECT_EQ(gathering.GatheringEndTime, At(10.001)) << "a hair after the whole ten seconds";
    EXPECT_EQ(march->EndTime(), gathering.GatheringEndTime);
    EXPECT_EQ(gathering.GetGatheredAmount(At(9.999)), 9) << "one unit short just before";
    EXPECT_EQ(gathering.GetGatheredAmount(At(10)), 10);
    EXPECT_EQ(gathering.GetGatheredAmount(At(500)), 10) << "never more than is assigned";
    EXPECT_EQ(gathering.GetGatheredAmount(T0 - TimeSpan::FromSeconds(1)), 0)
        << "nothing before the update time";
    EXPECT_EQ(gathering.MarchFilledTime, At(1000.001));
    EXPECT_EQ(gathering.GetSpeed(At(5)), 3600);

    // Gather settles the count at 4 s. The other 6 units take 6 s from there, so the end stays at
    // 10.001 s. Leave at 20 s adds those 6 and not 16, because the assignment caps it.
    EXPECT_EQ(gathering.Gather(At(4)), 4);
    EXPECT_EQ(gathering.GatheredAmount, 4);
    EXPECT_EQ(march->Resource()->Food(), 4);
    EXPECT_EQ(gathering.RemainingResourceAmount(), 6);
    EXPECT_EQ(gathering.GatheringEndTime, At(10.001));
    gathering.Leave(*march, At(20));
    EXPECT_EQ(gathering.GatheredAmount, 10);
    EXPECT_EQ(gathering.GetGatheredAmount(At(30)), 0) << "all assigned is gathered";
    // Leave does not make a MarchGathering reusable: it still refuses a new Stay. A site drops the
    // whole object instead.
    EXPECT_THROW(gathering.Leave(*ReportedMarch(user->ID(), 2, 10, T0), At(20)), std::invalid_argument);
    EXPECT_THROW(gathering.Stay(*user, march, T0), std::logic_error) << "a march already gathers";
}

TEST_F(GatheringTest, TheItemBuffCountsUpToItsEnd) {
    Tile tile(Coordinate(3, 3), Farm);
    MarchGathering gathering(&tile);
    // The fields are set by hand, without a Stay. An assignment of 100 and the two far-off times
    // keep these caps out of play, so the buff alone shapes the count.
    gathering.Setup(&tile, T0);
    gathering.AssignedAmount = 100;
    gathering.GatheringEndTime = DateTime::MaxValue;
    gathering.MarchFilledTime = DateTime::MaxValue;
    // Rates are in thousandths, and the original rate includes the item's share: 500 gives 3600 x
    // 1.5 = 5400 while the item lasts, and 500 - 500 = 0 leaves 3600 after it.
    gathering.originalBuffRate = 500;
    gathering.itemBuffRate = 500;
    gathering.ItemBuffEndTime = At(5);

    // The two stretches are truncated separately: 5 s at 1.5 a second is 7.5, cut to 7, then 5 s
    // at 1 a second is 5. The end time uses the same cut, so 12 units finish at 10.001 s and not
    // near 9.5 s.
    EXPECT_EQ(gathering.GetGatheredAmount(At(5)), 7) << "7.5 truncated";
    EXPECT_EQ(gathering.GetGatheredAmount(At(10)), 7 + 5) << "the rest at boost 0";
    EXPECT_EQ(gathering.CalculateEndTime(12), At(10.001));
    // The end of the buff is exclusive: at exactly 5 s the plain speed already applies. The fill
    // time below works the same way.
    EXPECT_EQ(gathering.GetSpeed(At(4)), 5400);
    EXPECT_EQ(gathering.GetSpeed(At(5)), 3600);
    EXPECT_EQ(gathering.GetBuffSpeed(At(4)), 5400);
    EXPECT_EQ(gathering.GetBuffSpeed(At(5)), 3600);
    gathering.MarchFilledTime = At(8);
    EXPECT_EQ(gathering.GetSpeed(At(8)), 0) << "no speed once the load is full";
}

// Durations come from dividing an amount by a speed, so a speed of 0 needs its own answer:
// MaxValue for the times and 0 for the amounts.
TEST_F(GatheringTest, ASpeedOrCapacityOfZeroNeverDividesByZero) {
    Tile tile(Coordinate(3, 3), Barren);
    MarchGathering gathering(&tile);
    auto march = ReportedMarch(user->ID(), 1, 1000, T0);
    gathering.Stay(*user, march, T0);
    gathering.Assign(10, T0);
    EXPECT_EQ(gathering.GatheringEndTime, DateTime::MaxValue) << "never reached";
    EXPECT_EQ(gathering.MarchFilledTime, DateTime::MaxValue);
    EXPECT_EQ(gathering.GetGatheredAmount(At(3600)), 0);
    EXPECT_EQ(gathering.GetSpeed(At(1)), 0);
    EXPECT_EQ(gathering.Gather(At(3600)), 0);

    // A march without load: promised nothing, done at once.
    Tile farm(Coordinate(4, 4), Farm);
    PlantationTileDetail site(&farm, T0);
    auto empty = ReportedMarch(user->ID(), 2, 0, T0);
    // With nothing promised the site has no event to wait for, although the gathering itself
    // reports an end one millisecond after T0.
    site.Stay(*user, empty);
    EXPECT_EQ(site.Gathering()->AssignedAmount, 0);
    EXPECT_EQ(site.Gathering()->GatheringCapacity, 0);
    EXPECT_EQ(site.NextEventTime(), DateTime::MaxValue);
    EXPECT_EQ(site.GatheringEndTime(), At(0.001));

    // Built without a tile or a gathering, the site has no stock or speed to schedule from, and
    // the recalculation must still return.
    ElitePlantationTileDetail elite;
    EXPECT_NO_THROW(elite.UpdateGatheringTimes());
}

TEST_F(GatheringTest, ASiteShiftsWhatALoadCanCarryAndWhatIsLeft) {
    struct Case {
        int32_t family;
        int32_t capacity;
        int32_t taken;
        int32_t promised;
    };
    // The promise is the smaller of load / weight and the stock left. Iron weighs 5, so a load of
    // 99 carries 19 (19.8 truncated); with 990 of 1000 taken only 10 remain; food fills the load
    // one to one.
    for (const Case c : {Case{Mine, 99, 0, 19}, Case{Mine, 99, 990, 10}, Case{Farm, 99, 0, 99}}) {
        Tile tile(Coordinate(3, 3), c.family);
        PlantationTileDetail site(&tile, T0);
        site.SetGatheredAmount(c.taken);
        // Stay on a site takes no instant of its own. It starts from the march's time, here 2 s,
        // and the site's update time follows.
        site.Stay(*user, ReportedMarch(user->ID(), 1, c.capacity, At(2)));
        EXPECT_EQ(site.Gathering()->AssignedAmount, c.promised) << c.family << " " << c.capacity;
        EXPECT_EQ(site.UpdateTime(), At(2));
    }
    Tile mine(Coordinate(3, 3), Mine);
    EXPECT_EQ(PlantationTileDetail(&mine, T0).RemainResetTime(), 600);
    Tile farm(Coordinate(3, 3), Farm);
    EXPECT_EQ(PlantationTileDetail(&farm, T0).RemainResetTime(), -1) << "a cooltime of 0";
}

TEST_F(GatheringTest, ASiteTakesOneMarchAtATimeAndCountsWhatItGathered) {
    Tile tile(Coordinate(3, 3), Farm);
    PlantationTileDetail site(&tile, T0);
    // A vacant site has two different values for "none": MaxValue for the next event and MinValue
    // for the gathering end.
    EXPECT_EQ(site.NextEventTime(), DateTime::MaxValue);
    EXPECT_EQ(site.GatheringEndTime(), DateTime::MinValue);

    auto march = ReportedMarch(user->ID(), 1, 100, T0);
    site.Stay(*user, march);
    EXPECT_EQ(site.StationedMarchID(), march->ID());
    EXPECT_EQ(site.StationedUserID(), user->ID());
    EXPECT_EQ(site.NextEventTime(), At(100.001));
    // This march belongs to the next user ID. The site compares it with the stationed march and
    // refuses it, with the game's exception code in three calls and a plain invalid_argument in
    // UpdateMarchData.
    auto other = ReportedMarch(user->ID() + 1, 1, 100, T0);
    Testing::ExpectCode(ExceptionCode::WorldInvalidGathering, [&] { site.Stay(*user, other); });
    Testing::ExpectCode(ExceptionCode::WorldInvalidGathering, [&] { site.Leave(*other, At(5)); });
    Testing::ExpectCode(ExceptionCode::WorldInvalidGathering,
                        [&] { site.ApplyItemBuff(*user, other, At(5)); });
    EXPECT_THROW(site.UpdateMarchData(*user, other), std::invalid_argument);

    // The buff moves ten units into the load, but only what comes after it counts against the stock.
    site.ApplyItemBuff(*user, march, At(10));
    EXPECT_EQ(march->Resource()->Food(), 10);
    EXPECT_EQ(site.GatheredAmount(), 0);
    site.Leave(*march, At(25));
    EXPECT_EQ(site.GatheredAmount(), 15);
    EXPECT_EQ(march->Resource()->Food(), 25);
    EXPECT_EQ(site.Gathering(), nullptr);
    EXPECT_EQ(site.UpdateTime(), At(25));
}

TEST_F(GatheringTest, ACloneOfASiteHasItsOwnGathering) {
    Tile tile(Coordinate(3, 3), Farm);
    PlantationTileDetail site(&tile, T0);
    site.Stay(*user, ReportedMarch(user->ID(), 1, 100, T0));
    // The clone copies the gathering but not the march, so both gatherings point to the same March
    // object while their counters run apart.
    const auto copy = site.Clone();
    ASSERT_NE(copy->Gathering(), nullptr);
    EXPECT_NE(copy->Gathering(), site.Gathering());
    EXPECT_EQ(copy->Gathering()->GetMarch(), site.Gathering()->GetMarch());
    copy->Gathering()->Gather(At(30));
    EXPECT_EQ(site.Gathering()->GatheredAmount, 0);
    EXPECT_EQ(site.Gathering()->UpdateTime(), T0) << "the original still counts from its own update";
}

TEST_F(GatheringTest, TwoMarchesShareAnEliteStock) {
    Tile tile(Coordinate(30, 30), EliteFarm);
    ElitePlantationTileDetail site(&tile, T0);
    auto a = ReportedMarch(7, 1, 30, T0, 70);
    auto b = ReportedMarch(8, 1, 200, T0, 80);
    site.Stay(*user, a);
    site.Stay(*user, b);
    // Gatherings are keyed by the player ID inside the march ID, not by the user passed to Stay,
    // which is the same for both. The first march is promised its full load of 30; the second
    // could carry 200 but gets the 100 - 30 = 70 left.
    EXPECT_EQ(site.Gatherings()[7]->AssignedAmount, 30);
    EXPECT_EQ(site.Gatherings()[8]->AssignedAmount, 70);
    EXPECT_EQ(site.AssignedAmount(), 100);
    // The site's end is that of its last gathering, at 70.001 s, while the first-end queries name
    // the march done after 30 units.
    EXPECT_EQ(site.GatheringEndTime(), At(70.001));
    EXPECT_EQ(site.FirstGatheringEndMarchID(), a->ID());
    EXPECT_EQ(site.FirstGatheringEndMarchAllianceID(), 70);
    EXPECT_TRUE(site.Contains(a->ID()));
    EXPECT_FALSE(site.Contains(March::GetMarchID(7, 2)));
    EXPECT_TRUE(site.Contains(int64_t{0})) << "a player without a gathering counts as march 0";
    EXPECT_THROW(site.Stay(*user, ReportedMarch(7, 3, 10, T0)), std::logic_error);

    // The stock shown runs down with the schedule.
    EXPECT_EQ(site.GetCurrentAmount(T0), 100);
    // The figure is a straight line from full stock to the site's end: 35 s is half of 70 s, so 50
    // remain. It is not the sum of the gatherings, which would be 30 + 35 gathered and 35 left.
    EXPECT_EQ(site.GetCurrentAmount(At(35)), 50);

    // One departure settles both gatherings: the leaver has his 30 and the other march 40 by now.
    // What is left is then promised afresh.
    site.Leave(*a, At(40));
    EXPECT_EQ(site.GatheredAmount(), 30 + 40);
    EXPECT_EQ(a->Resource()->Food(), 30);
    EXPECT_EQ(site.Gatherings()[8]->AssignedAmount, 70) << "40 gathered plus the 30 left";
    EXPECT_EQ(site.GatheringEndTime(), At(70)) << "the stock runs out 30 s after the departure";
    EXPECT_THROW(site.Leave(*a, At(41)), std::logic_error);
    EXPECT_EQ(site.IdleStartTime(), DateTime::MaxValue);
    site.Leave(*b, At(80));
    EXPECT_EQ(site.RemainingAmount(), 0);
}

// The server may list a player at the site without his gathering: binding, sums and the schedule pass over
// him, and his own march finds nothing to leave.
TEST_F(GatheringTest, AnEliteSiteListingAPlayerWithoutHisGathering) {
    Tile tile(Coordinate(30, 30), EliteFarm);
    ElitePlantationTileDetail site;
    // The entry without a gathering has to be in place before Setup, so that binding to the tile
    // meets it.
    site.gatherings->Add(9, nullptr);
    site.Setup(&tile);
    EXPECT_EQ(site.FirstGatheringEndTime(), DateTime::MaxValue);
    EXPECT_EQ(site.FirstGatheringEndMarchID(), 0);
    EXPECT_EQ(site.FirstGatheringEndMarchAllianceID(), 0);
    EXPECT_FALSE(site.Contains(March::GetMarchID(9, 1)));
    EXPECT_EQ(site.GetGatheredAmount(T0), 0);

    auto a = ReportedMarch(7, 1, 30, T0, 70);
    site.Stay(*user, a);
    EXPECT_EQ(site.Gatherings()[7]->AssignedAmount, 30);
    EXPECT_EQ(site.AssignedAmount(), 30);
    EXPECT_EQ(site.FirstGatheringEndMarchID(), a->ID());
    EXPECT_EQ(site.FirstGatheringEndMarchAllianceID(), 70);
    // The list holds one amount for each real gathering. The empty entry of player 9 takes no
    // place in it, so the single 20 goes to player 7.
    site.Assign(std::vector<int32_t>{20});
    EXPECT_EQ(site.AssignedAmount(), 20);
    EXPECT_THROW(site.Leave(*ReportedMarch(9, 1, 10, T0), At(10)), std::logic_error);
    site.Leave(*a, At(10));
    EXPECT_EQ(site.GatheredAmount(), 10);
    EXPECT_TRUE(site.Gatherings().ContainsKey(9));
}

TEST_F(GatheringTest, EliteSlotsTiesShortfallsAndTheIdleWindow) {
    Tile tile(Coordinate(30, 30), EliteFarm);
    ElitePlantationTileDetail site(&tile, T0);
    // Five loads of 10 use only half the stock, so the site is full by its number of marches and
    // not by its amount.
    for (int32_t userID = 1; userID <= 5; ++userID) {
        EXPECT_FALSE(site.IsMarchFulled()) << userID;
        site.Stay(*user, ReportedMarch(userID, 1, 10, T0));
    }
    EXPECT_TRUE(site.IsMarchFulled());
    EXPECT_EQ(site.FirstGatheringEndMarchID(), March::GetMarchID(1, 1))
        << "equal ends: the one entered first";

    // Rounding that asks for more than is left: the players entered last go short.
    const std::vector<int32_t> asked{40, 40, 40, 0, 0};
    // The amounts are handed out in order of entry: 40 + 40 leaves 20 for the third player.
    site.Assign(asked);
    EXPECT_EQ(site.Gatherings()[1]->AssignedAmount, 40);
    EXPECT_EQ(site.Gatherings()[2]->AssignedAmount, 40);
    EXPECT_EQ(site.Gatherings()[3]->AssignedAmount, 20);
    EXPECT_EQ(site.AssignedAmount(), 100);

    ElitePlantationTileDetail open(&tile, T0);
    struct Probe {
        double seconds;
        bool idle;
    };
    // IsIdle takes no instant and reads the clock, hence the pin. With stock left the window opens
    // after the 60 s wait and lasts 120 s, so it covers 60 up to but not including 180.
    for (const Probe p : {Probe{59, false}, Probe{60, true}, Probe{179, true}, Probe{180, false}}) {
        Testing::PinnedClock clock([&] { return At(p.seconds); });
        EXPECT_EQ(open.IsIdle(), p.idle) << "stock left, " << p.seconds << " s";
    }
    // An emptied site skips the wait: its window runs from 0 up to but not including 120 s.
    open.SetGatheredAmount(100);
    for (const Probe p : {Probe{0, true}, Probe{119, true}, Probe{120, false}}) {
        Testing::PinnedClock clock([&] { return At(p.seconds); });
        EXPECT_EQ(open.IsIdle(), p.idle) << "emptied, " << p.seconds << " s";
    }
    {
        Testing::PinnedClock clock([&] { return At(500); });
        // Recover refills the stock and restarts the site at the clock's instant, so later windows
        // count from 500 s.
        open.Recover();
    }
    EXPECT_EQ(open.GatheredAmount(), 0);
    EXPECT_EQ(open.UpdateTime(), At(500));
}

TEST_F(GatheringTest, ASummaryKeepsTheFamilyOfItsCopy) {
    auto copy = std::make_shared<ElitePlantationTileDetail>();
    // Building the summary writes the family into the copy. That alone lets the copy work out its
    // stock of 100, with no tile bound to it.
    const TileDetails::ElitePlantationSummary summary(EliteFarm, Coordinate(30, 30), copy);
    EXPECT_EQ(copy->FamilyID(), EliteFarm);
    EXPECT_EQ(copy->RemainingAmount(), 100);
    EXPECT_EQ(copy->Tile(), nullptr);
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
