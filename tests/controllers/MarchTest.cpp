/*
 * Drives the client's world controller through the life of a march and checks what the player's
 * model, the toasts and the callbacks show afterwards. The server's side is played through
 * `front`, which records the requests sent and lets a test answer them or push notices. Most tests
 * follow one pattern: call the controller or push a notice, run Frame() so that the reply or
 * notice takes effect, then compare state. A few call UpdateMarch directly and need no frame. The
 * tests share a logged-in user with 100 infantry and one hero, so the expected counts are
 * differences from that start.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controllers/WorldController.h"
#include "model/common/UserAppearance.h"
#include "model/user/GameStatistics.h"
#include "model/user/Hero.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/BattleLog.h"
#include "model/world/BattleResult.h"
#include "model/world/March.h"
#include "model/world/MarchAppearance.h"
#include "model/world/MarchExtraData.h"
#include "model/world/MarchHistory.h"
#include "model/world/MarchParameter.h"
#include "model/world/MarchResultParameter.h"
#include "model/world/WarRally.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::ToastTrait;
using Model::World::Coordinate;
using Model::World::March;
using Model::World::MarchParameter;
using Model::World::MarchStatus;
using Model::World::MarchTrait;

constexpr int32_t InfantryT1 = 4010101;
constexpr int32_t Aldric = 1401001;
constexpr int32_t MonsterFamily = 6600101;
constexpr int32_t FoodSite = 6600001;

// Builds what the player hands to BeginMarch. Zero infantry leaves the troop map empty instead of
// storing an entry of 0, so Parameter(ScoutUser, 0) carries neither troops nor heroes, while
// Parameter(AttackUser, 40, {Aldric}) carries one troop entry and one hero.
std::shared_ptr<MarchParameter> Parameter(MarchTrait trait, int32_t infantry,
                                          std::vector<int32_t> heroes = {}) {
    auto troops = std::make_shared<MarchParameter::TroopMap>();
    if (infantry > 0) troops->Set(InfantryT1, infantry);
    auto heroIds = std::make_shared<MarchParameter::HeroIdList>();
    for (int32_t id : heroes)
        heroIds->Add(id);
    return std::make_shared<MarchParameter>(trait, troops, heroIds);
}

// An appearance with nothing set but its name, which is enough for toasts that show whom a march
// concerns.
std::shared_ptr<Model::UserAppearance> Named(const std::string& name) {
    auto appearance = std::make_shared<Model::UserAppearance>();
    appearance->name = name;
    return appearance;
}

// Adds a ready player to the common controller fixture. The tests read and change `user` directly,
// because it is the same object the controller works on after login.
class MarchTest : public ControllerTest {
protected:
    // The base set-up comes first, since Login and the game it serves belong to it. The 100
    // infantry set here are the base of later sums: sending 40 leaves 60.
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login(UserBuilder().WithID(1001).Build());
        user->Army().troops->Set(InfantryT1, 100);
        user->World().SetCityLocation(Coordinate(10, 10));
        // The hero receives a raw pointer to its user, so `user` has to stay alive as long as the
        // hero does; the fixture's shared pointer sees to that.
        auto hero = std::make_shared<Model::Hero>(Aldric, 1, 1, 0, user.get());
        // A hero is sent out from Normal status; once a march is accepted its stored status
        // becomes Marching.
        hero->status = Model::HeroStatus::Normal;
        user->Hero().Add(hero);
    }
    Client::Controller::WorldController& World() { return game->World(); }

    // The server's march for the march the player prepares next.
    std::shared_ptr<March> ServerMarch(MarchTrait trait, MarchStatus status = MarchStatus::Marching) {
        auto march = std::make_shared<March>();
        // The ID is made from the player's ID and the next client object ID, read at the moment of
        // the call. Request tests therefore build this march before the reply is processed. Two
        // calls with no march prepared in between give the same ID, and tests needing two marches
        // must set another one.
        march->SetID(March::GetMarchID(user->ID(), user->ClientObjectID() + 1));
        march->SetTrait(trait);
        march->SetStatus(status);
        march->SetUserAppearance(Named("Morwen"));
        return march;
    }
    // Keeps the kinds in the order shown and drops the targets, for tests where it doesn't matter
    // whom a toast names.
    std::vector<ToastTrait> Toasts() const {
        std::vector<ToastTrait> kinds;
        for (const auto& [kind, target] : shown.toasts)
            kinds.push_back(kind);
        return kinds;
    }

    std::shared_ptr<Model::User> user;
};

// Follows one accepted attack from the local check to the callback, looking at the model both
// before and after the server answers.
TEST_F(MarchTest, TheRoadOfAMarchStepByStep) {
    // The event handler and the composer's callback write to the same list, so their relative
    // order can be checked and not just that both ran.
    std::vector<std::string> order;
    World().UpdateMarchHandler.Add(
        [&](const auto& march) { order.push_back("event " + std::to_string(march->ID())); });
    std::shared_ptr<March> received;
    World().BeginMarch(Coordinate(30, 30), Parameter(MarchTrait::AttackUser, 40, {Aldric}), [&](auto march) {
        order.push_back("callback");
        received = march;
        // When the composer is called back, the model already holds the server's march.
        EXPECT_EQ(user->World().GetMarch(march->ID()), march);
    });
    // Checked locally, then asked; nothing is taken before the answer.
    const auto sent = front->Last();
    EXPECT_EQ(sent.route, Routes::World::BeginMarch.Name);
    EXPECT_EQ(sent.Arg<Coordinate>(0), Coordinate(30, 30));
    EXPECT_EQ(sent.Arg<std::shared_ptr<MarchParameter>>(1)->Trait(), MarchTrait::AttackUser);
    // The request is out but unanswered: still 100 infantry at home and no march in the model, so
    // a refusal would have nothing to undo.
    EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 100);
    EXPECT_EQ(user->World().Marches().Count(), 0);

    const auto server = ServerMarch(MarchTrait::AttackUser);
    // The reply must hold a shared_ptr to MarchResultParameter, since std::any gives its content
    // back only as the exact type stored.
    front->Reply(sent, std::any(std::make_shared<Model::World::MarchResultParameter>(server, 0)));
    Frame();
    // Shared pointers compare by address, so the callback must have received the server's very
    // object, not an equal copy. It is an ASSERT because a failure here makes the remaining checks
    // pointless.
    ASSERT_EQ(received, server);
    // Listeners hear of the march before the composer's callback runs.
    EXPECT_EQ(order, (std::vector<std::string>{"event " + std::to_string(server->ID()), "callback"}));
    EXPECT_EQ(user->World().Marches().Count(), 1);
    // 100 at home less the 40 sent leaves 60; the deduction follows from the player's parameter,
    // as the server's march lists no troops.
    EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 60);
    EXPECT_EQ(user->Hero().Get(Aldric)->StoredStatus(), Model::HeroStatus::Marching);
    EXPECT_TRUE(shown.toasts.empty()) << "a march on its way shows nothing";
}

// Covers both ways a march can fail to start: an invalid trait raises a code before a request goes
// out, and a server error leaves troops and marches as they were.
TEST_F(MarchTest, ARefusedCheckSendsNothingAndAnErrorAnswerPreparesNothing) {
    ExpectCode(ExceptionCode::MarchInvalidTrait,
               [&] { World().BeginMarch(Coordinate(30, 30), Parameter(MarchTrait::Invalid, 10), nullptr); });
    EXPECT_TRUE(front->Calls().empty());

    bool called = false;
    World().BeginMarch(Coordinate(30, 30), Parameter(MarchTrait::AttackUser, 40),
                       [&](auto) { called = true; });
    front->ReplyError(front->Last(), ExceptionCode::MarchAttackFailedByProtect);
    Frame();
    // An error answer does not reach the completion, so a caller can't rely on it to learn of a
    // failure; the player is told by the toast checked below.
    EXPECT_FALSE(called);
    EXPECT_EQ(user->World().Marches().Count(), 0);
    EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 100);
    EXPECT_EQ(Toasts(), (std::vector<ToastTrait>{ToastTrait::NoActionWithShield}));
}

// A scout may set out without troops or heroes, and BeginMarch accepts a null callback. The
// acceptance and the arrival each bring their own toast.
TEST_F(MarchTest, AScoutLosesTheShieldOnceAcceptedAndIsToldOnArrival) {
    World().BeginMarch(Coordinate(30, 30), Parameter(MarchTrait::ScoutUser, 0), nullptr);
    const auto server = ServerMarch(MarchTrait::ScoutUser);
    front->Reply(front->Last(), std::any(std::make_shared<Model::World::MarchResultParameter>(server, 0)));
    Frame();
    // Checked with ASSERT because the next line indexes the first toast.
    ASSERT_EQ(shown.toasts.size(), 1u);
    EXPECT_EQ(shown.toasts[0], std::make_pair(ToastTrait::ScoutMarch, std::string("Morwen")));
    // The shield must have ended by now. An end time equal to the present passes too, since it is
    // no longer in the future.
    EXPECT_FALSE(user->Now() < user->Buff().GetShieldTime());

    // A copy is changed, not `server`, because the model holds that same object; altering it in
    // place would change the stored march before the notice arrives.
    auto arrived = std::make_shared<March>(*server);
    arrived->SetStatus(MarchStatus::Battle);
    front->Notice(Notices::World::UpdateMarch, arrived);
    Frame();
    EXPECT_EQ(shown.toasts.back(), std::make_pair(ToastTrait::ScoutArrive, std::string("Morwen")));
    // The update replaces the stored march under the same ID with the new object, so pointers kept
    // from before the notice go stale.
    EXPECT_EQ(user->World().GetMarch(server->ID()), arrived);
}

// Toasts depend on trait and status together: an attack on a monster shows BattleArrive in Battle
// but nothing while still Marching, and a reinforcing SupportUser march stays silent.
TEST_F(MarchTest, ArrivalToastsByTrait) {
    struct Case {
        MarchTrait trait;
        MarchStatus status;
        std::vector<ToastTrait> toasts;
    };
    const Case cases[] = {
        {MarchTrait::AttackMonster, MarchStatus::Battle, {ToastTrait::BattleArrive}},
        {MarchTrait::AttackMonster, MarchStatus::Marching, {}},
        {MarchTrait::AttackUser, MarchStatus::Withdrawing, {}},
        {MarchTrait::AttackUser, MarchStatus::Battle, {ToastTrait::BattleArrive}},
        {MarchTrait::Gathering, MarchStatus::Gathering, {ToastTrait::CollectArrive}},
        {MarchTrait::Dungeon, MarchStatus::Exploring, {ToastTrait::DungeonArrive}},
        {MarchTrait::SupportUser, MarchStatus::Reinforcing, {}},
    };
    int64_t id = 500;
    for (const auto& c : cases) {
        // Folds both enums into one number, trait times 100 plus status, so a failure tells which
        // row it came from.
        SCOPED_TRACE(static_cast<int>(c.trait) * 100 + static_cast<int>(c.status));
        shown.toasts.clear();
        auto march = ServerMarch(c.trait, c.status);
        // Gives the seven rows the IDs 501 to 507. With the ID from ServerMarch they would all
        // share one, and later rows would be updates of a march already known.
        march->SetID(++id);
        // Gathering gets a food site as its tile, the other rows a monster family, so the tile
        // suits the toast being tested.
        march->SetTileFamilyID(c.trait == MarchTrait::Gathering ? FoodSite : MonsterFamily);
        World().UpdateMarch(march);
        EXPECT_EQ(Toasts(), c.toasts);
        EXPECT_EQ(user->World().GetMarch(id), march);
    }
    // A monster hunt names the monster's tile family.
    shown.toasts.clear();
    // Uses the ID from ServerMarch, which no row above took, so the hunt also counts as a newly
    // seen march.
    auto hunt = ServerMarch(MarchTrait::AttackMonster, MarchStatus::Battle);
    hunt->SetTileFamilyID(MonsterFamily);
    World().UpdateMarch(hunt);
    EXPECT_EQ(shown.toasts[0].second, Model::TileFamily::Get(MonsterFamily)->Name());
}

// Rally statistics rise when a march is first seen, not on its later updates. The host counts as
// DeclareRally and a joining march as JoinRally.
TEST_F(MarchTest, ARallyThatJustSetOutCountsOnce) {
    auto rally = std::make_shared<Model::World::WarRally>();
    auto host = ServerMarch(MarchTrait::AttackUser);
    host->SetRally(rally);
    // The host's march names itself as the rally's host march, which is what marks it out from a
    // march that joined.
    host->SetRallyHostMarchID(host->ID());
    auto joined = ServerMarch(MarchTrait::JoinRally);
    // ServerMarch gives both marches the same ID here, as nothing was prepared in between; without
    // the shift the joining march would overwrite the host's.
    joined->SetID(host->ID() + 1);
    joined->SetRally(rally);
    World().UpdateMarch(host);
    EXPECT_EQ(user->Statistics().Get(Model::GameStatistics::DeclareRally), 1) << "the host declares";
    EXPECT_EQ(user->Statistics().Get(Model::GameStatistics::JoinRally), 0);
    World().UpdateMarch(joined);
    // Same ID with new progress, so this is an update of a known march and DeclareRally must stay
    // at 1.
    auto later = std::make_shared<March>(*host);
    later->SetProgress(0.25);
    World().UpdateMarch(later);
    EXPECT_EQ(user->Statistics().Get(Model::GameStatistics::DeclareRally), 1);
    EXPECT_EQ(user->Statistics().Get(Model::GameStatistics::JoinRally), 1);
}

// The server's march lists no troops when it comes home. For an attack that means the army was
// lost and AnnihilateMarch follows BattleReturn; scouts and dungeon marches go without troops
// anyway, so they show just their own return.
TEST_F(MarchTest, AnInstantReturnWithoutTroopsShowsTheLoss) {
    struct Case {
        MarchTrait trait;
        std::vector<ToastTrait> toasts;
    };
    const Case cases[] = {
        {MarchTrait::AttackUser, {ToastTrait::BattleReturn, ToastTrait::AnnihilateMarch}},
        {MarchTrait::ScoutUser, {ToastTrait::ScoutReturn}},
        {MarchTrait::Dungeon, {ToastTrait::HeroReturn}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.trait));
        shown.toasts.clear();
        // The attack sends a single infantry; the other two traits send the hero alone.
        const bool troops = c.trait == MarchTrait::AttackUser;
        user->Hero().Get(Aldric)->status = Model::HeroStatus::Normal; // the server's march names no heroes
        World().BeginMarch(Coordinate(30, 30), Parameter(c.trait, troops ? 1 : 0, {Aldric}), nullptr);
        auto server = ServerMarch(c.trait);
        front->Reply(front->Last(),
                     std::any(std::make_shared<Model::World::MarchResultParameter>(server, 0)));
        Frame();
        // Drops toasts raised by the acceptance, such as ScoutMarch, so that the comparison below
        // sees the return alone.
        shown.toasts.clear();
        auto home = std::make_shared<March>(*server);
        home->SetStatus(MarchStatus::Withdrawing);
        front->Notice(Notices::World::InstantReturnMarch, home,
                      std::make_shared<Model::World::MarchExtraData>());
        Frame();
        EXPECT_EQ(Toasts(), c.toasts);
        // The instant return removes the march from the model, although the notice delivers a
        // march with status Withdrawing.
        EXPECT_EQ(user->World().GetMarch(server->ID()), nullptr);
    }
}

// Unlike the instant return, this notice carries just the march's ID and its extra data, so the
// client must find the march among those it holds.
TEST_F(MarchTest, AReturnBringsTheTroopsHomeAndAnUnknownOneDoesNothing) {
    World().BeginMarch(Coordinate(30, 30), Parameter(MarchTrait::AttackUser, 40), nullptr);
    auto server = ServerMarch(MarchTrait::AttackUser);
    front->Reply(front->Last(), std::any(std::make_shared<Model::World::MarchResultParameter>(server, 0)));
    Frame();
    EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 60);
    // An ID the player doesn't hold, with a null extra data pointer: no toast appears, and the
    // real march must survive for the second notice to find.
    front->Notice(Notices::World::ReturnMarch,
                  {std::any(server->ID() + 99), std::any(std::shared_ptr<Model::World::MarchExtraData>())});
    Frame();
    EXPECT_TRUE(shown.toasts.empty());
    front->Notice(Notices::World::ReturnMarch,
                  {std::any(server->ID()), std::any(std::make_shared<Model::World::MarchExtraData>())});
    Frame();
    // The player's 40 infantry are with this march, so BattleReturn stands alone without
    // AnnihilateMarch.
    EXPECT_EQ(Toasts(), (std::vector<ToastTrait>{ToastTrait::BattleReturn}));
    EXPECT_EQ(user->World().Marches().Count(), 0);
}

// Reinforcements are friendly marches kept under the army, apart from the player's own. They
// arrive by notice and go either by notice or by the player's SendBack.
TEST_F(MarchTest, ReinforcementsStayAndLeave) {
    std::vector<int64_t> events;
    World().UpdateReinforcementHandler.Add([&](const auto& march) { events.push_back(march->ID()); });
    auto friendly = ServerMarch(MarchTrait::SupportUser, MarchStatus::Reinforcing);
    // An ID made from user 2002 marks the march as another player's.
    friendly->SetID(March::GetMarchID(2002, 7));
    front->Notice(Notices::World::AddReinforcement, friendly);
    // A leave notice for an unknown ID is ignored: the event list below holds just the arrival.
    front->Notice(Notices::World::LeaveReinforcement, int64_t{42});
    Frame();
    EXPECT_EQ(events, (std::vector<int64_t>{friendly->ID()}));
    EXPECT_TRUE(user->Army().Reinforcements().ContainsKey(friendly->ID()));

    // An unknown ID is refused locally with a code, and no request is sent.
    ExpectCode(ExceptionCode::MarchInvalidID, [&] { World().SendBack(42); });
    EXPECT_TRUE(front->Calls().empty());
    World().SendBack(friendly->ID());
    EXPECT_EQ(front->Last().route, Routes::World::SendBack.Name);
    EXPECT_EQ(front->Last().Arg<int64_t>(0), friendly->ID());
    // No reply has been given at this point, so SendBack drops the reinforcement at once instead
    // of waiting for the server.
    EXPECT_FALSE(user->Army().Reinforcements().ContainsKey(friendly->ID()));
    EXPECT_EQ(events.size(), 1u) << "sending back raises no event";
}

// Leave silently does nothing for an unknown march or one still on the road; it sends a request
// once the march is staying, here Gathering. Unlike SendBack, it raises no code for an unknown ID.
TEST_F(MarchTest, LeaveOnlyAStayingMarch) {
    bool left = false;
    World().Leave(12345, [&] { left = true; });
    auto moving = ServerMarch(MarchTrait::Gathering, MarchStatus::Marching);
    World().UpdateMarch(moving);
    World().Leave(moving->ID(), [&] { left = true; });
    EXPECT_TRUE(front->Calls().empty());
    // A fresh copy stands for the server's update, leaving the earlier object's Marching status
    // untouched for the copy made further down.
    auto staying = std::make_shared<March>(*moving);
    staying->SetStatus(MarchStatus::Gathering);
    World().UpdateMarch(staying);
    World().Leave(moving->ID(), [&] { left = true; });
    ASSERT_EQ(front->Last().route, Routes::World::Leave.Name);
    auto back = std::make_shared<March>(*moving);
    back->SetStatus(MarchStatus::Withdrawing);
    // This route is answered with the march itself, not wrapped in a MarchResultParameter as for
    // BeginMarch.
    front->Reply(front->Last(), std::any(back));
    Frame();
    EXPECT_TRUE(left);
    // The returned march has replaced the gathering one in the model under the same ID.
    EXPECT_EQ(user->World().GetMarch(moving->ID())->Status(), MarchStatus::Withdrawing);
}

// Marches seen on the world map go through a holder that stores them by area, and a separate list
// of those being shown. A march may be in the first without being in the second.
TEST_F(MarchTest, AWorldMarchOutsideTheJoinedBlockIsStoredButNotShown) {
    auto appearance = std::make_shared<Model::World::MarchAppearance>();
    appearance->ID = 77;
    appearance->Trait = MarchTrait::AttackUser;
    appearance->Origin = Coordinate(800, 800);
    appearance->Destination = Coordinate(810, 800);
    appearance->UpdateTime = user->Now();
    // Ends 600 seconds from now, so the march is still under way throughout the test.
    appearance->EndTime = DateTime(user->Now().Ticks() + TimeSpan::TicksPerSecond * 600);
    appearance->ExpireTime = appearance->EndTime;
    std::vector<std::string> tracked;
    game->Presenter().TrackingEvent = [&](const std::string& name) { tracked.push_back(name); };
    front->Notice(Notices::World::UpdateWorldMarch, appearance);
    Frame();
    EXPECT_EQ(World().ShowingMarches().Count(), 0);
    // The area's version went from nothing to 1, which shows the march was stored even though it
    // isn't displayed.
    EXPECT_EQ(World().Holder().GetVersion(Model::World::WorldMap::GetAreaIndex(Coordinate(800, 800))), 1);
    EXPECT_TRUE(tracked.empty());

    // Joined around it: shown, and a player attack is reported.
    World().SetWorldCenter(800, 800);
    Advance(1);
    World().SetWorldCenter(800, 800);
    auto later = std::make_shared<Model::World::MarchAppearance>(*appearance);
    // One tick later than the stored appearance, so the second notice is the newer of the two.
    later->UpdateTime = DateTime(appearance->UpdateTime.Ticks() + 1);
    front->Notice(Notices::World::UpdateWorldMarch, later);
    Frame();
    EXPECT_TRUE(World().ShowingMarches().ContainsKey(77));
    // The event is tracked once, for the shown march; the first notice, outside the joined block,
    // reported nothing.
    EXPECT_EQ(tracked, (std::vector<std::string>{"PVP MATCH INITIATED"}));
}

// Runs the remaining notices and requests through one table against one user. State builds up from
// row to row, so the order matters: the dungeon win leaves 3 items, and the battle result then
// raises them to 5.
TEST_F(MarchTest, TheOtherWorldNoticesAndRequests) {
    using Model::GameStatistics;
    constexpr int32_t Useless = 1700001; // an item without a use
    constexpr int32_t DungeonMonster = 6600001;
    auto stat = [&](GameStatistics key) { return user->Statistics().Get(key); };
    std::vector<int64_t> reinforcementEvents;
    World().UpdateReinforcementHandler.Add(
        [&](const auto& march) { reinforcementEvents.push_back(march->ID()); });

    auto friendly = ServerMarch(MarchTrait::SupportUser, MarchStatus::Reinforcing);
    friendly->SetID(March::GetMarchID(2002, 9));
    auto passing = std::make_shared<Model::World::MarchAppearance>();
    passing->ID = 88;
    passing->Origin = Coordinate(5, 5);
    passing->Destination = Coordinate(6, 5);
    passing->UpdateTime = now;
    passing->EndTime = DateTime(now.Ticks() + TimeSpan::TicksPerSecond * 600);
    passing->ExpireTime = passing->EndTime;
    auto history = std::make_shared<Model::World::MarchHistory>();
    // The history speaks for area 0, and its version 4 is taken over as given.
    history->AreaID = 0;
    history->Version = 4;
    history->Marches = {passing};
    auto battle = std::make_shared<Model::World::BattleResult>();
    battle->wounded->Set(InfantryT1, 10);
    battle->items->Set(Useless, 2);
    // A minute in the past, which makes it easy to tell from the present: the bleeding end time
    // must be the notice's value and not the time it was handled.
    const DateTime banishedAt(now.Ticks() - TimeSpan::TicksPerSecond * 60);
    // What the requests' completions hand back.
    Coordinate foundAt = Coordinate::Invalid();
    // Kept so that the result can be compared by address with what the request's completion hands
    // back.
    const auto log = std::make_shared<Model::World::BattleLog>();
    std::shared_ptr<Model::World::BattleLog> gotLog;
    const auto bryn = Named("Bryn");
    std::shared_ptr<Model::UserAppearance> gotAppearance;

    // `act` triggers the row and `check` runs after a frame. For requests, `check` also sends the
    // reply, because the recorded call is needed for it.
    struct Case {
        const char* what;
        std::function<void()> act;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"World/CityAttacked", [&] { front->Notice("World/CityAttacked", {}); },
         [&] {
             EXPECT_EQ(user->Army().GetTroopCount(InfantryT1), 0);
             // TryGet yields a pointer that may be null, so it is tested before being read.
             const int32_t* defending = user->Army().DefendingTroops()->TryGet(InfantryT1);
             EXPECT_TRUE(defending && *defending == 100) << "the troops stand as the city's defenders";
         }},
        {"World/ScoutSucceed", [&] { front->Notice("World/ScoutSucceed", {}); },
         [&] { EXPECT_EQ(stat(GameStatistics::Scouted), 1); }},
        {"World/UpdateReinforcement",
         [&] { front->Notice("World/UpdateReinforcement", {std::any(friendly)}); },
         [&] {
             EXPECT_TRUE(user->Army().Reinforcements().ContainsKey(friendly->ID()));
             EXPECT_EQ(reinforcementEvents, (std::vector<int64_t>{friendly->ID()}));
         }},
        {"World/UpdateWorldMarches", [&] { front->Notice("World/UpdateWorldMarches", {std::any(history)}); },
         [&] {
             EXPECT_EQ(World().Holder().GetVersion(0), 4);
             EXPECT_TRUE(World().ShowingMarches().ContainsKey(88));
         }},
        {"World/WonDungeonMonster",
         [&] {
             // The arguments are the monster, the item and its count. The integers are given as
             // int32_t because std::any does not convert between number types when read.
             front->Notice("World/WonDungeonMonster",
                           {std::any(DungeonMonster), std::any(Useless), std::any(int32_t{3})});
         },
         [&] {
             EXPECT_EQ(stat(GameStatistics::HuntDungeonMonster), 1);
             EXPECT_EQ(stat(GameStatistics::HuntDungeonBoss), 0);
             EXPECT_EQ(user->Inventory().GetItemCount(Useless), 3);
         }},
        {"World/ProcessAfterBattle", [&] { front->Notice("World/ProcessAfterBattle", {std::any(battle)}); },
         [&] {
             EXPECT_EQ(user->Army().GetWoundedTroopCount(InfantryT1), 10);
             // 3 from the dungeon row plus 2 from this battle.
             EXPECT_EQ(user->Inventory().GetItemCount(Useless), 5);
         }},
        {"World/Banished",
         [&] {
             front->Notice("World/Banished", {std::any(Coordinate(400, 500)), std::any(banishedAt)});
         },
         [&] {
             EXPECT_EQ(user->World().CityLocation(), Coordinate(400, 500));
             EXPECT_EQ(user->General().BleedingEndTime(), banishedAt);
             EXPECT_EQ(shown.popups, (std::vector<std::string>{"SubDormantUserReturn"}));
         }},
        {"world/FindMonsterReward",
         [&] {
             World().FindMonsterReward(Useless, {3, 4}, [&](Coordinate c) { foundAt = c; });
         },
         [&] {
             const auto call = front->Last();
             EXPECT_EQ(call.route, "world/FindMonsterReward");
             EXPECT_EQ(call.Arg<int32_t>(0), Useless);
             EXPECT_EQ(call.Arg<std::vector<int32_t>>(1), (std::vector<int32_t>{3, 4}));
             front->Reply(call, std::any(Coordinate(7, 8)));
         }},
        {"world/GetBattleLog", [&] { World().GetBattleLog(99, [&](auto log) { gotLog = log; }); },
         [&] {
             const auto call = front->Last();
             EXPECT_EQ(call.route, "world/GetBattleLog");
             EXPECT_EQ(call.Arg<int64_t>(0), 99);
             front->Reply(call, std::any(log));
         }},
        {"world/GetUserAppearance",
         [&] {
             World().GetUserAppearance(Coordinate(20, 30),
                                       [&](auto appearance) { gotAppearance = appearance; });
         },
         [&] {
             const auto call = front->Last();
             EXPECT_EQ(call.route, "world/GetUserAppearance");
             EXPECT_EQ(call.Arg<Coordinate>(0), Coordinate(20, 30));
             front->Reply(call, std::any(bryn));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears old calls so that Last() can't return an earlier row's request, and the next line
        // does the same for toasts and popups. The user's data is deliberately left to carry over.
        front->Clear();
        shown = Shown{};
        c.act();
        Frame();
        c.check();
        Frame(); // a request's reply
    }
    // The second frame of each request row has delivered its reply by now, so the completions'
    // results can be checked together.
    EXPECT_EQ(foundAt, Coordinate(7, 8));
    EXPECT_EQ(gotLog, log);
    EXPECT_EQ(gotAppearance, bryn);
    // No player there: the appearance's completion is not called.
    World().GetUserAppearance(Coordinate(21, 30), [&](auto appearance) { gotAppearance = appearance; });
    // The std::any is not empty; it holds a null pointer of the expected type, which is how the
    // answer says that no player is there.
    front->Reply(front->Last(), std::any(std::shared_ptr<Model::UserAppearance>()));
    Frame();
    // Still the earlier appearance: had the completion run with null, it would have overwritten
    // it.
    EXPECT_EQ(gotAppearance, bryn);

    // The extra data of a march the player still holds; an answer for one gone changes nothing.
    auto gathering = ServerMarch(MarchTrait::Gathering, MarchStatus::Gathering);
    World().UpdateMarch(gathering);
    int after = 0;
    front->Clear();
    World().UpdateMarchExtraData(gathering->ID(), [&] { ++after; });
    // A request goes out even for an ID the player doesn't hold, in contrast to Leave; the ID
    // matters when the answer comes back.
    World().UpdateMarchExtraData(12345, [&] { ++after; });
    const auto asked = front->To("world/GetMarchExtraData");
    // Both requests must exist before they are indexed below.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].Arg<int64_t>(0), gathering->ID());
    const auto extra = std::make_shared<Model::World::MarchExtraData>();
    front->Reply(asked[0], std::any(extra));
    front->Reply(asked[1], std::any(std::make_shared<Model::World::MarchExtraData>()));
    Frame();
    // Two answers but one completion: the one for 12345 finds no march and doesn't call back.
    EXPECT_EQ(after, 1);
    EXPECT_EQ(user->World().GetMarch(gathering->ID())->ExtraData(), extra);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
