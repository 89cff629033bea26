/*
 * Checks two tutorial types on plain values, with no scene: a march look built once from a troop
 * map must sort its counts by troop kind and tier and take the slowest speed, and a gathering
 * march fed explicit times must go from None through Marching to Gathering.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/TimeSpan.h"
#include "data/Troop.h"
#include "model/world/MarchParameter.h"
#include "world/model/TutorialWorld.h"

namespace Tarnwick::Skarvo::Client {
namespace {

using Skarvo::Model::World::MarchParameter;

// Sample troops: infantry of tiers 1 and 2, cavalry of tier 1, gunners of tier 2.
constexpr int32_t InfantryT1 = 4010101, InfantryT2 = 4010102, CavalryT1 = 4010201, GunnerT2 = 4010302;

TEST(TutorialWorldTest, TheMarchLookCountsOddTiersAsEvenFiguresAndTakesTheSlowestSpeed) {
    auto troops = std::make_shared<MarchParameter::TroopMap>();
    // The five counts differ, so one added to the wrong figure, or the 17 without a row slipping
    // in, breaks a check below.
    troops->Add(InfantryT1, 5);
    troops->Add(InfantryT2, 7);
    troops->Add(CavalryT1, 11);
    troops->Add(GunnerT2, 13);
    troops->Add(999999, 17); // no troop row: left out
    const MarchParameter parameter(Skarvo::Model::World::MarchTrait::Gathering, troops, nullptr);
    const TutorialMarchAppearance look(parameter);
    EXPECT_EQ(look.EvenInfantryCount, 5);
    EXPECT_EQ(look.OddInfantryCount, 7);
    EXPECT_EQ(look.EvenCavalryCount, 11);
    EXPECT_EQ(look.OddGunnerCount, 13);
    EXPECT_EQ(look.EvenGunnerCount + look.OddCavalryCount + look.DragonCount, 0);
    // Zero means no speed read yet, so the first troop sets it.
    int32_t slowest = 0;
    for (int32_t id : {InfantryT1, InfantryT2, CavalryT1, GunnerT2}) {
        const int32_t speed = Skarvo::Model::Troop::Get(id)->MoveSpeed();
        if (slowest == 0 || speed < slowest) slowest = speed;
    }
    EXPECT_EQ(look.Speed, slowest);
}

TEST(TutorialWorldTest, TheGatheringMarchArrivesAfter10SecondsAndThenGathersWithoutEnd) {
    TutorialGatheringMarch march;
    const DateTime start(2026, 12, 29);
    EXPECT_EQ(march.Update(start), TutorialGatheringMarch::State::None);
    march.Start(start);
    // Halfway through the ten seconds: 5 / 10 = 0.5.
    EXPECT_FLOAT_EQ(march.Ratio(start + TimeSpan::FromSeconds(5)), 0.5f);
    EXPECT_EQ(march.Update(start + TimeSpan::FromSeconds(9)), TutorialGatheringMarch::State::Marching);
    const DateTime arrival = start + TimeSpan::FromSeconds(10);
    EXPECT_EQ(march.Update(arrival), TutorialGatheringMarch::State::Gathering);
    // Arrival restarts the clock: the gathering span runs from the arrival, not from the march's
    // start, so an hour later the ratio is still near zero.
    EXPECT_EQ(march.StartTime(), arrival);
    EXPECT_EQ(march.EndTime(), arrival + TimeSpan::FromSeconds(TutorialGatheringMarch::GatheringSeconds));
    EXPECT_LT(march.Ratio(arrival + TimeSpan::FromSeconds(3600)), 0.001f);
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
