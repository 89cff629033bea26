// The training, clinic, academy and wake-up steps over loopback: taken through the client's controllers,
// each leaves the client's copy and the local server's with the same figures, and those are the game's
// (the troops' cost, the half given back by a cancel, the clinic's share of the cost); a job the client saw
// end is ended on the server too, though its start stood there a second later.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controllers/GameController.h"
#include "controllers/StudyController.h"
#include "controllers/TrainingController.h"
#include "controllers/TreatmentController.h"
#include "core/ExceptionCode.h"
#include "core/TimeHelper.h"
#include "data/Cost.h"
#include "data/MagicValue.h"
#include "data/Research.h"
#include "data/Resource.h"
#include "data/Troop.h"
#include "model/user/CityQueue.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "net/connection/NetController.h"
#include "net/connection/Routes.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

constexpr int32_t JobInfantry = 4010101;

// What the steps change, read alike on both copies.
struct JobFigures {
    int64_t food = 0, wood = 0, iron = 0, mana = 0, gold = 0;
    // The level is the id of the research held, as GetResearch gives it, and not a count of
    // levels.
    int32_t troops = 0, wounded = 0, trainings = 0, level = 0;
    bool healing = false, study = false;
    bool operator==(const JobFigures&) const = default;
};

// Lets a failed comparison print the figures by name. It has to stand in the namespace of
// JobFigures, or the test library would not find it.
std::ostream& operator<<(std::ostream& out, const JobFigures& f) {
    return out << "food " << f.food << ", wood " << f.wood << ", iron " << f.iron << ", mana " << f.mana
               << ", gold " << f.gold << ", troops " << f.troops << ", wounded " << f.wounded
               << ", trainings " << f.trainings << ", level " << f.level << ", healing " << f.healing
               << ", study " << f.study;
}

class CityJobLoopbackTest : public LoopbackLoginFixture {
protected:
    // Goes to EngineTest's SetUp directly and logs in under a serial of its own.
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-city-jobs");
        // A fatal failure inside a helper only leaves that helper, so SetUp has to stop by itself
        // before it touches a player who may not be there.
        if (HasFatalFailure()) return;
        // The stock is put on both copies directly, without a request. It has to be the same on
        // each, because every step begins by comparing them.
        OnBothCopies([](Model::User& side) {
            side.Inventory().DepositGold(100'000, 0);
            side.Inventory().IncreaseResource(Model::Resource(5'000'000, 5'000'000, 5'000'000, 5'000'000));
            side.Army().AddTroops(JobInfantry, 20);
            side.Army().AddWoundedTroops(JobInfantry, 30);
        });
        // Needs the logged-in player, so it comes after the login. Figures reads the research
        // level through it and must not run earlier.
        family = ResearchFamily();
    }

    // A research family whose next level the player may study, or 0.
    int32_t ResearchFamily() const {
        const auto& held = hub->CurrentUser()->Research();
        // Goes up through the ids and takes the first that fits. A row counts as a family only
        // when its family id is its own id, which leaves out the single levels.
        for (int32_t id = 100000; id < 1000000; ++id) {
            const auto row = Model::Research::Get(id);
            if (!row || Model::Research::GetFamilyID(id) != id) continue;
            try {
                // Throws when the player may not study the next level, for instance at the top of
                // a family. The exception only means that the search goes on.
                held.CheckStudy(held.GetResearch(id));
                return id;
            } catch (const SkarvoException&) {
            }
        }
        return 0;
    }

    // Reads either copy by the same path, so a difference can only come from the players and not
    // from how they are read. The values are filled in by position and must follow the order of
    // JobFigures.
    JobFigures Figures(const Model::User& user) const {
        const auto& stock = user.Inventory().Resource();
        return {stock.food,
                stock.wood,
                stock.iron,
                stock.mana,
                user.Inventory().Gold(),
                user.Army().GetTroopCount(JobInfantry),
                user.Army().GetWoundedTroopCount(JobInfantry),
                user.Army().Trainings().Count(),
                user.Research().GetResearch(family),
                user.Treatment().Queue() != nullptr,
                user.Research().Study() != nullptr};
    }

    // The step taken on the client at the client's clock, then by the server.
    void Step(const std::function<void()>& action) { StepTaken(action); }

    int32_t family = 0;
};

// Half of an amount, rounded up (a training's cancel) or down (a research's).
int64_t HalfUp(int64_t amount) {
    // For an amount of 35 this gives 18 and HalfDown gives 17. Amounts are never negative here, so
    // the integer division rounds as named.
    return (amount + 1) / 2;
}
int64_t HalfDown(int64_t amount) {
    return amount / 2;
}

TEST_F(CityJobLoopbackTest, EachStepLeavesBothCopiesWithTheGamesFigures) {
    if (HasFatalFailure()) return;
    ASSERT_NE(family, 0) << "the sample tables hold a research to study";
    const auto troop = Model::Troop::Get(JobInfantry);
    ASSERT_TRUE(troop && troop->Cost());
    const Model::Resource& unit = *troop->Cost()->Resource();
    // The key of the first building in the player's city; here it only names the training's place.
    const int32_t barracks = hub->CurrentUser()->City().Buildings().begin()->first;
    const int32_t healRate = Model::MagicValue::Get("magic.InitValue.CostOfHealRate");
    // The clinic's share of a resource for `count` troops, rounded up.
    const auto healed = [healRate](int64_t amount, int64_t count) {
        // The rate counts in thousandths, and adding 999 before the division rounds up. At a rate
        // of 500, five troops of 1 food each give 2500 + 999 = 3499, so 3 food. The count is
        // multiplied in first, so rounding happens once for the whole order.
        return (amount * count * healRate + 999) / 1000;
    };
    // Looks up the held level at each call, so it gives the level that would be studied at that
    // moment.
    const auto next = [&] {
        const int32_t held = hub->CurrentUser()->Research().GetResearch(family);
        return Model::Research::Get(held)->NextResearch();
    };
    // Set by the step that starts the research and read by two expectations, its own and that of
    // the cancel after it.
    std::shared_ptr<const Model::Cost> studied;
    using Wounded = Client::Controller::TreatmentController::TroopMap;

    // The steps build on each other and cannot be reordered: each cancel or finish needs the job
    // that the step before it started.
    const struct {
        const char* what;
        std::function<void()> step;
        // The figures after the step, from those before.
        std::function<void(JobFigures&)> expect;
    } steps[] = {
        {"a training of seven pays the troops' cost",
         [&] { hub->Training().StartTraining(barracks, JobInfantry, 7); },
         [&](JobFigures& f) {
             f.food -= 7 * int64_t{unit.food};
             f.wood -= 7 * int64_t{unit.wood};
             f.iron -= 7 * int64_t{unit.iron};
             f.mana -= 7 * int64_t{unit.mana};
             f.trainings += 1;
         }},
        {"its cancel gives back half of the cost, rounded up",
         [&] { hub->Training().CancelTraining(barracks); },
         [&](JobFigures& f) {
             // Half is taken of the cost for all seven, not per troop. With 5 food each, 35 give
             // back 18, while seven rounded halves would make 21.
             f.food += HalfUp(7 * int64_t{unit.food});
             f.wood += HalfUp(7 * int64_t{unit.wood});
             f.iron += HalfUp(7 * int64_t{unit.iron});
             f.mana += HalfUp(7 * int64_t{unit.mana});
             f.trainings -= 1;
         }},
        {"three troops dismissed", [&] { hub->Training().Retire(JobInfantry, 3); },
         [](JobFigures& f) { f.troops -= 3; }},
        {"a healing of five pays the clinic's share of their cost",
         [&] {
             Wounded five;
             five.Set(JobInfantry, 5);
             hub->Treatment().Start(five);
         },
         [&](JobFigures& f) {
             f.food -= healed(unit.food, 5);
             f.wood -= healed(unit.wood, 5);
             f.iron -= healed(unit.iron, 5);
             f.mana -= healed(unit.mana, 5);
             // The wounded leave the list when the healing starts and join the troops only when it
             // ends, so the two changes belong to different steps.
             f.wounded -= 5;
             f.healing = true;
         }},
        {"its gold finish and its end bring them home",
         [&] {
             // Shortening brings the end to the present, and only because of that may the
             // completion follow at once.
             hub->Treatment().Shorten();
             hub->Treatment().Complete();
         },
         [&](JobFigures& f) {
             // The price of the remaining time is the clock's; the gold is compared between the copies.
             f.gold = Figures(*hub->CurrentUser()).gold;
             f.troops += 5;
             f.healing = false;
         }},
        {"a research started pays the next level's cost",
         [&] {
             // Read before the start, as the cost that both this step and the cancel are measured
             // by.
             studied = next()->Cost();
             hub->Study().Start(hub->CurrentUser()->Research().GetResearch(family));
         },
         [&](JobFigures& f) {
             const auto& cost = *studied->Resource();
             f.food -= cost.food;
             f.wood -= cost.wood;
             f.iron -= cost.iron;
             f.mana -= cost.mana;
             f.study = true;
         }},
        {"its cancel gives back half of its resources, rounded down", [&] { hub->Study().Cancel(); },
         [&](JobFigures& f) {
             // Each resource is halved and rounded by itself, from the cost kept at the start.
             const auto& cost = *studied->Resource();
             f.food += HalfDown(cost.food);
             f.wood += HalfDown(cost.wood);
             f.iron += HalfDown(cost.iron);
             f.mana += HalfDown(cost.mana);
             f.study = false;
         }},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        // The client's figures serve as the starting point for both copies, which is why the two
        // are first shown to agree.
        JobFigures expected = Figures(*hub->CurrentUser());
        ASSERT_EQ(Kept([&] { return Figures(*serverPlayer); }), expected)
            << "the copies agree before the step";
        // A fatal failure ends the test here, since the steps that follow would start from a wrong
        // state.
        ASSERT_NO_FATAL_FAILURE(Step(s.step));
        // The expectation is worked out after the step on purpose: one reads the gold the client
        // has then, and another reads the cost that the step itself stored.
        s.expect(expected);
        EXPECT_EQ(Figures(*hub->CurrentUser()), expected) << "the client's copy";
        EXPECT_EQ(Kept([&] { return Figures(*serverPlayer); }), expected) << "the server's copy";
    }
    EXPECT_EQ(hub->Net().Refusals(), 0u);
    EXPECT_EQ(errors, 0);
}

// The client reads its clock once a frame and stamps a request as it sends it: a job started at the end of
// one second can stand on the server from the next. Its end, sent in the second the client saw the job end,
// is kept; one sent a second before that is refused (the wake-up may end ten seconds early on both sides).
TEST_F(CityJobLoopbackTest, AJobEndsOnTheServerWhenTheClientSawItEnd) {
    if (HasFatalFailure()) return;
    ASSERT_NE(family, 0);
    // The requests below are built by hand and not sent by the client, so they borrow the session
    // of the latest request from the login.
    const std::size_t session = server->Requests().back().Session;
    constexpr int32_t Work = 60, Key = 1234567;
    auto& player = *serverPlayer;
    // Builds a job from its end instead of its start: it begins Work seconds earlier and has no
    // speed, so it ends exactly at the given second.
    const auto queue = [&](int32_t target, int32_t end) {
        return std::make_shared<Model::CityQueue>(player.ReserveServerObjectID(), target, end - Work,
                                                  std::make_shared<Model::Cost>(Work, 0, 0, 0, 0), 0);
    };
    const int32_t wakeupEarly = 10;
    const struct Job {
        const char* what;
        std::string_view route;
        std::vector<Tools::ValueBody> args;
        // Seconds before its end at which a job may already be collected: ten for the wake-up and
        // none for the others.
        int32_t early;
        ExceptionCode refused;
        // Puts the job on the server's copy, ending at `end`.
        std::function<void(int32_t end)> place;
        std::function<bool()> running;
    } jobs[] = {
        {"a training",
         Routes::Training::CompleteTraining.Name,
         {Tools::RouteValues::Body(Key)},
         0,
         ExceptionCode::TrainingFinishTimeInvalid,
         [&](int32_t end) {
             // A training needs the constructor that also takes a troop count, so the shared
             // helper does not fit here.
             player.Army().AddTraining(Key, std::make_shared<Model::CityQueue>(
                                                player.ReserveServerObjectID(), JobInfantry, 2, end - Work,
                                                std::make_shared<Model::Cost>(Work, 0, 0, 0, 0), 0, false));
         },
         [&] { return player.Army().Trainings().ContainsKey(Key); }},
        {"a healing",
         Routes::Treatment::Complete.Name,
         {},
         0,
         ExceptionCode::TreatmentInvalidFinishTime,
         [&](int32_t end) {
             Model::UserComponents::UserTreatmentComponent::TroopMap troops;
             troops.Set(JobInfantry, 2);
             // The target is 0 because the troops being healed are named by the map and not by the
             // queue.
             player.Treatment().SetData(troops, queue(0, end));
         },
         [&] { return player.Treatment().Queue() != nullptr; }},
        {"a research",
         Routes::Study::Complete.Name,
         {},
         0,
         ExceptionCode::StudyFinishTimeInvalid,
         [&](int32_t end) { player.Research().SetStudy(queue(player.Research().GetResearch(family), end)); },
         [&] { return player.Research().Study() != nullptr; }},
        {"the wake-up",
         Routes::Wakeup::Complete.Name,
         {},
         wakeupEarly,
         ExceptionCode::TrainingFinishTimeInvalid,
         [&](int32_t end) {
             const DateTime now = player.Now();
             // StartWakeup takes its start from the player's clock. The clock is set back by the
             // length of the wake-up so that it ends at the wanted second, and put right again
             // afterwards, so that the request is not judged by the shifted time.
             player.SetNow(TimeHelper::ToDateTime(end - player.City().WakeupTime()));
             player.City().StartWakeup();
             player.SetNow(now);
         },
         [&] { return player.City().WakeupQueue() != nullptr; }},
    };
    for (const Job& job : jobs) {
        // The job is placed anew for each round, so the refused end does not depend on what the
        // kept one did.
        for (const bool kept : {true, false}) {
            SCOPED_TRACE(std::string(job.what) + (kept ? ": sent in the second the client saw it end"
                                                       : ": sent a second before that"));
            OnServer([&] {
                // Read once and used for both the job's end and the request's stamp, so the two
                // cannot fall on different sides of a change of second.
                const DateTime sent = TimeHelper::UtcNow();
                // Sent in second 1000, a training that ends on the server at 1001 is kept and one
                // that ends at 1002 is refused. For the wake-up the limits are 1011 and 1012.
                const int32_t end = TimeHelper::ToShort(sent) + job.early + (kept ? 1 : 2);
                job.place(end);
                Tools::ReceivedRequest request;
                request.Route = std::string(job.route);
                request.Session = session;
                request.UserID = player.ID();
                request.Args = job.args;
                // The stamp is the tick count shifted right by 13 bits, of which the low 32 bits
                // are kept. The shift is done unsigned, and the result may come out negative.
                request.TimeStamp = static_cast<int32_t>(static_cast<uint64_t>(sent.Ticks()) >> 13);
                const auto reply = server->Handle(request);
                if (kept) {
                    EXPECT_NE(reply.What, Tools::ServerReply::Kind::Error) << reply.Code;
                    EXPECT_FALSE(job.running());
                } else {
                    // The refusal has to name the job's own reason. Any other error, such as a
                    // missing job, would also leave the figures alone but prove nothing about the
                    // time.
                    EXPECT_EQ(reply.What, Tools::ServerReply::Kind::Error);
                    EXPECT_EQ(reply.Code, static_cast<int32_t>(job.refused));
                    EXPECT_TRUE(job.running()) << "a refused end changes nothing";
                }
                // After a refusal the job is still there and would meet the next round. All four
                // are cleared whichever job was tried, which is why this also runs when three of
                // them were never set.
                player.Army().RemoveTraining(Key);
                player.Treatment().ClearAll();
                player.Research().ClearStudy();
                player.City().CompleteWakeup();
            });
        }
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
