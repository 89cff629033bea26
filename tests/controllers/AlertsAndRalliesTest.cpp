/*
 * Drives the world controller through march alerts, rallies, auto-hunting and city moves, and
 * checks what it sends to the server and what it tells the views. SetUp logs a user in and starts
 * the scheduler on that user. Commands go in through World() and are read back from the recording
 * front; server notices go in through front->Notice and are checked after a Frame(). The counters
 * and toasts in shown add up within a test, so later expectations build on earlier steps. Time
 * moves by setting now or calling Advance, and the ends of alerts are then looked for by
 * scheduler.Update().
 */
#include <gtest/gtest.h>

#include <vector>

#include "controllers/WorldController.h"
#include "core/StandardExceptions.h"
#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "data/BuildingTrait.h"
#include "data/DataLoader.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/records/MarchAlert.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/BattleResult.h"
#include "model/world/March.h"
#include "model/world/MarchParameter.h"
#include "model/world/WarRally.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::MarchAlert;
using Model::MarchAlertTrait;
using Model::ToastTrait;
using Model::World::Coordinate;
using Model::World::March;
using Model::World::MarchParameter;
using Model::World::MarchStatus;
using Model::World::MarchTrait;

class AlertsAndRalliesTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login(UserBuilder().WithID(1001).Build());
        // The scheduler gets the same user whose clock Alert() reads, so alert ends and due checks
        // share one time base.
        scheduler.SetUserAndStart(user);
    }
    Client::Controller::WorldController& World() { return game->World(); }

    // Builds an alert whose end is the user's present time plus the offset, in ticks of 100 ns. An
    // offset of 60 adds 600,000,000 ticks, -1 gives an end one second past, and 0 an end equal to
    // now. The end is fixed here; a later Advance only brings it closer.
    std::shared_ptr<MarchAlert> Alert(int64_t id, MarchAlertTrait trait, double secondsFromNow) {
        auto alert = std::make_shared<MarchAlert>();
        alert->MarchID = id;
        alert->Trait = trait;
        alert->EndTime = DateTime(user->Now().Ticks() + static_cast<int64_t>(secondsFromNow * 10'000'000));
        return alert;
    }

    std::shared_ptr<Model::User> user;
};

TEST_F(AlertsAndRalliesTest, AnAlertCountsUntilItsEndTimeOrUntilIgnored) {
    World().AddAlert({Alert(1, MarchAlertTrait::Scout, 0), Alert(2, MarchAlertTrait::Attack, -1),
                      Alert(3, MarchAlertTrait::RallyIncoming, 60)});
    EXPECT_EQ(shown.alertRefreshes, 0) << "the login's alerts tell no view";
    EXPECT_EQ(World().Alerts().Count(), 3);
    EXPECT_EQ(World().ValidAlertCount(), 2); // the one ending now counts, the one a second ago not
    // Only alerts that still count compete: the ended attack is passed over, so the rally wins
    // over the scout.
    EXPECT_EQ(World().GetAlertMaximum(), MarchAlertTrait::RallyIncoming);
    EXPECT_EQ(World().GuardCastle(), 0); // the attack has ended, a scout never guards

    // Ignoring takes effect locally as it is sent: count and maximum change with no notice or
    // frame in between.
    World().IgnoreMarchAlert(3);
    EXPECT_EQ(front->Last().route, Routes::World::IgnoreMarchAlert.Name);
    EXPECT_EQ(front->Last().Arg<int64_t>(0), 3);
    EXPECT_EQ(World().Alerts().Count(), 3) << "still listed";
    EXPECT_EQ(World().ValidAlertCount(), 1);
    EXPECT_EQ(World().GetAlertMaximum(), MarchAlertTrait::Scout);
    World().IgnoreMarchAlert(1);
    EXPECT_EQ(World().GetAlertMaximum(), MarchAlertTrait::None);
    EXPECT_EQ(World().ValidAlertCount(), 0);
}

TEST_F(AlertsAndRalliesTest, GuardingCountsAttacksAndWars) {
    World().AddAlert({Alert(1, MarchAlertTrait::Attack, 60), Alert(2, MarchAlertTrait::War, 60),
                      Alert(3, MarchAlertTrait::Scout, 60), Alert(4, MarchAlertTrait::Reinforcement, 60)});
    // All four alerts end in 60 seconds, so only the trait decides: Attack and War make the two,
    // Scout and Reinforcement add nothing.
    EXPECT_EQ(World().GuardCastle(), 2);
    EXPECT_EQ(World().GetAlertMaximum(), MarchAlertTrait::Attack);
}

TEST_F(AlertsAndRalliesTest, ANoticedAlertReplacesTheEarlierOneAndItsEndIsScheduledAgain) {
    front->Notice(Notices::World::AlertIncomingMarch, Alert(5, MarchAlertTrait::Scout, 30));
    Frame();
    EXPECT_EQ(shown.alertRefreshes, 1);
    EXPECT_EQ(scheduler.Count(), 1);
    // The same march ID with a later end must leave one list entry and one task. A task left over
    // from the first alert would fire at 30 seconds and raise the refresh count to 3 too early.
    front->Notice(Notices::World::AlertIncomingMarch, Alert(5, MarchAlertTrait::Attack, 90));
    Frame();
    EXPECT_EQ(World().Alerts().Count(), 1);
    EXPECT_EQ(World().Alerts()[5]->Trait, MarchAlertTrait::Attack);
    EXPECT_EQ(scheduler.Count(), 1);

    // Past the first end nothing fires; past the second the views are told and the alert stops counting.
    Advance(60);
    scheduler.Update();
    EXPECT_EQ(shown.alertRefreshes, 2);
    EXPECT_EQ(World().ValidAlertCount(), 1);
    // 60 and 31 seconds make 91, just past the end at 90, so the single task fires now.
    Advance(31);
    scheduler.Update();
    EXPECT_EQ(shown.alertRefreshes, 3);
    EXPECT_EQ(World().ValidAlertCount(), 0);
    EXPECT_EQ(World().Alerts().Count(), 1) << "kept until the server removes it";
    front->Notice(Notices::World::RemoveIncomingMarch, int64_t{5});
    Frame();
    EXPECT_EQ(World().Alerts().Count(), 0);
    EXPECT_EQ(shown.alertRefreshes, 4);
}

TEST_F(AlertsAndRalliesTest, AlertsEndingTogetherFireOneTickApartAndAFinishedMarchSchedulesAfresh) {
    // Two alerts with the same offset must keep two tasks; an equal end may not merge them or drop
    // one.
    World().AddAlert({Alert(7, MarchAlertTrait::Attack, 10), Alert(8, MarchAlertTrait::Scout, 10)});
    EXPECT_EQ(scheduler.Count(), 2);
    // Just past the common end only the first is due; the second waits for the next check.
    now = DateTime(World().Alerts()[7]->EndTime.Ticks() + 1);
    scheduler.Update();
    EXPECT_EQ(shown.alertRefreshes, 1);
    EXPECT_EQ(scheduler.Count(), 1);
    // A tenth of a second is 1,000,000 ticks, far more than the one tick between the two tasks.
    Advance(0.1);
    scheduler.Update();
    EXPECT_EQ(shown.alertRefreshes, 2);
    EXPECT_EQ(scheduler.Count(), 0);

    // A new alert of a finished march, already past: a fresh task that fires at the next check.
    World().AddAlert({Alert(7, MarchAlertTrait::Attack, -5)});
    EXPECT_EQ(scheduler.Count(), 1);
    Advance(0.1);
    scheduler.Update();
    EXPECT_EQ(shown.alertRefreshes, 3);
}

// ---- Rallies ----

std::shared_ptr<MarchParameter> Join(MarchTrait trait = MarchTrait::JoinRally) {
    // Setting the trait alone is enough, because the calls that take this parameter are expected
    // to be refused before sending.
    return std::make_shared<MarchParameter>(trait);
}

TEST_F(AlertsAndRalliesTest, RallyChecksRunBeforeAnythingIsSent) {
    // There is no alliance yet either, so this code shows that the trait is checked before the
    // membership.
    ExpectCode(ExceptionCode::MarchInvalidTrait, [&] { World().JoinRally(9, Join(MarchTrait::AttackUser)); });
    ExpectCode(ExceptionCode::AllianceNotMember, [&] { World().JoinRally(9, Join()); });
    ExpectCode(ExceptionCode::AllianceNotMember,
               [&] { World().DeclareRally(Coordinate(5, 5), Join(MarchTrait::AttackUser), 0); });
    ExpectCode(ExceptionCode::AllianceNotMember, [&] { World().LeaveRally(9); });
    ExpectCode(ExceptionCode::AllianceNotMember, [&] { World().KickRally(9, 2); });
    ExpectCode(ExceptionCode::AllianceNotMember, [&] { World().DisbandRally(9); });
    // The calls with indexes 0 and 3 get past the range check and fail on later rules; -1 and 4
    // lie just outside. The range is checked before the membership, which is still missing here.
    for (int32_t index : {-1, 4})
        EXPECT_THROW(World().DeclareRally(Coordinate(5, 5), Join(MarchTrait::AttackUser), index),
                     ArgumentOutOfRangeException);
    game->SetCurrentAlliance(std::make_shared<Model::Alliance>());
    // A city below the level that opens the Holy Obelisk.
    std::shared_ptr<Model::BuildingFamily> obelisk;
    for (const auto& family : Model::DataLoader::Load<Model::BuildingFamily>("Building"))
        if (family->Trait() == Model::BuildingTrait::HolyObelisk)
            obelisk = std::make_shared<Model::BuildingFamily>(*family);
    ASSERT_NE(obelisk, nullptr) << "the sample has its obelisk";
    // The level is raised on a copy, so the loaded family keeps its own value.
    FieldOf<int32_t>(*obelisk, "UnlockCityLevel") = 99;
    ScopedTables tables;
    tables.Extend<Model::BuildingFamily, Model::Building>("Building", {obelisk});
    ExpectCode(ExceptionCode::AllianceRallyNoObelisk, [&] { World().JoinRally(9, Join()); });
    ExpectCode(ExceptionCode::AllianceRallyNoObelisk,
               [&] { World().DeclareRally(Coordinate(5, 5), Join(MarchTrait::AttackUser), 3); });
    EXPECT_TRUE(front->Calls().empty());
}

TEST_F(AlertsAndRalliesTest, OnlyTheHostOfAPreparingRallyKicksAndOnlyAPreparingMarchIsDisbanded) {
    auto alliance = std::make_shared<Model::Alliance>();
    game->SetCurrentAlliance(alliance);
    // A march hosts a rally when its host ID equals its own ID. With host set, march 12 stores 12;
    // without it, march 10 stores 1010, which is none of the marches here.
    auto own = [&](int64_t id, MarchStatus status, bool host) {
        auto march = std::make_shared<March>();
        march->SetID(id);
        march->SetStatus(status);
        march->SetRallyHostMarchID(host ? id : id + 1000);
        user->World().UpdateMarch(march);
    };
    // The three marches separate the two conditions: 10 prepares but does not host, 11 hosts but
    // has set out, 12 does both.
    own(10, MarchStatus::Preparing, false);
    own(11, MarchStatus::Marching, true);
    own(12, MarchStatus::Preparing, true);
    ExpectCode(ExceptionCode::AllianceRallyInvalidID, [&] { World().KickRally(10, 2); });
    ExpectCode(ExceptionCode::AllianceRallyInvalidID, [&] { World().KickRally(11, 2); });
    ExpectCode(ExceptionCode::AllianceRallyInvalidID, [&] { World().KickRally(99, 2); });
    ExpectCode(ExceptionCode::AllianceRallyInvalidID, [&] { World().DisbandRally(11); });
    EXPECT_TRUE(front->Calls().empty());
    World().KickRally(12, 2);
    EXPECT_EQ(front->Last().route, Routes::World::KickRally.Name);
    EXPECT_EQ(front->Last().Arg<int64_t>(0), 12);
    EXPECT_EQ(front->Last().Arg<int32_t>(1), 2);
    // March 10 hosts nothing and is still accepted: disbanding looks at the Preparing status,
    // which is what march 11 lacked.
    World().DisbandRally(10);
    EXPECT_EQ(front->Last().route, Routes::World::DisbandRally.Name);
    EXPECT_EQ(front->Calls().size(), 2u);
    ExpectCode(ExceptionCode::AllianceRallyInvalidID, [&] { World().LeaveRally(77); });
}

// ---- Auto-hunt ----

TEST_F(AlertsAndRalliesTest, AutoHuntStopsWithAToastAndKeepsItsEntryWhenAConditionFails) {
    auto registration = std::make_shared<Client::Controller::AutoHunt>();
    registration->MarchParameter = std::make_shared<MarchParameter>(MarchTrait::AttackMonster);
    registration->TileFamilyID = 6600101;
    World().TryAutoHunt(0, 31); // no registration: nothing
    EXPECT_TRUE(shown.toasts.empty());
    World().AddAutoHunt(31, registration);
    World().TryAutoHunt(0, 31); // no membership
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, ToastTrait::AutoHuntingStop);
    EXPECT_TRUE(World().AutoHuntMarchs().ContainsKey(31));
    // An hour of membership from now gets the next attempt past the check that stopped the first
    // one.
    user->Buff().AddCityBuff(
        Model::ModifierTrait::ActivateVip,
        std::make_shared<Model::SimpleQueue>(Model::UserComponents::UserVipComponent::VipItemID, now,
                                             DateTime(now.Ticks() + TimeSpan::TicksPerHour)));
    ASSERT_TRUE(user->Vip().IsActive());
    World().TryAutoHunt(0, 31); // no stamina, or the membership lacks auto-hunting
    ASSERT_EQ(shown.toasts.size(), 2u);
    // Which later condition stops the attempt is left open; it only must not be reported as a
    // missing monster.
    EXPECT_NE(shown.toasts[1].first, ToastTrait::AutoHuntingStopNoMonster);
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_TRUE(World().AutoHuntMarchs().ContainsKey(31));

    // A lost monster battle stops it; stopping what is not registered shows nothing.
    shown.toasts.clear();
    // This result and the next differ only in the target. Against a user the entry stays, against
    // a monster it goes, so the target trait decides.
    World().ApplyBattleResult(Model::World::BattleResult(1001, 0, 31, Model::World::BattleTargetTrait::User,
                                                         false, true, false, false));
    EXPECT_TRUE(World().AutoHuntMarchs().ContainsKey(31));
    World().ApplyBattleResult(Model::World::BattleResult(
        1001, 0, 31, Model::World::BattleTargetTrait::Monster, false, true, false, false));
    EXPECT_FALSE(World().AutoHuntMarchs().ContainsKey(31));
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0].first, ToastTrait::AutoHuntingStop);
    World().StopAutoHunt(31);
    EXPECT_EQ(shown.toasts.size(), 1u);
}

// ---- City moves ----

TEST_F(AlertsAndRalliesTest, CityMovesSetTheLocationOnTheServersNoticeAndTellTheHud) {
    std::vector<Coordinate> completed;
    game->Presenter().MoveCityComplete = [&](Coordinate c) { completed.push_back(c); };
    const Coordinate before = user->World().CityLocation();
    World().MoveCity(Coordinate(100, 200));
    EXPECT_EQ(front->Last().route, Routes::World::MoveCity.Name);
    EXPECT_EQ(front->Last().Arg<Coordinate>(0), Coordinate(100, 200));
    // Sent, not yet moved: a refused move leaves the city where it was.
    EXPECT_EQ(user->World().CityLocation(), before);
    World().MoveCityOnAllianceTerritory(Coordinate(101, 200));
    EXPECT_EQ(front->Last().route, Routes::World::MoveCityOnAllianceTerritory.Name);
    EXPECT_TRUE(completed.empty());
    // The city moves on the notice, not on the request. The first request's (100, 200) therefore
    // never appears among the completed moves.
    front->Notice(Notices::World::MoveCity, Coordinate(101, 200));
    Frame();
    EXPECT_EQ(user->World().CityLocation(), Coordinate(101, 200));
    // No request precedes a random move; the notice alone sets the place and reports it through
    // the same callback.
    front->Notice(Notices::World::MovedCityRandomly, Coordinate(7, 8));
    Frame();
    EXPECT_EQ(completed, (std::vector<Coordinate>{Coordinate(101, 200), Coordinate(7, 8)}));
    EXPECT_EQ(user->World().CityLocation(), Coordinate(7, 8));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
