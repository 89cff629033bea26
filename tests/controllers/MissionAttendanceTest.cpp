/*
 * Tests the mission list and the daily attendance, two controllers that both act at set times
 * through the scheduler. No test waits for real time: it moves the fixture's clock forward and
 * calls the scheduler's Update(), which runs the tasks that have come due. Missions arrive through
 * Setup, a notice or the login, and each one kept has a single task, for its start or its end. An
 * attendance check grants the day if one is due, tells the server and schedules the next check
 * after midnight. The scheduler is started for the user before either controller is used, and
 * starting it again drops its earlier tasks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "controllers/AttendanceController.h"
#include "controllers/CompetitionController.h"
#include "controllers/MissionController.h"
#include "core/TimeSpan.h"
#include "data/Reward.h"
#include "data/TextKey.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/GameStatistics.h"
#include "model/user/MissionStatus.h"
#include "model/user/UserAttendanceComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserMissionComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserVipComponent.h"
#include "platform/FunnelManager.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/QuietContentHandler.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::AttendanceController;
using Client::Controller::MissionController;
using Model::MissionStatus;

constexpr int32_t SampleMission = 5000001;
constexpr int64_t Minute = TimeSpan::TicksPerMinute;

class MissionTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login();
        scheduler.SetUserAndStart(user);
        // Counts the changes of the list that the controller reports. The first Setup is expected
        // to report none, as the caller already knows of it.
        Controller().OnUpdateStatusHandler.Add([this] { ++updates; });
    }
    MissionController& Controller() { return game->Mission(); }

    // Both times are offsets from the clock at the moment of the call, negative ones lying in the
    // past. The statuses share one sample mission, so the id is what tells them apart.
    std::shared_ptr<MissionStatus> Status(int32_t id, int64_t startFromNow, int64_t endFromNow) {
        auto status = std::make_shared<MissionStatus>(SampleMission, DateTime(now.Ticks() + startFromNow),
                                                      DateTime(now.Ticks() + endFromNow));
        status->SetID(id);
        return status;
    }
    std::vector<int32_t> Ids() {
        std::vector<int32_t> ids;
        for (const auto& status : Controller().Statuses)
            ids.push_back(status->ID());
        return ids;
    }
    // The offset is added to the present clock, not to the start of the test, so calls add up. The
    // steps of 10, 50 and 60 minutes in the first test end at 120 minutes and one second.
    void RunUntil(int64_t ticksFromNow) {
        now = DateTime(now.Ticks() + ticksFromNow);
        scheduler.Update();
    }

    std::shared_ptr<Model::User> user;
    int updates = 0;
};

TEST_F(MissionTest, AMissionStartsAndEndsOnTheClock) {
    auto running = Status(1, -60 * Minute, 60 * Minute);
    auto soon = Status(2, 10 * Minute, 120 * Minute);
    auto over = Status(3, -120 * Minute, -60 * Minute);
    Controller().Setup({running, soon, over});
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2})) << "a mission already over is dropped";
    // The two tasks are the end of mission 1 at 60 minutes and the start of mission 2 at 10
    // minutes.
    EXPECT_EQ(scheduler.Count(), 2);
    EXPECT_EQ(updates, 0);

    // At its start the whole list is set up again: both missions now wait for their ends.
    RunUntil(10 * Minute + TimeSpan::TicksPerSecond);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(soon->IsProgressing());
    // Still two, not three: setting up the list again replaces the old tasks. Had they been kept,
    // mission 1 would have its end scheduled twice.
    EXPECT_EQ(scheduler.Count(), 2);
    for (const int32_t key : Controller().SchedulerKeys())
        EXPECT_TRUE(scheduler.Contains(key));

    // Each leaves at its own end; the other's task stays.
    RunUntil(50 * Minute);
    // The clock is now one second past 60 minutes, so mission 1 has ended, while mission 2 runs on
    // to 120.
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{2}));
    EXPECT_EQ(scheduler.Count(), 1);
    RunUntil(60 * Minute);
    EXPECT_EQ(updates, 3);
    EXPECT_TRUE(Ids().empty());
    EXPECT_EQ(scheduler.Count(), 0);
}

// A reset mission counts from its install: what the returning player had started before is not its
// progress, a construction started afterwards is.
TEST_F(MissionTest, AResetMissionCountsFromItsInstall) {
    // The sample mission counts the constructions started.
    constexpr int32_t Farm = 1100100;
    // Four constructions are put into the statistics before the mission is set up. The mission
    // must read them as 0, and the fifth, started afterwards, as 1.
    for (int32_t level = 1; level <= 4; ++level)
        user->Statistics().StartConstruction(Farm, level);
    auto running = Status(1, -Minute, 60 * Minute);
    ASSERT_TRUE(running->Mission() && running->Mission()->Reset()) << "the sample mission resets";
    Controller().Setup({running});
    EXPECT_EQ(user->Mission().GetProgress(*running), 0);
    user->Statistics().StartConstruction(Farm, 5);
    EXPECT_EQ(user->Mission().GetProgress(*running), 1);
}

TEST_F(MissionTest, TheRefreshNoticeReplacesTheListAndItsTasks) {
    // One task waits for the end of mission 1 and one for the start of mission 2 in 5 minutes. The
    // notice must cancel both.
    Controller().Setup({Status(1, -Minute, 60 * Minute), Status(2, 5 * Minute, 60 * Minute)});
    ASSERT_EQ(scheduler.Count(), 2);
    front->Notice(Notices::Mission::Refresh,
                  MissionController::StatusList{Status(7, 30 * Minute, 90 * Minute)});
    Frame();
    EXPECT_EQ(updates, 1);
    // Mission 7 starts in 30 minutes but is already listed: just the missions that are over are
    // left out.
    EXPECT_EQ(Ids(), (std::vector<int32_t>{7}));
    EXPECT_EQ(scheduler.Count(), 1);
    // The old start task is gone: nothing happens at its time.
    RunUntil(6 * Minute);
    // The clock is past the 5 minutes at which mission 2 would have started, so a leftover task
    // would have raised the count to 2.
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(front->Calls().empty()) << "no request is sent";
}

TEST_F(MissionTest, ALoginForgetsTheTasksOfTheEarlierLogin) {
    Controller().Setup({Status(1, -Minute, 60 * Minute)});
    // Restarting the scheduler drops its tasks and begins its keys anew. The controller still
    // holds the key from before, and the next task added by someone else gets that same number.
    scheduler.SetUserAndStart(user);
    int otherRuns = 0;
    const int32_t other = scheduler.Add(DateTime(now.Ticks() + 30 * Minute), [&] { ++otherRuns; });
    ASSERT_EQ(Controller().SchedulerKeys(), (std::vector<int32_t>{other})) << "the same key, now another's";
    // Setup cancels the tasks of the old list before adding new ones. It must not cancel by the
    // remembered key here, because that would remove the other task, which is due in 30 minutes.
    Controller().Setup({Status(2, -Minute, 60 * Minute)});
    EXPECT_TRUE(scheduler.Contains(other));
    EXPECT_EQ(scheduler.Count(), 2);
    RunUntil(31 * Minute);
    EXPECT_EQ(otherRuns, 1);
}

TEST_F(MissionTest, TheLoginHandsOverItsCompetitionsAndMissions) {
    auto result = std::make_shared<Model::LoginResult>();
    result->User = UserBuilder().Loaded();
    result->GameStates = std::make_shared<Model::GameStates>(7, "skarvo-7");
    result->Competitions = {
        std::make_shared<Model::CompetitionStatus>(41, 9100001, DateTime(now.Ticks() + Minute))};
    result->MissionStatuses = {Status(3, -Minute, 60 * Minute)};
    game->CompleteLogin(result);
    EXPECT_EQ(game->Competition().RCStatus(), result->Competitions[0]);
    EXPECT_EQ(Ids(), (std::vector<int32_t>{3}));
    EXPECT_EQ(scheduler.Count(), 2) << "the competition's start and the mission's end";
}

class AttendanceTest : public ControllerTest {
protected:
    // One recorded call of the popup hook, kept so that tests can check the arguments without any
    // popup being built.
    struct Popup {
        std::string id;
        std::shared_ptr<const Model::Reward> reward;
        std::string description;
        int32_t order;
    };
    void SetUp() override {
        ControllerTest::SetUp();
        // The funnel manager is one shared instance that remembers what was sent. It is released
        // before and after a test so that no funnel carries over into another.
        Client::FunnelManager::Release();
        user = Login();
        // Puts the attendance at its beginning, where the next check finds a day due.
        user->Attendance().SetStartingValues();
        scheduler.SetUserAndStart(user);
        game->Presenter().CreateRewardPopup = [this](const std::string& id,
                                                     const std::shared_ptr<const Model::Reward>& reward,
                                                     const std::string& description, int32_t order) {
            popups.push_back({id, reward, description, order});
        };
        Controller().OnReceiveVipHandler.Add([this] { ++vipChecks; });
    }
    void TearDown() override {
        Client::FunnelManager::Release();
        ControllerTest::TearDown();
    }
    AttendanceController& Controller() { return game->Attendance(); }
    bool FunnelSent() {
        const auto& sent = Client::FunnelManager::Instance().SentFunnels();
        // The name is compared character by character with what the controller sends, so it has to
        // stay spelled the same on both sides.
        return std::find(sent.begin(), sent.end(), "daliy login bonus") != sent.end();
    }

    std::shared_ptr<Model::User> user;
    std::vector<Popup> popups;
    int vipChecks = 0;
};

// Phase 7 is the last one that counts as the tutorial and 8 the first after it. The sorting order
// and the funnel both change at this boundary.
TEST_F(AttendanceTest, TheDaysRewardIsShownInFrontOfTheTutorialOnlyWhileItRuns) {
    struct Case {
        const char* name;
        int32_t tutorialPhase;
        int32_t order;
        bool funnel;
    };
    const Case cases[] = {
        {"in the tutorial", 7, AttendanceController::TutorialSortingOrder, true},
        {"after the tutorial", 8, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Client::FunnelManager::Release();
        popups.clear();
        front->Clear();
        user->Attendance().SetStartingValues();
        user->General().SetTutorialPhase(c.tutorialPhase);
        // Drops the next check that the case before had scheduled. Otherwise the second case would
        // find two tasks instead of one.
        scheduler.SetUserAndStart(user);
        Controller().Check();
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].id, "Reward");
        EXPECT_TRUE(popups[0].reward);
        EXPECT_EQ(popups[0].order, c.order);
        EXPECT_EQ(popups[0].description, TextKey::Get("AttendanceEventRewardDesc", {FormatArg(1)}));
        EXPECT_EQ(user->Attendance().CurrentTurn(), 1);
        EXPECT_EQ(FunnelSent(), c.funnel);
        ASSERT_EQ(front->To(Routes::Attendance::Check).size(), 1u);
        // The check is sent as a plain message, not as a request. The popup and the new turn are
        // already there although nothing has answered.
        EXPECT_FALSE(front->Last().request);
        ASSERT_EQ(scheduler.Count(), 1);
    }
    // This counter is not reset between the cases, so it ends at one for each of the two checks.
    EXPECT_EQ(vipChecks, 2);
}

TEST_F(AttendanceTest, TwoChecksOnOneDayLeaveTwoChecksAfterMidnight) {
    user->General().SetTutorialPhase(8);
    Controller().Check();
    Controller().Check();
    EXPECT_EQ(popups.size(), 1u) << "the second finds no attendance due";
    EXPECT_EQ(front->To(Routes::Attendance::Check).size(), 2u);
    EXPECT_EQ(vipChecks, 2);
    ASSERT_EQ(scheduler.Count(), 2);
    // The next check is set for one second after midnight, counted from the date of the clock and
    // not from the time of the check.
    const DateTime due = now.Date().AddDays(1) + TimeSpan::FromSeconds(1);
    // (equal end times are moved on by a tick each, so they keep their order)
    EXPECT_EQ(scheduler.GetEndTicks(1), due.Ticks());
    EXPECT_EQ(scheduler.GetEndTicks(2), due.Ticks() + 1);

    // Just before the time nothing runs; after it the first check grants the new day and the second
    // shows nothing, yet both tell the server and schedule their successors.
    now = due;
    // The clock stands exactly on the due time, and that is not enough: a task runs once the time
    // has passed it.
    scheduler.Update();
    EXPECT_EQ(popups.size(), 1u);
    now = DateTime(due.Ticks() + TimeSpan::TicksPerSecond);
    scheduler.Update();
    EXPECT_EQ(popups.size(), 2u);
    EXPECT_EQ(user->Attendance().CurrentTurn(), 2);
    // Two messages from the first day and two from the new one. Each check that ran has also
    // scheduled one successor, so the number of tasks stays at two.
    EXPECT_EQ(front->To(Routes::Attendance::Check).size(), 4u);
    EXPECT_EQ(scheduler.Count(), 2);
}

// A scene that counts the HUD's VIP refreshes asked of it.
class VipScene : public Client::Scene, public QuietContentHandler {
public:
    // Static because the scene manager creates the scene itself. The count therefore outlives a
    // scene and has to be set to 0 by the test.
    static inline int refreshes = 0;
    Motor::Routine StartSequence() override {
        ReadyToHandler = true;
        co_return;
    }
    void UpdatedVIP() override { ++refreshes; }
};

// The day's attendance may raise the VIP level (its consecutive days bring VIP points): the HUD's VIP figure
// is told at once, also when the day comes while the player plays, not only at the next scene's start.
TEST_F(AttendanceTest, EveryDaysCheckRefreshesTheHudsVip) {
    user->General().SetTutorialPhase(8);
    Client::SceneManager::Instance()->ChangeScene<VipScene>();
    // The change of scene takes several frames. The limit of 20 keeps a change that never finishes
    // from hanging the test, and the assertion below then reports it.
    for (int i = 0; i < 20 && Client::SceneManager::Instance()->IsChanging(); ++i)
        Frames(1);
    Frames(1);
    ASSERT_NE(Client::SceneManager::Instance()->SceneCast<VipScene>(), nullptr);
    // The start of the scene may itself have refreshed the figure, so counting begins here.
    VipScene::refreshes = 0;
    Controller().Check();
    EXPECT_EQ(VipScene::refreshes, 1);
    // Two seconds after midnight is one second past the scheduled check, so this Update() runs it
    // without a direct call to Check().
    now = now.Date().AddDays(1) + TimeSpan::FromSeconds(2);
    scheduler.Update();
    EXPECT_EQ(popups.size(), 2u) << "the new day's reward";
    EXPECT_EQ(VipScene::refreshes, 2) << "the check the day's start runs";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
