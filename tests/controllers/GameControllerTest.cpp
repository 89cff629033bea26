/*
 * Drives the hub object `game` through its public calls and hooks and reads back what the fixture
 * recorded. Tests post actions or let `front` play the server with notices and error replies, then
 * call `Frame()`, which drains that work on the test's thread; the checks come after it. Logins,
 * scheduler steps and error codes go straight into `game` and are checked without a frame. `shown`
 * collects toasts, popups, warnings, restarts and quits, and keeps the popups' callbacks so that a
 * test can press OK or close. The tests start with the action queue, move on to login and its
 * follow-up steps, and end with how error codes are presented.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <stdexcept>
#include <thread>

#include "controllers/AllianceController.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/LordController.h"
#include "controllers/ThroneController.h"
#include "controllers/WorldController.h"
#include "core/scene/PrefsAssistor.h"
#include "data/Item.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "model/alliance/Alliance.h"
#include "model/common/SimpleQueue.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserTalentComponent.h"
#include "model/world/Throne.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::GameController;

using GameControllerTest = ControllerTest;

TEST_F(GameControllerTest, MakesEveryControllerOnceInTheHubsOrder) {
    // The whole vector is compared, so position matters as much as presence: a controller that is
    // added, moved or made twice fails here, and this list has to change along with the hub's
    // creation order.
    const std::vector<std::string> expected = {"Distributor",
                                               "Net",
                                               "Account",
                                               "Construction",
                                               "Training",
                                               "Study",
                                               "Lord",
                                               "DivinePower",
                                               "Quest",
                                               "Alliance",
                                               "AllianceSupport",
                                               "AllianceDiplomacy",
                                               "AllianceResearch",
                                               "AllianceTerritory",
                                               "Hero",
                                               "Item",
                                               "World",
                                               "Treatment",
                                               "Equipment",
                                               "Formation",
                                               "Buff",
                                               "Mail",
                                               "Jail",
                                               "Barter",
                                               "Auction",
                                               "Chat",
                                               "Attendance",
                                               "Rank",
                                               "Happening",
                                               "Payment",
                                               "MiniGame",
                                               "WarOfThrone",
                                               "Search",
                                               "Preference",
                                               "Admin",
                                               "Competition",
                                               "Wakeup",
                                               "Mission",
                                               "Skin"};
    EXPECT_EQ(game->CreationOrder(), expected);
    EXPECT_EQ(GameController::Instance(), game);
    // Every error code by its name.
    EXPECT_EQ(game->Exceptions().at("GeneralInsufficientCash"), ExceptionCode::GeneralInsufficientCash);
    // Looking up one name would pass even if the map had gaps. Equal sizes close that: an enum
    // member without its entry leaves the map one short of the member count.
    EXPECT_EQ(game->Exceptions().size(), EnumMembers(ExceptionCode{}).size());
    // The notices registered in the constructors, matched without regard to case.
    EXPECT_NE(game->Net().FindNotice("exception"), nullptr);
    EXPECT_NE(game->Net().FindNotice("world/updatearea"), nullptr);
    EXPECT_NE(game->Net().FindNotice(Notices::Throne::SetWorldFlag.Name), nullptr);
}

// The outer actions 1 and 2 are queued before the frame. Running 1 appends 3 behind 2, and running
// 3 appends 4, so a single `Frame()` yields 1, 2, 3, 4 and leaves the queue empty. The drain
// therefore has to look for new work after each action instead of walking a list fixed at its
// start.
TEST_F(GameControllerTest, QueuedActionsRunInOrderAndThoseTheyPostRunInTheSameDrain) {
    std::vector<int> ran;
    game->Queue([&] {
        ran.push_back(1);
        game->Queue([&] {
            ran.push_back(3);
            game->Queue([&] { ran.push_back(4); });
        });
    });
    game->Queue([&] { ran.push_back(2); });
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(game->ActionQueue().Count(), 0u);
}

// Which thread posts decides the drain, not the moment of posting. Action 3 is posted from the
// other thread before 2 is posted from the draining one, yet the first frame runs 1 and 2, and 3
// waits for the second frame. Work from other threads thus cannot prolong a frame that is already
// running.
TEST_F(GameControllerTest, AnotherThreadPostingDuringADrainNeitherWaitsNorRunsInIt) {
    std::vector<int> ran;
    std::atomic<bool> posted{false};
    game->Queue([&] {
        ran.push_back(1);
        // The action waits for a thread that posts: with the lock held over the run this would never end.
        std::thread poster([&] {
            game->Queue([&] { ran.push_back(3); });
            posted = true;
        });
        // Joining inside the action makes the order certain: 3 is already posted when 2 is queued.
        // Without the join, 3 might arrive after the drain had ended, and the check would prove
        // nothing about posts made during it.
        poster.join();
        game->Queue([&] { ran.push_back(2); });
    });
    Frame();
    EXPECT_TRUE(posted);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

// The exception leaves `Frame()` itself, so the caller sees it. The action that threw is already
// off the queue by then: the second frame neither throws again nor repeats 1, but carries on with
// 2 and 3. Update actions come after the drain, which is why the failed frame leaves `updates` at
// 0 and the next one brings it to 1.
TEST_F(GameControllerTest, AThrowingActionLeavesTheRestForTheNextFrameAndSkipsTheUpdateActions) {
    std::vector<int> ran;
    int updates = 0;
    game->AddUpdateAction([&] { ++updates; });
    game->Queue([&] { ran.push_back(1); });
    game->Queue([] { throw std::runtime_error("boom"); });
    game->Queue([&] { ran.push_back(2); });
    game->Queue([&] { ran.push_back(3); });
    EXPECT_THROW(Frame(), std::runtime_error);
    EXPECT_EQ(ran, (std::vector<int>{1}));
    EXPECT_EQ(updates, 0);
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(updates, 1);
}

// Clearing covers three places: actions posted from this thread, actions posted from another
// thread, and the registered update actions. Hence 1 and 2 never run and `updates` stays 0,
// although a frame follows. An update action that is still wanted after a clear has to be added
// again.
TEST_F(GameControllerTest, ClearActionsDropsWhatWasPostedBeforeItOnly) {
    std::vector<int> ran;
    int updates = 0;
    game->AddUpdateAction([&] { ++updates; });
    game->Queue([&] { ran.push_back(1); });
    std::thread([&] { game->Queue([&] { ran.push_back(2); }); }).join();
    game->ClearActions();
    game->Queue([&] { ran.push_back(3); });
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{3}));
    EXPECT_EQ(updates, 0);
    // A restart from inside a queued action stops the drain after it.
    game->Queue([&] {
        ran.push_back(4);
        game->ClearActions();
    });
    game->Queue([&] { ran.push_back(5); });
    Frame();
    // `ran` still holds the 3 from the first half. Action 4 finishes although it clears the queue
    // from within, while 5, queued behind it, is dropped, which gives 3, 4.
    EXPECT_EQ(ran, (std::vector<int>{3, 4}));
}

// Two logins run on the same hub, the first without an alliance or a throne and the second with
// both. That shows that `CompleteLogin` fills the current player, states, alliance and throne from
// the result it is given and keeps nothing of the first login in their place.
TEST_F(GameControllerTest, EachLoginReplacesThePlayerAndTheStatesAndAsksForTheFixedTiles) {
    auto first = UserBuilder().WithID(11).Loaded();
    auto result = std::make_shared<Model::LoginResult>();
    result->User = first;
    result->GameStates = std::make_shared<Model::GameStates>(3, "world-3");
    game->CompleteLogin(result);
    EXPECT_EQ(game->CurrentUser(), first);
    EXPECT_EQ(game->GameStates(), result->GameStates);
    EXPECT_EQ(game->CurrentAlliance(), nullptr);
    ASSERT_EQ(front->To(Routes::World::GetFixedWorldTile).size(), 1u);

    // A restart keeps the player until the next login replaces it; the handlers act on the new one.
    game->ClearActions();
    EXPECT_EQ(game->CurrentUser(), first);
    auto second = UserBuilder().WithID(12).Loaded();
    result = std::make_shared<Model::LoginResult>();
    result->User = second;
    result->GameStates = std::make_shared<Model::GameStates>(3, "world-3");
    result->GameStates->Throne = std::make_shared<Model::World::Throne>();
    result->Alliance = std::make_shared<Model::Alliance>();
    result->Alliance->SetID(55);
    game->CompleteLogin(result);
    EXPECT_EQ(game->CurrentUser(), second);
    // The login's alliance is the player's, and the throne is the one of the login's states.
    EXPECT_EQ(game->CurrentAlliance(), result->Alliance);
    EXPECT_EQ(game->Alliance().Alliance(), result->Alliance);
    // The second player was built without being given an alliance, so the 55 in his own component
    // must have been carried over from the result's alliance during the login.
    EXPECT_EQ(second->Alliance().AllianceID(), 55);
    EXPECT_EQ(game->WarOfThrone().Throne(), result->GameStates->Throne);
    // Notice handlers outlive a login, so they have to look up the current player when they run. A
    // handler that had kept hold of the first player would move his city to (40, 41) and leave the
    // second player's where it was; the two checks below catch both halves of that.
    front->Notice(Notices::World::MovedCityRandomly, Model::World::Coordinate(40, 41));
    Frame();
    EXPECT_EQ(second->World().CityLocation(), Model::World::Coordinate(40, 41));
    EXPECT_NE(first->World().CityLocation(), Model::World::Coordinate(40, 41));
    EXPECT_THROW(game->CompleteLogin(std::make_shared<Model::LoginResult>()), std::exception);
}

// The scheduler outlives a login too. A task is added under player 20 with a due time still ahead,
// so the count of 0 after the step for player 21 comes from clearing and not from the task having
// run.
TEST_F(GameControllerTest, TheLoginsSchedulerStepTakesThePlayerAndStampsItsClock) {
    auto previous = UserBuilder().WithID(20).Loaded();
    game->Hooks().StartScheduler(previous);
    scheduler.Add(now.Ticks() + 10'000'000, [] {});
    auto user = UserBuilder().WithID(21).Loaded();
    // Setting the player's clock to zero first makes the stamp visible: `Now()` can equal the
    // fixture's time afterwards only because the step wrote it.
    user->SetNow(DateTime(0));
    game->Hooks().StartScheduler(user);
    EXPECT_EQ(scheduler.User(), user);
    EXPECT_EQ(scheduler.Count(), 0) << "the tasks of the earlier login are gone";
    EXPECT_EQ(user->Now(), now) << "the synchronised clock";

    std::vector<int64_t> reset;
    const int64_t handler = Client::PrefsAssistor::AddUserResetHandler(
        Client::PrefsAssistor::ResetOrder::IntroList, [&](int64_t id) { reset.push_back(id); });
    game->Hooks().ResetUserPreferences(21);
    // The handler is registered on `PrefsAssistor` itself, not on this test's hub, and its lambda
    // refers to the local `reset`. It has to be removed before the test returns, or a later reset
    // would call it with a reference to a vector that is gone.
    Client::PrefsAssistor::RemoveUserResetHandler(handler);
    EXPECT_EQ(reset, (std::vector<int64_t>{21}));
}

TEST_F(GameControllerTest, AfterTheLoginOnlyRunningQueuesGetTheirTimers) {
    using QueueMap = Model::UserComponents::UserTalentComponent::QueueMap;
    auto user = Login();
    // Builds a queue that starts at the fixture's time and ends the given number of seconds from
    // it. A value of -1 has already ended, and 0 ends at this very moment, which is the boundary
    // case.
    const auto queue = [&](double fromNowSeconds) {
        return std::make_shared<Model::SimpleQueue>(
            0, now, DateTime(now.Ticks() + static_cast<int64_t>(fromNowSeconds * TimeSpan::TicksPerSecond)));
    };
    // Cool-downs: 3 has ended, 1 runs with its buff, 2 runs alone.
    auto& cooltimes = *FieldOf<std::shared_ptr<QueueMap>>(user->Talent(), "cooltimeQueues");
    cooltimes.Set(3, queue(-1));
    cooltimes.Set(2, queue(60));
    cooltimes.Set(1, queue(600));
    FieldOf<std::shared_ptr<QueueMap>>(user->Talent(), "buffQueues")->Set(1, queue(30));
    user->Buff().AddCityBuff(Model::ModifierTrait::BeginnerProtectCity, queue(0));
    user->Buff().AddCityBuff(Model::ModifierTrait::ProductionAllRate, queue(90));
    user->Buff().AddCityBuff(Model::ModifierTrait::ProductionFoodRate, queue(90));

    std::vector<std::string> started;
    // These callbacks are replaced with recorders, so starting a queue leaves a line in `started`
    // and no timer of its own. The scheduler's count can then be compared exactly: the one task
    // that `LoadQueue` adds is its own.
    game->Lord().TalentQueue().StartBuff = [&](int32_t id) {
        started.push_back("buff " + std::to_string(id));
    };
    game->Lord().TalentQueue().StartCooltime = [&](int32_t id) {
        started.push_back("cooltime " + std::to_string(id));
    };
    game->Item().BuffQueue().StartQueue = [&](Model::ModifierTrait trait) {
        started.push_back("city " + std::string(ToString(trait)));
    };
    const int32_t tasksBefore = scheduler.Count();
    game->Hooks().LoadQueue();
    // Talent 1 has both queues running and gets its buff timer alone; its cool-down is not started
    // as well. Talent 2 has no buff, so its cool-down starts, and talent 3 is over.
    // `BeginnerProtectCity` ends exactly now and counts as ended. The food rate comes before the
    // rate for all production although it was added later, so the order of adding does not decide
    // the order of starting.
    EXPECT_EQ(started, (std::vector<std::string>{"buff 1", "cooltime 2", "city ProductionFoodRate",
                                                 "city ProductionAllRate"}));
    EXPECT_EQ(scheduler.Count(), tasksBefore + 1) << "the daily quest reset";
}

TEST_F(GameControllerTest, ConnectionEventsSetConnected) {
    game->Hooks().SetConnected(true);
    EXPECT_TRUE(game->Connected);
    game->Hooks().SetConnected(false);
    EXPECT_FALSE(game->Connected);
}

// ---- Error presentation ----

TEST_F(GameControllerTest, EachHandledCodeHasItsOnePresentation) {
    using enum ExceptionCode;
    using Model::ToastTrait;
    // A row states what one code presents. A null `popup` means none opens, and `warning` stands
    // for a channel apart from popups. A row with `Invalid`, null and false is still a handled
    // code: `MarchNotMarching`, for example, clears the spinner, returns true and shows nothing.
    struct Case {
        ExceptionCode code;
        ToastTrait toast; // Invalid: no toast
        const char* popup;
        bool warning;
    };
    const Case cases[] = {
        {CityBuffPrerequisiteUnsatified, ToastTrait::NoUseShield, nullptr, false},
        {MarchAttackFailedByProtect, ToastTrait::NoActionWithShield, nullptr, false},
        {MarchScoutFailedByProtect, ToastTrait::NoScoutWithWarFog, nullptr, false},
        {MarchShortenInvalidStatus, ToastTrait::AlreadyArrival, nullptr, false},
        {MarchShortenInvalidID, ToastTrait::AlreadyArrival, nullptr, false},
        {AllianceInvalidID, ToastTrait::AllianceDestroyed, nullptr, false},
        {AllianceDestroyed, ToastTrait::AllianceDestroyed, nullptr, false},
        {AllianceAlreadyMember, ToastTrait::AllianceAlreadyJoined, nullptr, false},
        {AllianceAlreadyApplied, ToastTrait::AllianceAlreadyApplied, nullptr, false},
        {AllianceAlreadyInvited, ToastTrait::AllianceAlreadyInvited, nullptr, false},
        {AllianceMemberFull, ToastTrait::AllianceFull, nullptr, false},
        {AllianceAccessDenied, ToastTrait::InsufficientGrade, nullptr, false},
        {AllianceInvalidGift, ToastTrait::NoItem, nullptr, false},
        {AllianceAreadyGiftOpen, ToastTrait::AllianceGiftReceived, nullptr, false},
        {AllianceAreadyGiftExcepire, ToastTrait::AllianceGiftExpired, nullptr, false},
        {AllianceGiftRestricted, ToastTrait::AllianceGiftRestrcited, nullptr, false},
        {AllianceApplicantJoinedOtherAlliance, ToastTrait::ApplicantJoinedOtherAlliance, nullptr, false},
        {AllianceRallyNoObelisk, ToastTrait::RallyLocked, nullptr, false},
        {AllianceBuildingDailyDepositResourceFull, ToastTrait::AllianceBankDailyLimit, nullptr, false},
        {AllianceBuildingDepositResourceFull, ToastTrait::AllianceBankTotalLimit, nullptr, false},
        {WorldMarchHardLimit, ToastTrait::WorldMarchLimitHard, nullptr, false},
        {WorldFaildMoveCityOnBattle, ToastTrait::NoTeleportInBattle, nullptr, false},
        {BattleReplayExpired, ToastTrait::ReplyExpired, nullptr, false},
        {GeneralInsufficientCash, ToastTrait::NoResource, nullptr, false},
        {AllianceRallyInsufficientTorch, ToastTrait::NoResource, nullptr, false},
        {AllianceMemberCanNotChangeGradeHasKing, ToastTrait::Invalid, "AllianceLeaderKing", false},
        {AllianceCanNotJoinOnBattle, ToastTrait::Invalid, "CantJoinAllianceMarch", false},
        {AllianceCanNotJoinOnMarch, ToastTrait::Invalid, "CantJoinAllianceMarch", false},
        {AllianceBuildingAlreadyConstructing, ToastTrait::Invalid, "AllianceBuildingUnderConstruction",
         false},
        {AllianceBuildingQueueAlreadyDone, ToastTrait::Invalid, "AllianceBuildingAlreadyDone", false},
        {AllianceBuildingNoCapital, ToastTrait::Invalid, "NoCapital", false},
        {AllianceBuildingResourceFull, ToastTrait::Invalid, "DonationAlreadyComplete", false},
        {WorldMarchSoftLimit, ToastTrait::Invalid, "WorldMarchLimitSoft", false},
        {WorldHeroMarchSoftLimit, ToastTrait::Invalid, "WorldHeroDungeonMarchLimitSoft", false},
        {GeneralServerBusy, ToastTrait::Invalid, "ServerBusy", false},
        {GeneralUserNameDuplicated, ToastTrait::Invalid, nullptr, true},
        {TroopGolemCapacityExceed, ToastTrait::Invalid, nullptr, true},
        {AllianceBuildingInvalidLocation, ToastTrait::Invalid, nullptr, true},
        {GeneralInvalidKVToken, ToastTrait::Invalid, nullptr, false},
        {GeneralUpdateKVToken, ToastTrait::Invalid, nullptr, false},
        {MarchNotMarching, ToastTrait::Invalid, nullptr, false},
        {AllianceGradeFull, ToastTrait::Invalid, nullptr, false},
        {GeneralInvalidApplication, ToastTrait::Invalid, nullptr, false},
    };
    // The two resource toasts name what is missing; every other toast names nothing.
    const auto torch = Model::Item::GetCurrency(Model::ItemCurrencyTrait::Torch);
    ASSERT_TRUE(torch);
    // The expected texts are looked up, not written out, so a change of wording in the
    // translations or the item data does not break the test. A code that is absent from this map
    // must have an empty second value in its toast.
    const std::map<ExceptionCode, std::string> targets = {
        {GeneralInsufficientCash, Localization::Translator::Get("$$Cash")},
        {AllianceRallyInsufficientTorch, torch->Name()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.code));
        // The checks below are exact counts, so each row needs a fresh record. Without this reset
        // the second row would already find two cleared spinners and the toast of the row before.
        shown = Shown{};
        EXPECT_TRUE(game->ProcessClientException(c.code));
        EXPECT_EQ(shown.spinnerClears, 1);
        EXPECT_TRUE(shown.errors.empty());
        ASSERT_EQ(shown.toasts.size(), c.toast == ToastTrait::Invalid ? 0u : 1u);
        if (!shown.toasts.empty()) {
            EXPECT_EQ(shown.toasts[0].first, c.toast);
            const auto target = targets.find(c.code);
            EXPECT_EQ(shown.toasts[0].second, target == targets.end() ? std::string() : target->second);
        }
        ASSERT_EQ(shown.popups.size(), c.popup ? 1u : 0u);
        if (c.popup) {
            EXPECT_EQ(shown.popups[0], c.popup);
        }
        EXPECT_EQ(shown.warnings.size(), c.warning ? 1u : 0u);
        // Two codes act outside the table's columns: one enters the platform step and one quits
        // the game. Comparing both counters on every row also proves that no other code in the
        // table triggers them.
        EXPECT_EQ(shown.platformEntries, c.code == GeneralUpdateKVToken ? 1 : 0);
        EXPECT_EQ(shown.quits, c.code == GeneralInvalidApplication ? 1 : 0);
        EXPECT_EQ(shown.restarts, 0);
    }
}

TEST_F(GameControllerTest, TheAlreadyDonePopupsOkClosesThePurchasePopup) {
    game->ProcessClientException(ExceptionCode::AllianceBuildingQueueAlreadyDone);
    ASSERT_EQ(shown.popupOks.size(), 1u);
    // The callback is checked before it is called, because calling an empty `std::function` throws
    // `bad_function_call` and would hide the real failure.
    ASSERT_TRUE(shown.popupOks[0]);
    shown.popupOks[0]();
    EXPECT_EQ(shown.purchaseCloses, 1);
}

TEST_F(GameControllerTest, AnyOtherCodeOpensTheErrorPopupWhoseClosingRestarts) {
    // False means that the code has no presentation of its own, not that nothing was shown: the
    // general error popup has been opened by the time the call returns.
    EXPECT_FALSE(game->ProcessClientException(ExceptionCode::HeroInvalidID));
    ASSERT_EQ(shown.errors.size(), 1u);
    EXPECT_EQ(shown.errors[0].first, "ExceptionError");
    EXPECT_EQ(shown.errors[0].second, "That could not be done just now. The game will connect again and show "
                                      "your city as the server keeps it. (Error code: HeroInvalidID)");
    EXPECT_EQ(shown.restarts, 0);
    shown.errorCloses[0]();
    EXPECT_EQ(shown.restarts, 1);
    // A close while a restart already runs does not restart again.
    game->Hooks().Restarting = [] { return true; };
    // The same stored callback is run a second time after the hook was swapped, so the question
    // whether a restart is under way is asked at closing time and not when the popup opens.
    shown.errorCloses[0]();
    EXPECT_EQ(shown.restarts, 1);
}

// The overload that takes a name must first turn it into a code. A name that fits none still opens
// the error popup, with "Unknown" in place of the given text, while a known name ends in the same
// toast as its enum value would.
TEST_F(GameControllerTest, ANameThatIsNoCodeIsShownAsUnknown) {
    EXPECT_FALSE(game->ProcessClientException(std::string_view("NoSuchCode")));
    ASSERT_EQ(shown.errors.size(), 1u);
    EXPECT_EQ(shown.errors[0].second, "That could not be done just now. The game will connect again and show "
                                      "your city as the server keeps it. (Error code: Unknown)");
    EXPECT_TRUE(game->ProcessClientException(std::string_view("WorldMarchHardLimit")));
    EXPECT_EQ(shown.toasts.back().first, Model::ToastTrait::WorldMarchLimitHard);
}

TEST_F(GameControllerTest, TheServerExceptionNoticeAndAnErrorReplyEndInThePresentation) {
    front->Notice(Notices::Server::Exception, static_cast<int32_t>(ExceptionCode::HeroInvalidID));
    Frame();
    ASSERT_EQ(shown.errors.size(), 1u);
    shown.errorCloses[0]();
    EXPECT_EQ(shown.restarts, 1);

    // An error answer to a request without its own handler: the completion does not run.
    Login();
    bool completed = false;
    game->World().GetUserPlayerInfo(5, [&](auto) { completed = true; });
    // `Last()` has to be the request made one line above, so nothing else may be sent in between.
    // The reply carries an error, and the frame hands it to the common presentation instead of to
    // the completion.
    front->ReplyError(front->Last(), ExceptionCode::WorldFaildMoveCityOnBattle);
    Frame();
    EXPECT_FALSE(completed);
    EXPECT_EQ(shown.toasts.back().first, Model::ToastTrait::NoTeleportInBattle);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
