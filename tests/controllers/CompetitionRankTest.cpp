/*
 * Checks how the competition controller drives a regular competition through its phases, and how
 * competition and rank requests hand their answers back. The fixture logs a player in, starts the
 * scheduler for that player and counts phase changes; tests then build statuses relative to the
 * test clock and pass them to Setup. Setup catches up with phases already over and leaves one
 * scheduled task for the next change, which runs when the clock is moved and the scheduler
 * updated. The request tests read the calls recorded by the front, answer them by hand and run a
 * frame, because callbacks are delivered there and not at the reply.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "controllers/CompetitionController.h"
#include "controllers/RankController.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "model/records/RankingEntity.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/UserCompetitionComponent.h"
#include "net/codec/ProtocolException.h"
#include "net/connection/NetRequest.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/LogCapture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::CompetitionController;
using Client::Controller::RankController;
using Model::CompetitionStatus;

// The sample regular competition: phases of two days and one day, a day of cool time, starting on Mondays.
constexpr int32_t Regular = 9100001;
// A competition that is not regular: Setup keeps its status in the list but neither makes it the
// RCStatus nor schedules anything for it.
constexpr int32_t OneOff = 9100002;
// In ticks, so that offsets such as -Day / 2 (half a day ago) can be added straight to the ticks
// of now.
constexpr int64_t Day = TimeSpan::TicksPerDay;

class CompetitionTest : public ControllerTest {
protected:
    // The scheduler has to be running for this user before a test calls Setup, since Setup adds
    // its task there. The listener is added first as well, so that changes made during the
    // catch-up are counted.
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login();
        scheduler.SetUserAndStart(user);
        Controller().OnPhaseChanged.Add([this] { ++phaseChanges; });
    }
    CompetitionController& Controller() { return game->Competition(); }

    // Builds a status whose start lies startFromNow ticks after now, or before it when negative.
    // Index -1 means not started, 0 and 1 are the two phases of the regular competition, and 2 is
    // past the last one.
    std::shared_ptr<CompetitionStatus> Status(int32_t id, int32_t competitionID, int64_t startFromNow,
                                              int32_t index = -1) {
        auto status =
            std::make_shared<CompetitionStatus>(id, competitionID, DateTime(now.Ticks() + startFromNow));
        status->SetCurrentPhaseIndex(index);
        return status;
    }
    // End time of the task the controller holds at present, looked up by its key.
    int64_t ScheduledTicks() { return scheduler.GetEndTicks(Controller().SchedulerKey()); }

    std::shared_ptr<Model::User> user;
    int phaseChanges = 0;
};

// Started two and a half days ago, the competition has left its two-day phase and is halfway
// through the one-day phase. Setup steps the index from -1 to 0 and then to 1, raising the event
// at each step instead of jumping to the current phase.
TEST_F(CompetitionTest, ALoginInTheSecondPhaseCatchesUpPhaseByPhase) {
    auto previous = Status(40, Regular, -10 * Day, 2);
    auto oneOff = Status(7, OneOff, -Day / 2);
    auto running = Status(41, Regular, -(2 * Day + Day / 2));
    Controller().Setup({previous, oneOff, running});
    EXPECT_EQ(Controller().RCStatus(), running);
    EXPECT_EQ(running->CurrentPhaseIndex(), 1);
    EXPECT_EQ(phaseChanges, 2) << "the start and the phase passed";
    EXPECT_EQ(Controller().Statuses(), (CompetitionController::StatusList{oneOff, running}))
        << "the finished regular status is removed";
    // The second phase ends 2 + 1 days after the start, so the next task is due half a day from
    // now.
    EXPECT_EQ(ScheduledTicks(), running->StartTime().Ticks() + 3 * Day);
    EXPECT_TRUE(user->Competition().Progresses().ContainsKey(41));
    EXPECT_EQ(scheduler.Count(), 1);
}

// The first phase ends at start + 2 days, which is now to the tick. The comparison must include
// equality, or the index would stay at 0 with a task due at once.
TEST_F(CompetitionTest, APhaseEndingExactlyNowCountsAsEnded) {
    auto running = Status(41, Regular, -2 * Day);
    Controller().Setup({running});
    EXPECT_EQ(running->CurrentPhaseIndex(), 1);
    EXPECT_EQ(ScheduledTicks(), now.Ticks() + Day);
}

// Four days after the start, the three days of phases and the day of cool time are over, so one
// Setup raises three changes and finishes the competition. The controller then makes the successor
// itself: the id goes up by one, and the start is the next Monday counted from the end of the cool
// time.
TEST_F(CompetitionTest, AfterTheLastPhaseTheNextCompetitionIsPreparedAndStartsOnTime) {
    auto ended = Status(41, Regular, -4 * Day);
    Controller().Setup({ended});
    EXPECT_TRUE(ended->Finished());
    const auto& next = Controller().RCStatus();
    ASSERT_NE(next, ended);
    EXPECT_EQ(next->ID(), 42);
    EXPECT_EQ(next->CompetitionID(), Regular);
    EXPECT_EQ(next->StartTime(),
              TimeHelper::GetNextDayOfWeek(ended->StartTime() + TimeSpan(4 * Day), DayOfWeek::Monday));
    EXPECT_EQ(next->CurrentPhaseIndex(), -1);
    EXPECT_EQ(ScheduledTicks(), next->StartTime().Ticks());
    EXPECT_EQ(phaseChanges, 3) << "start, phase, end";
    EXPECT_EQ(Controller().GetFinishedRCStatus(), ended) << "its results show until the next start";
    EXPECT_EQ(Controller().Statuses().size(), 2u);

    // The next one starts when its start time has passed; the ended one leaves the list.
    const int32_t key = Controller().SchedulerKey();
    // One second past the start is enough for the pending task to run, but far too little to end
    // the first phase, so exactly one more change is expected.
    now = DateTime(next->StartTime().Ticks() + TimeSpan::TicksPerSecond);
    scheduler.Update();
    EXPECT_EQ(next->CurrentPhaseIndex(), 0);
    EXPECT_EQ(phaseChanges, 4);
    EXPECT_EQ(Controller().Statuses(), (CompetitionController::StatusList{next}));
    EXPECT_EQ(Controller().GetFinishedRCStatus(), nullptr);
    EXPECT_FALSE(scheduler.Contains(key));
    EXPECT_EQ(scheduler.Count(), 1) << "one pending update at a time";
    // The task that ran has been replaced by one for the end of the first phase, two days after
    // the start.
    EXPECT_EQ(ScheduledTicks(), next->StartTime().Ticks() + 2 * Day);
}

TEST_F(CompetitionTest, WhatSetupDrivesDependsOnTheList) {
    // Nothing regular: nothing scheduled.
    Controller().Setup({Status(7, OneOff, -Day / 2)});
    // Half a day into its run, the one-off still gives the controller nothing to drive.
    EXPECT_EQ(Controller().RCStatus(), nullptr);
    EXPECT_EQ(scheduler.Count(), 0);
    // Not started yet: the start is scheduled, the index stays.
    auto later = Status(41, Regular, Day);
    Controller().Setup({later});
    EXPECT_EQ(later->CurrentPhaseIndex(), -1);
    EXPECT_EQ(ScheduledTicks(), later->StartTime().Ticks());
    EXPECT_EQ(phaseChanges, 0);
}

// Two unfinished regular competitions leave no single one to drive. The controller logs an error
// and changes nothing, and the login still has to complete, because later steps of CompleteLogin
// would be lost if an exception left it.
TEST_F(CompetitionTest, ALoginWithTwoUnfinishedRegularCompetitionsCompletesAndDrivesNeither) {
    LogCapture log;
    auto result = std::make_shared<Model::LoginResult>();
    result->User = UserBuilder().Loaded();
    result->GameStates = std::make_shared<Model::GameStates>(7, "skarvo-7");
    // One running (its start passed), one to come: neither is finished.
    auto running = Status(41, Regular, -Day / 2);
    auto coming = Status(50, Regular, 2 * Day);
    result->Competitions = {running, Status(7, OneOff, -Day / 2), coming};

    ASSERT_NO_THROW(game->CompleteLogin(result));
    EXPECT_EQ(game->CurrentUser(), result->User);
    // The steps after the competitions ran: the world's fixed tiles are asked for.
    EXPECT_EQ(front->To(Routes::World::GetFixedWorldTile).size(), 1u);
    EXPECT_EQ(Controller().RCStatus(), nullptr);
    // The list is still taken over whole, although neither regular status is driven.
    EXPECT_EQ(Controller().Statuses().size(), 3u);
    // Its start passed half a day ago, so a catch-up would have moved this index to 0.
    EXPECT_EQ(running->CurrentPhaseIndex(), -1);
    EXPECT_EQ(Controller().SchedulerKey(), 0);
    EXPECT_EQ(phaseChanges, 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "more than 1 regular competitions"));
}

// A scheduler key has meaning only until the scheduler is restarted. If the controller removed its
// remembered key 1 in the second Setup, it would delete the task that another controller has since
// been given under the same number.
TEST_F(CompetitionTest, ASecondLoginForgetsTheUpdateTaskOfTheFirst) {
    Controller().Setup({Status(41, Regular, Day)});
    ASSERT_EQ(Controller().SchedulerKey(), 1);
    // The next login restarts the keys; another controller's task now holds key 1.
    scheduler.SetUserAndStart(user);
    int otherRuns = 0;
    ASSERT_EQ(scheduler.Add(DateTime(now.Ticks() + Day), [&] { ++otherRuns; }), 1);
    Controller().Setup({Status(41, Regular, Day)});
    EXPECT_TRUE(scheduler.Contains(1));
    // The other controller's task and the new one of this controller.
    EXPECT_EQ(scheduler.Count(), 2);
}

// Ranks come from the server counted from 0 and reach the callback counted from 1: 4 becomes 5, 0
// becomes 1, and -1 becomes 0. Name lists are handed on unchanged.
TEST_F(CompetitionTest, RankRequestsHandOnTheServersAnswer) {
    struct Case {
        const char* route;
        std::function<void(CompetitionController&, std::vector<std::string>&)> act;
        std::vector<std::any> arguments;
        // The type held here must be the one the route answers with, which is why the numbers are
        // written as int32_t.
        std::any reply;
        std::vector<std::string> received;
    };
    using Names = CompetitionController::Names;
    // Turns the output vector into a callback; ranks are stored as text so that they share one
    // expected type with the name lists.
    auto rank = [](std::vector<std::string>& out) {
        return [&out](int32_t value) { out.push_back(std::to_string(value)); };
    };
    auto names = [](std::vector<std::string>& out) { return [&out](Names list) { out = std::move(list); }; };
    const Case cases[] = {
        {"Competition/GetTotalRank",
         [&](auto& c, auto& out) { c.GetTotalRank(41, rank(out)); },
         {41},
         int32_t(4),
         {"5"}},
        {"Competition/GetTotalRank",
         [&](auto& c, auto& out) { c.GetTotalRank(41, rank(out)); },
         {41},
         int32_t(-1),
         {"0"}},
        {"Competition/GetPhaseRank",
         [&](auto& c, auto& out) { c.GetPhaseRank(41, rank(out)); },
         {41},
         int32_t(0),
         {"1"}},
        {"Competition/GetPrevFinalRankers",
         [&](auto& c, auto& out) { c.GetPrevFinalRankers(41, names(out)); },
         {41},
         Names{"Morwen", "Bryn"},
         {"Morwen", "Bryn"}},
        {"Competition/GetPrevPhaseRankers",
         [&](auto& c, auto& out) { c.GetPrevPhaseRankers(41, 2, names(out)); },
         {41, 2},
         Names{"Aldric"},
         {"Aldric"}},
    };
    // Each case asks twice: the first request gets an error, the second the real reply. Since
    // received is checked in between, a callback run by the error would show.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        front->Clear();
        std::vector<std::string> received;
        c.act(Controller(), received);
        ASSERT_EQ(front->Calls().size(), 1u);
        const auto& call = front->Last();
        EXPECT_EQ(call.route, c.route);
        ASSERT_TRUE(call.request);
        ASSERT_EQ(call.values.size(), c.arguments.size());
        for (std::size_t i = 0; i < c.arguments.size(); ++i)
            EXPECT_EQ(call.Arg<int32_t>(i), std::any_cast<int>(c.arguments[i]));
        // An error answer calls nothing back.
        front->ReplyError(call, ExceptionCode::Unknown);
        Frame();
        EXPECT_TRUE(received.empty());
        c.act(Controller(), received);
        front->Reply(front->Last(), c.reply);
        Frame();
        EXPECT_EQ(received, c.received);
    }
    // Asking for ranks leaves the controller's own list of competitions untouched.
    EXPECT_EQ(Controller().Statuses().size(), 0u);
}

// GetAll1st answers through a callback, whereas RequestTopAndMyRanking expects its answer as a
// notice for the listeners of rankingHandler.
TEST_F(CompetitionTest, RankingsComeAsAReplyAndAsANotice) {
    auto& rank = game->Rank();
    std::vector<std::shared_ptr<RankController::RankingMap>> firsts;
    rank.GetAll1st([&](std::shared_ptr<RankController::RankingMap> map) { firsts.push_back(map); });
    ASSERT_EQ(front->Last().route, "Rank/GetAll1st");
    EXPECT_TRUE(front->Last().values.empty());
    auto map = std::make_shared<RankController::RankingMap>();
    map->Set(Model::RankingTrait::LordLevel, std::make_shared<Model::RankingEntity>());
    front->Reply(front->Last(), std::any(map));
    rank.GetAll1st([&](std::shared_ptr<RankController::RankingMap> map) { firsts.push_back(map); });
    // An empty any stands for a reply without a value. Both replies wait for the one Frame below
    // and arrive in the order sent.
    front->Reply(front->Last(), std::any());
    Frame();
    ASSERT_EQ(firsts.size(), 2u);
    EXPECT_EQ(firsts[0], map);
    EXPECT_EQ(firsts[1], nullptr) << "a reply without a value";
    // A reply of another kind is no empty success: the callback is not called and the hand-over fails.
    rank.GetAll1st([&](std::shared_ptr<RankController::RankingMap> map) { firsts.push_back(map); });
    front->Reply(front->Last(), std::any(int32_t(3)));
    // The wrong type is noticed when the frame hands the reply over, so the exception leaves Frame
    // and not Reply.
    EXPECT_THROW(Frame(), Net::ProtocolException);
    EXPECT_EQ(firsts.size(), 2u);

    // The reply's body: a ranking whose first place never came keeps its trait with no entity; an unknown
    // trait is refused.
    const std::vector<uint8_t> body{0x0a, 0x02, 0x08, 0x05, 0x0a, 0x04, 0x08, 0x01, 0x12, 0x00};
    const auto read =
        std::any_cast<std::shared_ptr<RankController::RankingMap>>(front->Last().request->ReadResult(body));
    ASSERT_EQ(read->Count(), 2);
    EXPECT_EQ((*read)[static_cast<Model::RankingTrait>(5)], nullptr);
    EXPECT_NE((*read)[static_cast<Model::RankingTrait>(1)], nullptr);
    const std::vector<uint8_t> unknown{0x0a, 0x02, 0x08, 0x63};
    EXPECT_THROW(front->Last().request->ReadResult(unknown), Net::ProtocolException);

    front->Clear();
    rank.RequestTopAndMyRanking(Model::RankingTrait::LordLevel);
    ASSERT_EQ(front->Calls().size(), 1u);
    EXPECT_EQ(front->Last().route, Routes::Rank::GetTopAndMyRanking.Name);
    // No request object goes with this call, so there is nothing to reply to.
    EXPECT_FALSE(front->Last().request);
    EXPECT_EQ(front->Last().Arg<int32_t>(0), 10);

    // Without a listener the notice does nothing; with one it hands on the list and the position.
    RankController::TopList top{std::make_shared<Model::RankingEntity>()};
    front->Notice(Notices::Rank::ReceivedTopListAndMyRanking, top, int32_t(17));
    Frame();
    std::vector<std::pair<std::size_t, int32_t>> seen;
    const int32_t key = rank.rankingHandler.Add(
        [&](RankController::TopList list, int32_t mine) { seen.emplace_back(list.size(), mine); });
    front->Notice(Notices::Rank::ReceivedTopListAndMyRanking, top, int32_t(17));
    Frame();
    rank.rankingHandler.Remove(key);
    // The position differs from the earlier 17, so a listener still called after its removal would
    // be seen in the result.
    front->Notice(Notices::Rank::ReceivedTopListAndMyRanking, top, int32_t(18));
    Frame();
    // The notice sent before the listener was added is not delivered late, and the position is
    // passed on as it came, without the added one of the rank replies.
    EXPECT_EQ(seen, (std::vector<std::pair<std::size_t, int32_t>>{{1u, 17}}));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
