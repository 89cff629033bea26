// The quest, preference, happening and skin controllers over the recording front: each completion's checks
// and reward, the daily boxes and reset, the server-kept preferences with the bookmark name rule, the city
// happenings with their start at the first login, and the castle skin switch.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/HappeningController.h"
#include "controllers/PreferenceController.h"
#include "controllers/QuestController.h"
#include "controllers/SkinController.h"
#include "core/TimeHelper.h"
#include "data/Achievement.h"
#include "data/DailyQuest.h"
#include "data/DailyQuestFamily.h"
#include "data/DailyQuestFamilyReward.h"
#include "data/GoalTrait.h"
#include "data/Quest.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "model/records/GameStates.h"
#include "model/records/LoginResult.h"
#include "model/user/BookMarkData.h"
#include "model/user/GameStatistics.h"
#include "model/user/UserAchievementComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserQuestComponent.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::PreferenceController;
using Client::Controller::QuestController;
using Model::GameStatistics;
using Model::GoalTrait;
using Model::SettingGroupTrait;

// Calls the controllers directly on a user held in memory, then compares the exception code, the
// calls recorded by front and the user's components. The row builders give the quest tests small
// known numbers, so that rewards can be added up by hand, while the other tests rely on sample
// rows. The fixtures extend ControllerTest and work with its game, front, scheduler and now, the
// clock that the tests move themselves. front keeps its calls until Clear, so a test clears it
// before counting the calls of its next step. State carries over from step to step inside a test,
// so the order of the steps and of the table cases matters.
std::shared_ptr<Model::Reward> Gold(int32_t gold) {
    return std::make_shared<Model::Reward>(0, gold, std::make_shared<Model::Resource>(), 0, 0);
}

// One main quest "spend 10 gold" (5 gold); a daily family for every castle with one quest "spend 5 gold"
// three times (10 points a step, 8 gold) and boxes at 20 and 40 points (1 and 2 gold); an achievement "two
// trades" (10 gold). The sample chapters: chapter 1 gives 50 gold.
constexpr int32_t MainQuest = 3000001;
constexpr int32_t DailyGold = 8700001;
constexpr int32_t Trades = 1100101;

std::shared_ptr<Model::Quest> MainRow() {
    auto row = std::make_shared<Model::Quest>();
    row->id = MainQuest;
    row->showOrder = 1;
    row->goalTrait = GoalTrait::UseGold;
    row->value = 10;
    row->reward = Gold(5);
    return row;
}

// The goal is counted in steps of 5 gold: 15 spent makes 15 / 5 = 3 steps, which is the whole
// quest and worth 3 * 10 = 30 points. The 8 gold is paid once for the whole quest, not for a step.
std::shared_ptr<Model::DailyQuestFamily> DailyFamily() {
    auto quest = std::make_shared<Model::DailyQuest>();
    quest->id = DailyGold;
    quest->questGoalTrait = GoalTrait::UseGold;
    quest->value = 5;
    quest->maxStepCount = 3;
    quest->pointPerStep = 10;
    quest->reward = Gold(8);
    auto box = [](int32_t point, int32_t gold) {
        auto made = std::make_shared<Model::DailyQuestFamilyReward>();
        made->point = point;
        made->reward = Gold(gold);
        return made;
    };
    auto family = std::make_shared<Model::DailyQuestFamily>();
    // The reset test looks for this ID to see that the family was chosen again.
    family->id = 7;
    // A castle at level 1 still gets this family, so 999 acts as a ceiling and not as a level to
    // be reached.
    family->castleLevel = 999;
    // RewardBox takes the position in this list: 0 is the 20-point box, 1 the 40-point box, and 5
    // in the refusal test lies past the end.
    family->rewards = {box(20, 1), box(40, 2)};
    family->quests = std::vector<std::shared_ptr<const Model::DailyQuest>>{quest};
    return family;
}

std::shared_ptr<Model::Achievement> TradesRow() {
    auto row = std::make_shared<Model::Achievement>();
    row->id = Trades;
    row->goalTrait = GoalTrait::SucceedTrading;
    row->value = 2;
    row->reward = Gold(10);
    return row;
}

// The tables are replaced before the login so that the user's quests come from the rows above, and
// the daily check then opens the daily family. A test therefore starts with MainQuest and
// DailyGold open and nothing spent on them.
class QuestControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        tables.Replace<Model::Quest>("Quest", {MainRow()})
            .Replace<Model::DailyQuestFamily, Model::DailyQuest>("DailyQuestFamily", {DailyFamily()})
            .Replace<Model::Achievement>("Achievement", {TradesRow()});
        user = Login();
        scheduler.SetUserAndStart(user);
        Quests().CheckDailyQuest(now);
    }
    // The fixture lets go of its user first, while what the base class set up is still there.
    void TearDown() override {
        user.reset();
        ControllerTest::TearDown();
    }

    QuestController& Controller() { return game->Quest(); }
    Model::UserComponents::UserQuestComponent& Quests() { return user->Quest(); }
    // Inside the fixture this name hides the free Gold(int32_t) that builds a reward, so a test
    // that needs a reward row has to get it from a function outside the class.
    int32_t Gold() { return user->Inventory().Gold(); }
    // Raises the statistic that the UseGold goals are measured by and takes nothing from the
    // inventory itself. A gold difference in these tests is therefore the reward alone.
    void Spend(int64_t gold) { user->Statistics().Increase(GameStatistics::UsedGold, gold); }

    // The parts of the user that a completion could change, compared member by member by the
    // defaulted operator. A refusal that altered a part not listed here would go unnoticed, so a
    // new kind of reward needs its own member.
    struct Snapshot {
        int32_t gold, openMain, openDaily, achievements, chapter;
        uint32_t boxes;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        // Progress is looked up by the achievement's family and not by the row's ID. TryGet gives
        // null while the family has no entry, and that is recorded as 0.
        const auto* trades =
            user->Achievement().Completed().TryGet(Model::Achievement::Get(Trades)->FamilyID());
        return {Gold(),
                Quests().MainQuests().Count(),
                Quests().DailyQuests().Count(),
                trades ? *trades : 0,
                Quests().ChapterQuestIndex(),
                Quests().RewardedFlags()};
    }

    // Declared before user, so it is destroyed after it: the replaced rows last through TearDown
    // and until the fixture's own pointer is gone.
    ScopedTables tables;
    std::shared_ptr<Model::User> user;
};

// The cases share one user and run in order. The 9 gold spent in the second case stays spent: it
// is short of the main quest's 10, and 9 / 5 gives one daily step, or 10 points, which is below
// the 20-point box. That is why RewardDailyAll further down finds nothing to take.
TEST_F(QuestControllerTest, RefusedCompletionsChangeNothingAndSendNothing) {
    auto& quest = Controller();
    const struct {
        ExceptionCode code;
        std::function<void()> prepare;
        std::function<void()> action;
        const char* what;
    } cases[] = {
        {ExceptionCode::QuestInvalidID, {}, [&] { quest.CompleteMain(3000999); }, "unknown main quest"},
        {ExceptionCode::QuestNotCompleted, [&] { Spend(9); }, [&] { quest.CompleteMain(MainQuest); },
         "main quest short of its goal"},
        {ExceptionCode::QuestInvalidID, {}, [&] { quest.CompleteDaily(8700999); }, "unknown daily quest"},
        // The 9 spent above pass the first step's 5 but are not the whole 15.
        {ExceptionCode::QuestInvalidDailyReward,
         {},
         [&] { quest.CompleteDaily(DailyGold); },
         "daily quest between its steps"},
        {ExceptionCode::QuestInvalidBoxReward, {}, [&] { quest.RewardBox(1); }, "box points not reached"},
        {ExceptionCode::QuestInvalidBoxReward, {}, [&] { quest.RewardBox(5); }, "no such box"},
        {ExceptionCode::QuestNothingRewardable, {}, [&] { quest.RewardDailyAll(); }, "nothing to take"},
        {ExceptionCode::AchievementInvalidID,
         {},
         [&] { quest.CompleteAchievement(1009999); },
         "unknown achievement"},
        {ExceptionCode::QuestNotCompleted,
         {},
         [&] { quest.CompleteAchievement(Trades); },
         "achievement short of its goal"},
        {ExceptionCode::ChapterQuestInvalidID,
         {},
         [&] { quest.CompleteChapterQuest(99); },
         "unknown chapter"},
        {ExceptionCode::QuestNotCompleted,
         {},
         [&] { quest.CompleteChapterQuest(2); },
         "not the current chapter"},
    };
    for (const auto& c : cases) {
        // An empty std::function throws when called, so the cases without preparation have to be
        // skipped here.
        if (c.prepare) c.prepare();
        // Taken after the preparation, so that the spending it does is not mistaken for a change
        // made by the refused call.
        const auto before = Take();
        ExpectRefusedUnsent(c.code, c.action, c.what);
        EXPECT_TRUE(before == Take()) << c.what;
    }
}

// One spending of 15 serves several goals at once, as the main and the daily quest both count
// UsedGold. The trades have a statistic of their own and are raised separately.
TEST_F(QuestControllerTest, CompletionsGrantTheirRewardAndSend) {
    auto& quest = Controller();
    Spend(15); // the main quest's 10, and every step of the daily quest
    user->Statistics().Increase(GameStatistics::SucceedTrading, 2);
    const struct {
        const char* route;
        int32_t argument;
        std::function<void()> action;
        int32_t gold;
    } cases[] = {
        {"quest/CompleteMain", MainQuest, [&] { quest.CompleteMain(MainQuest); }, 5},
        {"quest/RewardDaily", 0, [&] { quest.RewardBox(0); }, 1},
        {"quest/CompleteDaily", DailyGold, [&] { quest.CompleteDaily(DailyGold); }, 8},
        {"quest/CompleteAchievement", Trades, [&] { quest.CompleteAchievement(Trades); }, 10},
        {"quest/CompleteChapterQuest", 1, [&] { quest.CompleteChapterQuest(1); }, 50},
    };
    for (const auto& c : cases) {
        // Read anew for each case because the rewards add up: 5, then 1, 8, 10 and 50, which is 74
        // in the end.
        const int32_t gold = Gold();
        front->Clear();
        c.action();
        // A fatal check, since Last() below needs a recorded call to look at.
        ASSERT_EQ(1u, front->Calls().size()) << c.route;
        EXPECT_EQ(c.route, front->Last().route);
        EXPECT_EQ(c.argument, front->Last().Arg<int32_t>(0)) << c.route;
        EXPECT_EQ(nullptr, front->Last().request) << c.route;
        EXPECT_EQ(gold + c.gold, Gold()) << c.route;
    }
    // A completed main quest leaves the open list and enters the completed one; checking both
    // catches a quest that is lost or kept twice.
    EXPECT_FALSE(Quests().MainQuests().ContainsKey(MainQuest));
    EXPECT_TRUE(Quests().CompletedMainQuests().ContainsKey(MainQuest));
    EXPECT_TRUE(Quests().CompletedDailyQuests().ContainsKey(DailyGold));
    // Completing chapter 1 moves the index on, so chapter 2, refused as not current in the test
    // above, is now the current one.
    EXPECT_EQ(2, Quests().ChapterQuestIndex());
    // A box already taken is refused.
    front->Clear();
    EXPECT_THROW(quest.RewardBox(0), SkarvoException);
    EXPECT_TRUE(front->Calls().empty());
}

// The whole collection goes out as a single call, however many boxes and quests it takes.
TEST_F(QuestControllerTest, RewardDailyAllTakesTheBoxesThenTheQuests) {
    Spend(15);
    const int32_t gold = Gold();
    Controller().RewardDailyAll();
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Quest::RewardDailyAll.Name, front->Last().route);
    // The 20-point box and the quest; its 30 points open the 40-point box only in a later call.
    EXPECT_EQ(gold + 1 + 8, Gold());
    // The value 1 stands for box 0 alone, the one box taken here.
    EXPECT_EQ(1u, Quests().RewardedFlags());
    EXPECT_TRUE(Quests().CompletedDailyQuests().ContainsKey(DailyGold));
}

// The box and the quest are taken first so that the reset has something to clear. The clock is
// then set one second before and one second after the reset time, which shows that the queued task
// waits for the time and does not simply run at the next Update.
TEST_F(QuestControllerTest, TheDailyResetRunsAtTheResetTime) {
    Spend(15);
    Controller().RewardBox(0);
    Controller().CompleteDaily(DailyGold);
    // Kept in a local because the reset moves the user's own value on; the last checks compare the
    // new time with this one.
    const DateTime reset = Quests().DailyResetTime();
    ASSERT_GT(reset, now);
    Controller().StartQueue();
    EXPECT_EQ(1, scheduler.Count());
    now = DateTime(reset.Ticks() - TimeSpan::TicksPerSecond);
    scheduler.Update();
    EXPECT_EQ(1u, Quests().RewardedFlags()) << "not yet";
    now = DateTime(reset.Ticks() + TimeSpan::TicksPerSecond);
    scheduler.Update();
    EXPECT_EQ(0u, Quests().RewardedFlags());
    EXPECT_TRUE(Quests().DailyQuests().ContainsKey(DailyGold)) << "the day's quests open again";
    EXPECT_EQ(0, Quests().CompletedDailyQuests().Count());
    EXPECT_GT(Quests().DailyResetTime(), reset);
    // The task does not queue itself again, so the next day's reset needs another StartQueue.
    EXPECT_EQ(0, scheduler.Count()) << "one task per call";
}

// With the old time three days back, adding a single day to it would give a time two days ago,
// still in the past. The checks therefore want the next reset after now and at most one day ahead.
TEST_F(QuestControllerTest, AResetTimeLongPastStartsTheNextDayFromNow) {
    Quests().SetDailyResetTime(DateTime(now.Ticks() - 3 * TimeSpan::TicksPerDay));
    // Family 0 is not the sample family, so finding 7 afterwards proves that the reset chose a
    // family again.
    Quests().SetDailyQuestFamilyID(0);
    Controller().StartQueue();
    Advance(1);
    scheduler.Update();
    EXPECT_EQ(7, Quests().DailyQuestFamilyID());
    EXPECT_GT(Quests().DailyResetTime(), now);
    EXPECT_LE(Quests().DailyResetTime().Ticks(), now.Ticks() + TimeSpan::TicksPerDay);
}

// Logs in without replacing tables. The castle skin test at the end of the file uses this fixture
// too, as it needs no more than a logged-in user.
class PreferenceControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login();
    }
    void TearDown() override {
        user.reset();
        ControllerTest::TearDown();
    }
    PreferenceController& Controller() { return game->Preference(); }
    Model::UserComponents::UserPreferenceComponent& Prefs() { return user->Preference(); }

    std::shared_ptr<Model::User> user;
};

TEST_F(PreferenceControllerTest, EachChangeIsSentAndKept) {
    const Model::BookMarkData mark{Model::World::Coordinate(600, 45), std::string("Iron hill"),
                                   Model::BookmarkType::Enemy};
    // Bookmarks are keyed by their tile: the first coordinate times 65536 plus the second, here
    // 39321600 + 45 = 39321645. The second coordinate has to stay below 65536, or two tiles would
    // share a key.
    const int64_t key = 600 * 65536 + 45;
    Controller().SaveBookmark(mark);
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Preference::SaveBookmark.Name, front->Last().route);
    const auto sent = front->Last().Arg<Model::BookMarkData>(0);
    EXPECT_EQ(mark.location, sent.location);
    EXPECT_EQ(mark.tagName, sent.tagName);
    ASSERT_NE(nullptr, Prefs().Bookmark().TryGet(key));

    // A second bookmark on the same tile replaces the first.
    Controller().SaveBookmark(
        {Model::World::Coordinate(600, 45), std::string("Friends"), Model::BookmarkType::Friend});
    EXPECT_EQ(1, Prefs().Bookmark().Count());
    EXPECT_EQ(std::optional<std::string>("Friends"), Prefs().Bookmark().TryGet(key)->tagName);
    EXPECT_EQ(Model::BookmarkType::Friend, Prefs().Bookmark().TryGet(key)->tagIcon);

    front->Clear();
    Controller().RemoveBookmark(key);
    EXPECT_EQ(Routes::Preference::RemoveBookmark.Name, front->Last().route);
    EXPECT_EQ(key, front->Last().Arg<int64_t>(0));
    EXPECT_EQ(0, Prefs().Bookmark().Count());

    front->Clear();
    // Both switches go on and then off again, so the user's final values show that the later call
    // wins, while front must still hold all five calls in the order they were made.
    Controller().SetEntirePush(true);
    Controller().SetGroupPush(SettingGroupTrait::Scout, true);
    Controller().SetBattleNumberValue(3);
    Controller().SetGroupPush(SettingGroupTrait::Scout, false);
    Controller().SetEntirePush(false);
    ASSERT_EQ(5u, front->Calls().size());
    EXPECT_EQ(Routes::Preference::SetEntirePush.Name, front->Calls()[0].route);
    EXPECT_TRUE(front->Calls()[0].Arg<bool>(0));
    EXPECT_EQ(Routes::Preference::SetGroupPush.Name, front->Calls()[1].route);
    // The group is sent as its int32_t value and not as the enum, with the switch as the second
    // argument.
    EXPECT_EQ(static_cast<int32_t>(SettingGroupTrait::Scout), front->Calls()[1].Arg<int32_t>(0));
    EXPECT_TRUE(front->Calls()[1].Arg<bool>(1));
    EXPECT_EQ(Routes::Preference::SetBattleNumberValue.Name, front->Calls()[2].route);
    EXPECT_EQ(3, front->Calls()[2].Arg<int32_t>(0));
    EXPECT_FALSE(Prefs().IsScoutPush());
    EXPECT_FALSE(Prefs().EntirePush());
    EXPECT_EQ(3, Prefs().BattleNumValue());
}

// The limit is 12, but it is not a count of UTF-8 bytes. A syllable here takes three bytes yet
// counts as 2, so six of them, 18 bytes, count as 12 and are kept, while seven count as 14 and are
// refused. The ASCII letters count as 1. An empty name is allowed.
TEST_F(PreferenceControllerTest, BookmarkNamesFollowTheServersLengthRule) {
    const struct {
        const char* name;
        bool kept;
        const char* what;
    } cases[] = {
        {"Twelve chars", true, "12 bytes"},
        {"Thirteen char", false, "13 bytes"},
        {"\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80", true,
         "six syllables, 12"},
        {"\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80\xEA\xB0\x80", false,
         "seven syllables, 14"},
        {"", true, "empty"},
    };
    int32_t y = 0;
    for (const auto& c : cases) {
        front->Clear();
        // Each case gets a tile of its own, (10, 1) to (10, 5). On a shared tile a kept bookmark
        // would replace the one before it and the count would not grow by one.
        const Model::BookMarkData mark{Model::World::Coordinate(10, ++y), std::string(c.name),
                                       Model::BookmarkType::Star};
        const int32_t count = Prefs().Bookmark().Count();
        if (c.kept) {
            Controller().SaveBookmark(mark);
            EXPECT_EQ(1u, front->Calls().size()) << c.what;
            EXPECT_EQ(count + 1, Prefs().Bookmark().Count()) << c.what;
        } else {
            ExpectRefusedUnsent(
                ExceptionCode::GeneralStringLength, [&] { Controller().SaveBookmark(mark); }, c.what);
            EXPECT_EQ(count, Prefs().Bookmark().Count()) << c.what;
        }
    }
}

// Sample happenings: 2 appears every 120 minutes from castle level 1 and gives 800 wood there.
constexpr int32_t FromLevelOne = 2;

// The user is built here but not logged in, because the login is what the test watches: LogIn
// completes it, and can do so again for the same user.
class HappeningControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The latency is shared by the whole process, so the old value is kept for TearDown to put
        // back; without that, later tests would run with zero. Zero is needed here because the
        // start time is compared with now exactly.
        latency = TimeHelper::Latency();
        TimeHelper::SetLatency(TimeSpan(0));
        user = UserBuilder().Loaded();
    }
    void TearDown() override {
        TimeHelper::SetLatency(latency);
        user.reset();
        ControllerTest::TearDown();
    }
    void LogIn() {
        auto result = std::make_shared<Model::LoginResult>();
        result->User = user;
        result->GameStates = std::make_shared<Model::GameStates>(7, "skarvo-7");
        game->CompleteLogin(result);
    }

    TimeSpan latency;
    std::shared_ptr<Model::User> user;
};

// The timeline in hours from the first login: 0 sets the start, 1 is the second login, 2 is the
// tap. The trip two hours ahead in between is taken back before the second login.
TEST_F(HappeningControllerTest, TheFirstLoginStartsTheHappeningsOnce) {
    auto& happening = game->Happening();
    LogIn();
    const auto starts = front->To(Routes::Happening::SetInitialTime);
    ASSERT_EQ(1u, starts.size());
    EXPECT_EQ(now, starts[0].Arg<DateTime>(0));
    EXPECT_EQ(now, user->City().HappeningInitialTime());

    // Without a start a tap gives nothing and sends nothing.
    user->City().SetHappeningInitialTime(DateTime::MinValue);
    front->Clear();
    // Two hours is the full 120 minutes of the happening, so the empty answer comes from the
    // missing start and not from a tap made too early.
    Advance(2 * 3600);
    // A missing start is answered with null, unlike the refusals at the end of the test, which
    // throw.
    EXPECT_EQ(nullptr, happening.CompleteHappening(FromLevelOne));
    EXPECT_TRUE(front->Calls().empty());
    Advance(-2 * 3600);
    user->City().SetHappeningInitialTime(now);

    // A later login keeps the start and sends nothing.
    front->Clear();
    Advance(3600);
    LogIn();
    EXPECT_TRUE(front->To(Routes::Happening::SetInitialTime).empty());
    // The start is still the first login's time, one hour before the moved clock; a start set
    // again by this login would equal now.
    EXPECT_EQ(DateTime(now.Ticks() - 3600 * TimeSpan::TicksPerSecond), user->City().HappeningInitialTime());

    // Two hours after the start the happening shows; a tap gives its reward once.
    Advance(3600);
    front->Clear();
    const int32_t wood = user->Inventory().Resource().wood;
    const auto reward = happening.CompleteHappening(FromLevelOne);
    ASSERT_NE(nullptr, reward);
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Happening::CompleteHappening.Name, front->Last().route);
    EXPECT_EQ(FromLevelOne, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(wood + 800, user->Inventory().Resource().wood);

    front->Clear();
    // The first case repeats the tap that was just rewarded, with the clock unmoved: the happening
    // was active a moment ago and is not any more. The other two fail on the ID and on the
    // castle's level.
    const struct {
        ExceptionCode code;
        int32_t id;
    } refused[] = {{ExceptionCode::HappeningInactiveEvent, FromLevelOne},
                   {ExceptionCode::HappeningInvalidID, 99},
                   {ExceptionCode::HappeningCastleLevelUnsatisfied, 3}};
    for (const auto& c : refused) {
        try {
            happening.CompleteHappening(c.id);
            ADD_FAILURE() << c.id << ": no failure";
        } catch (const SkarvoException& e) {
            EXPECT_EQ(c.code, e.Code()) << c.id;
        }
    }
    // One check after the loop covers the three refusals, since front was cleared before the first
    // of them.
    EXPECT_TRUE(front->Calls().empty());
    EXPECT_EQ(wood + 800, user->Inventory().Resource().wood);
}

// Sample skin family 8800100 has a skin for castle level 1, where a new player's castle stands.
TEST_F(PreferenceControllerTest, CastleSkinsSwitchOnAtTheCastleLevelAndOff) {
    auto& skin = game->Skin();
    // A family without a skin for the castle's level fails after the request has gone.
    try {
        skin.ActivateCastle(8800900);
        ADD_FAILURE() << "no failure";
    } catch (const SkarvoException& e) {
        EXPECT_EQ(ExceptionCode::CityInvalidCastleSkinID, e.Code());
    }
    // The request is already recorded when the failure comes, so this refusal cannot be tested
    // like the quest ones, which must send nothing. What has to hold is that the user's active
    // skin stays at 0.
    EXPECT_EQ(1u, front->To(Routes::Skin::ActivateCastle).size());
    EXPECT_EQ(0, user->Skin().ActiveCastleSkinID());

    // The skin expected below depends on this level, so a castle at another level should stop the
    // test here.
    ASSERT_EQ(1, user->City().CastleLevel());
    front->Clear();
    skin.ActivateCastle(8800100);
    EXPECT_EQ(Routes::Skin::ActivateCastle.Name, front->Last().route);
    // The request names the family, 8800100, while the user keeps the skin found for the castle's
    // level, 8800101. The two IDs must not be mixed up.
    EXPECT_EQ(8800100, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(8800101, user->Skin().ActiveCastleSkinID());

    front->Clear();
    skin.DeactivateCastle();
    EXPECT_EQ(Routes::Skin::DeactivateCastle.Name, front->Last().route);
    // An active skin of 0 means that none is on, the same value as before the first activation.
    EXPECT_EQ(0, user->Skin().ActiveCastleSkinID());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
