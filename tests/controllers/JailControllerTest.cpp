// The jail controller over the recording front: execution and release with their buff, statistics and
// altar log, gem extraction with the server's answer, bail, the lists, and the capture and bail notices.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Scene.h"
#include "app/scenes/SceneManager.h"
#include "controllers/ItemController.h"
#include "controllers/JailController.h"
#include "core/TriggerManager.h"
#include "data/AllianceBuilding.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/Modifier.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceStatusComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/Gem.h"
#include "model/common/SimpleQueue.h"
#include "model/records/ServerRecords.h"
#include "model/user/Captive.h"
#include "model/user/GameStatistics.h"
#include "model/user/Hero.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/QuietContentHandler.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::TriggerManager;
using Client::TriggerType;
using Client::Controller::JailController;
using Model::Captive;
using Model::GameStatistics;
using Model::GemState;
using Model::Hero;
using Model::HeroStatus;

// Sample: the execution buff is modifier 234 (item 1600001); a buff lasts 3600 + 600 × (1 + 0.2 × (rank - 1))
// seconds; the gem extraction period is 43,200 seconds. The bail constants are set here to 100 and 10.
constexpr int32_t Aldric = 1401001;
constexpr int32_t Second = 1401002;
// Stands for the other player on both sides: the user whose heroes this jail holds, and the one
// who took this user's heroes in the bail tests.
constexpr int32_t Owner = 4242;
constexpr int32_t GemItem = 1990101;
constexpr Model::ModifierTrait ExecutionBuff = Model::ModifierTrait::IncreaseExecutionBuffValue;

// The fixture logs a user in over the recording front and keeps the pieces the tests share: the
// jail helpers, the user and a list of the triggers fired. Requests are recorded in the front, and
// the tests supply the server's replies and notices by hand.
class JailControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        auto gem = std::make_shared<Model::Item>();
        gem->id = GemItem;
        // The tables are extended before the login. The bail price is worked out from the two
        // magic values, and the gem item needs its row to be counted in the inventory.
        tables
            .Extend<Model::MagicValue>("magicValue", {Magic("magic.InitValue.BailBase", 100),
                                                      Magic("magic.InitValue.BailInterval", 10)})
            .Extend<Model::Item>("Item", {gem})
            .Extend<Model::Modifier>("Modifier",
                                     {ModifierRow(Model::ModifierTrait::ExecutionPointCapacityValue,
                                                  Model::CalculateUnit::Value)});
        user = Login();
        // Enough gold for the 240 that the rank 3, level 10 hero costs to bail out.
        Inv().DepositGold(1'000, 0);
        // The trigger list is static and outlives a test, so it is emptied before the two
        // recording handlers are added.
        TriggerManager::CleanUp();
        for (auto trigger : {TriggerType::HeroReturned, TriggerType::CaptiveBailed})
            TriggerManager::AddTrigger(trigger, [this, trigger](const std::vector<std::any>& parameters) {
                // Keeps the first parameter only. It stays a std::any because its type depends on
                // the trigger: a Hero for HeroReturned, a Captive for CaptiveBailed.
                triggers.emplace_back(trigger, parameters.at(0));
            });
    }
    // The handlers registered in SetUp capture this fixture, and the buff queue callbacks of the
    // execution test capture a local of that test. Both are dropped here, before the base class
    // tears down, so that none is called after what it points to is gone.
    void TearDown() override {
        TriggerManager::CleanUp();
        game->Item().BuffQueue() = {};
        user.reset();
        ControllerTest::TearDown();
    }

    JailController& Jail() { return game->Jail(); }
    Model::UserComponents::UserInventoryComponent& Inv() { return user->Inventory(); }
    DateTime Ago(int64_t seconds) const { return DateTime(now.Ticks() - seconds * TimeSpan::TicksPerSecond); }
    // A held hero of another player with two installed gems, captured `seconds` ago for a day.
    std::shared_ptr<Captive> Held(int32_t family, int32_t rank, int64_t seconds, bool add = true) {
        // The hero is built without an owning user, unlike the user's own heroes in the bail
        // tests, which are given user.get().
        auto hero = std::make_shared<Hero>(family, 1, rank, 0, nullptr);
        hero->SetRank(rank);
        hero->SetLevel(10);
        hero->SetStatus(HeroStatus::Captured);
        hero->SetAvailableTime(DateTime(now.Ticks() + TimeSpan::TicksPerDay));
        // Only slots 0 and 1 are filled, so slot 3 can serve as the empty one.
        hero->AddGem(GemItem, 0);
        hero->AddGem(GemItem, 1);
        // The term runs one day from the capture. With seconds at 3600 there are 23 hours left;
        // with 2 * 86400 the term ended a day ago.
        auto captive = std::make_shared<Captive>(Owner, 0, "Brannoc", "Ravens", 12, hero, Ago(seconds),
                                                 TimeSpan::FromTicks(TimeSpan::TicksPerDay), 1000);
        // With add false the captive stays out of the jail, so that a capture notice can bring it
        // in.
        if (add) user->Jail().Add(captive);
        return captive;
    }
    // Order 0 is the base count. A higher order is the count for that rank.
    int64_t Stat(GameStatistics base, int32_t order = 0) const { return user->Statistics().Get(base, order); }
    std::shared_ptr<Model::SimpleQueue> Buff() {
        // TryGet gives a pointer to the stored entry, or null when there is none, so a missing
        // buff comes back as an empty pointer.
        const auto* found = user->Buff().CityBuffs().TryGet(ExecutionBuff);
        return found ? *found : nullptr;
    }

    ScopedTables tables;
    std::shared_ptr<Model::User> user;
    std::vector<std::pair<TriggerType, std::any>> triggers;
};

// Each captive below breaks one rule and meets the others the case depends on, so the expected
// code can be traced to that rule.
TEST_F(JailControllerTest, RefusedActionsSendNothingAndKeepTheJail) {
    const auto fresh = Held(Aldric, 1, 59 * 60);
    const auto old = Held(Second, 2, 3 * 3600);
    // Still in the dictionary although its one-day term ended a day ago. Extraction treats it like
    // an unknown captive.
    const auto released = Held(1401003, 1, 2 * 86400);
    const auto damaged = Held(1401004, 1, 3 * 3600);
    // Slot 0 is damaged and slot 1 intact, while the cool-down has 60 seconds left for both. Slot
    // 0 must answer with the damaged state, which fixes the order: the gem's state is checked
    // before the cool-down.
    damaged->Hero()->Gems().TryGet(0)->get()->SetState(GemState::Damaged);
    damaged->SetGemExtractionTime(now.AddSeconds(60));
    const auto free = Held(1401005, 1, 3 * 3600);
    free->Hero()->SetStatus(HeroStatus::Normal);
    auto own = std::make_shared<Hero>(Aldric, 1, 3, 0, user.get());
    own->SetLevel(10);
    own->SetStatus(HeroStatus::Captured);
    own->SetAvailableTime(DateTime(now.Ticks() + TimeSpan::TicksPerDay));
    user->Hero().Add(own);
    user->Hero().SetPillageUserID(Aldric, Owner);
    // Left in the status it is built with, not captured, so there is nothing to bail out.
    auto ownFree = std::make_shared<Hero>(Second, 1, 1, 0, user.get());
    user->Hero().Add(ownFree);

    // One character over the limit. The string of exactly 100 is used with an unknown captive: it
    // gets past the length check and fails on the ID, which shows that 100 is still accepted.
    const std::string tooLong(101, 'x');
    const std::string longest(100, 'x');
    const auto id = [](const std::shared_ptr<Captive>& c) { return c->CaptiveID(); };
    const struct {
        ExceptionCode code;
        std::function<void()> action;
        const char* what;
    } cases[] = {
        {ExceptionCode::GeneralMessageTooLong, [&] { Jail().Execute(id(old), tooLong); },
         "execution message"},
        {ExceptionCode::GeneralMessageTooLong, [&] { Jail().Release(id(old), tooLong); }, "release message"},
        {ExceptionCode::JailInvalidCaptiveID, [&] { Jail().Execute(12345, longest); }, "execute a stranger"},
        {ExceptionCode::JailInvalidCaptiveID, [&] { Jail().Release(12345, ""); }, "release a stranger"},
        {ExceptionCode::JailInvalidExecutionTime, [&] { Jail().Execute(id(fresh), ""); }, "59 minutes"},
        {ExceptionCode::JailInvalidCaptiveID, [&] { Jail().ExtractGem(id(released), 0, {}); }, "term over"},
        {ExceptionCode::HeroInvalidStatus, [&] { Jail().ExtractGem(id(free), 0, {}); }, "not captured"},
        {ExceptionCode::JailExtractionGemInvalid, [&] { Jail().ExtractGem(id(old), 3, {}); }, "empty slot"},
        {ExceptionCode::JailExtractionGemInvalidState, [&] { Jail().ExtractGem(id(damaged), 0, {}); },
         "damaged"},
        {ExceptionCode::JailExtractionGemInvalid, [&] { Jail().ExtractGem(id(damaged), 1, {}); },
         "cool-down"},
        {ExceptionCode::HeroNotExist, [&] { Jail().RequestBail(1401009); }, "bail for no hero"},
        {ExceptionCode::HeroInvalidStatus, [&] { Jail().RequestBail(Second); }, "bail for a free hero"},
        {ExceptionCode::GeneralInsufficientCash,
         [&] {
             // Pays down to 239, one short of the price. This changes the gold for good, so the
             // case stands last and is exempt from the gold check in the loop.
             Inv().PayGold(Inv().Gold() - 239, false, false);
             Jail().RequestBail(Aldric);
         },
         "239 gold for 240"},
    };
    for (const auto& c : cases) {
        const int32_t held = user->Jail().captives->Count();
        const int32_t gold = Inv().Gold();
        const auto statistics = user->Statistics().GetValues().Count();
        // Cleared for each case so that an empty call list speaks for this action alone.
        front->Clear();
        EXPECT_EQ(c.code, CodeOf(c.action)) << c.what;
        EXPECT_TRUE(front->Calls().empty()) << c.what;
        EXPECT_EQ(held, user->Jail().captives->Count()) << c.what;
        // Compares the number of statistic entries, so a refused action that opened a new counter
        // would show here.
        EXPECT_EQ(statistics, user->Statistics().GetValues().Count()) << c.what;
        EXPECT_TRUE(c.code == ExceptionCode::GeneralInsufficientCash || gold == Inv().Gold()) << c.what;
    }
    EXPECT_FALSE(Buff());
    EXPECT_EQ(HeroStatus::Captured, own->Status());
    EXPECT_EQ(GemState::Installed, old->Hero()->Gems().TryGet(0)->get()->State());
    EXPECT_TRUE(triggers.empty());
}

TEST_F(JailControllerTest, ExecutionsGrantOrLengthenTheBuffCountAndLogAtTheAltar) {
    // The current alliance and the user's alliance ID are both 7, and the altar is at level 1, so
    // that the execution has an altar to be logged at.
    auto alliance = std::make_shared<Model::Alliance>();
    alliance->SetID(7);
    alliance->Territory().buildingLevels->Set(Model::AllianceBuilding::AlterFamilyID, 1);
    alliance->Status().UpdateValue(Model::ModifierTrait::ExecutionPointCapacityValue, 1, 1'000);
    game->SetCurrentAlliance(alliance);
    user->Alliance().SetAllianceID(7);
    std::vector<std::string> steps;
    // The two callbacks write down which path the controller takes: a start for a new buff, an
    // increase with its seconds for one already running.
    game->Item().BuffQueue().StartQueue = [&](Model::ModifierTrait) { steps.push_back("start"); };
    game->Item().BuffQueue().IncreaseQueue = [&](Model::ModifierTrait, int32_t s) {
        steps.push_back("increase " + std::to_string(s));
    };

    const auto first = Held(Aldric, 3, 3600); // exactly an hour: allowed
    const auto second = Held(Second, 1, 7200);
    Jail().Execute(first->CaptiveID(), "for the fallen");
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Jail::Execute.Name, front->Last().route);
    EXPECT_EQ(first->CaptiveID(), front->Last().Arg<int64_t>(0));
    EXPECT_EQ("for the fallen", front->Last().Arg<std::string>(1));
    // The captive is gone as soon as the request is sent, with no reply given.
    EXPECT_FALSE(user->Jail().Get(first->CaptiveID()));
    ASSERT_TRUE(Buff());
    EXPECT_EQ(JailController::ExecutionBuffItemID, Buff()->TargetID());
    // Rank 3: 600 × (1 + 0.2 × 2) = 840 seconds on top of the fixed 3600, so the buff ends 4440
    // seconds from now.
    EXPECT_EQ(now.AddSeconds(3600 + 840), Buff()->EndTime());
    // The rank counts once in the base and once for each rank up to its own.
    EXPECT_EQ(1, Stat(GameStatistics::ExecutedCaptive));
    EXPECT_EQ(1, Stat(GameStatistics::ExecutedCaptive, 3));
    EXPECT_EQ(0, Stat(GameStatistics::ExecutedCaptive, 4));
    EXPECT_EQ(1, alliance->Territory().HeroExecutionLogs().Count());

    // A second execution lengthens the running buff by its own seconds.
    Jail().Execute(second->CaptiveID(), "");
    // Rank 1 adds 3600 + 600 × 1 = 4200 seconds to the running end, not to the present time: 4440
    // + 4200 = 8640 seconds from now.
    EXPECT_EQ(now.AddSeconds(3600 + 840 + 3600 + 600), Buff()->EndTime());
    EXPECT_EQ((std::vector<std::string>{"start", "increase 4200"}), steps);
    EXPECT_EQ(2, Stat(GameStatistics::ExecutedCaptive));
    EXPECT_EQ(0, user->Jail().captives->Count());

    // A release only counts and sends.
    const auto third = Held(1401003, 2, 60);
    Jail().Release(third->CaptiveID(), "go home");
    EXPECT_EQ(Routes::Jail::Release.Name, front->Last().route);
    EXPECT_EQ("go home", front->Last().Arg<std::string>(1));
    EXPECT_EQ(1, Stat(GameStatistics::ReleasedCaptive, 2));
    EXPECT_EQ(0, user->Jail().captives->Count());
    // Taken back so that the alliance made here does not stay current after the test.
    game->SetCurrentAlliance(nullptr);
}

TEST_F(JailControllerTest, GemExtractionFollowsTheServersAnswer) {
    const auto captive = Held(Aldric, 1, 3600);
    // Taken once and read again after the answers, so it must show later changes to the hero's
    // gems.
    const auto gems = captive->Hero()->Gems();
    std::vector<bool> results;
    auto result = [&](bool intact) { results.push_back(intact); };
    const int32_t held = Inv().GetItemCount(GemItem);

    // An "ex" answer changes nothing and calls nobody back.
    Jail().ExtractGem(captive->CaptiveID(), 0, result);
    EXPECT_EQ(Routes::Jail::ExtractGem.Name, front->Last().route);
    EXPECT_EQ(0, front->Last().Arg<int32_t>(1));
    front->ReplyError(front->Last(), ExceptionCode::JailExtractionGemInvalid);
    Frame();
    EXPECT_TRUE(results.empty());
    // Sending the request does not count as a try. The counter moves only when the server answers
    // with a result.
    EXPECT_EQ(0, Stat(GameStatistics::TriedExtractCaptiveGem));

    // A false answer leaves the gem in its slot as damaged. A true one takes it out of the slot
    // and puts it in the inventory.
    const struct {
        bool intact;
        int32_t slot;
    } answers[] = {{false, 0}, {true, 1}};
    for (const auto& answer : answers) {
        // The first answer starts a cool-down of 43,200 seconds that would refuse the second
        // extraction. Setting the time to now lifts it, as a time equal to now is already allowed.
        captive->SetGemExtractionTime(now);
        Jail().ExtractGem(captive->CaptiveID(), answer.slot, result);
        front->Reply(front->Last(), std::any(answer.intact));
        Frame();
        EXPECT_EQ(now.AddSeconds(43'200), captive->GemExtractionTime()) << answer.intact;
    }
    EXPECT_EQ((std::vector<bool>{false, true}), results);
    EXPECT_EQ(GemState::Damaged, gems.TryGet(0)->get()->State());
    EXPECT_FALSE(gems.ContainsKey(1));
    EXPECT_EQ(held + 1, Inv().GetItemCount(GemItem));
    // Two tries from the two answers; the refused request before them is not among them.
    EXPECT_EQ(2, Stat(GameStatistics::TriedExtractCaptiveGem));
    EXPECT_EQ(1, Stat(GameStatistics::SucceedExtractCaptiveGem));
}

TEST_F(JailControllerTest, BailBuysTheHeroBackAndTheListsAreAskedFor) {
    auto hero = std::make_shared<Hero>(Aldric, 1, 3, 0, user.get());
    hero->SetRank(3);
    hero->SetLevel(10);
    hero->SetStatus(HeroStatus::Captured);
    hero->SetAvailableTime(DateTime(now.Ticks() + TimeSpan::TicksPerDay));
    user->Hero().Add(hero);
    // Set in the order Second, Aldric, while the request is expected to name Aldric first: the IDs
    // go out sorted. Second has no hero here, so the list is taken from the pillage entries and
    // not from the heroes.
    user->Hero().SetPillageUserID(Second, Owner);
    user->Hero().SetPillageUserID(Aldric, Owner);

    std::vector<Client::Controller::JailController::BailList> lists;
    Jail().RequestBailList([&](auto list) { lists.push_back(list); });
    EXPECT_EQ(Routes::Jail::RequestBailList.Name, front->Last().route);
    EXPECT_EQ((std::vector<int32_t>{Aldric, Second}), front->Last().Arg<std::vector<int32_t>>(0));
    auto list = std::make_shared<std::vector<std::shared_ptr<Model::BailListItemInfo>>>();
    list->push_back(std::make_shared<Model::BailListItemInfo>());
    front->Reply(front->Last(), std::any(list));
    Jail().RequestJailCaptiveList(Owner, [&](auto list) { lists.push_back(list); });
    EXPECT_EQ(Routes::Jail::RequestJailCaptiveList.Name, front->Last().route);
    EXPECT_EQ(Owner, front->Last().Arg<int32_t>(0));
    // The callback is still run, with a null list, so a caller has to be ready for one.
    front->Reply(front->Last(), std::any()); // a reply without a value
    Frame();
    ASSERT_EQ(2u, lists.size());
    EXPECT_EQ(list, lists[0]);
    EXPECT_FALSE(lists[1]);

    // Rank 3, level 10: 100 + 10 × 1.4 × 10 = 240 gold.
    const int32_t gold = Inv().Gold();
    Jail().RequestBail(Aldric);
    EXPECT_EQ(Routes::Jail::RequestBail.Name, front->Last().route);
    EXPECT_EQ(Aldric, front->Last().Arg<int32_t>(0));
    // The payment, the status and the pillage entry all change at once, before any reply to the
    // bail request.
    EXPECT_EQ(gold - 240, Inv().Gold());
    EXPECT_EQ(HeroStatus::Normal, hero->Status());
    EXPECT_FALSE(user->Hero().PillageUserIDs().ContainsKey(Aldric));
    ASSERT_EQ(1u, triggers.size());
    EXPECT_EQ(TriggerType::HeroReturned, triggers[0].first);
    EXPECT_EQ(hero, std::any_cast<std::shared_ptr<Hero>>(triggers[0].second));
}

// A scene that counts the resource refreshes the controller asks for (the HUD's gold and resources).
int resourceRefreshes = 0;
// The scene is named to the manager by type only, so its count lives outside the class, where the
// test can reset and read it.
class RefreshCountingScene : public Client::Scene, public Testing::QuietContentHandler {
public:
    Motor::Routine StartSequence() override {
        ReadyToHandler = true;
        co_return;
    }
    void UpdateResource() override { ++resourceRefreshes; }
};

// The bail is paid at once, and the HUD is told: its gold read the figure from before the bail until
// something else refreshed it.
TEST_F(JailControllerTest, PayingBailRefreshesTheShownGold) {
    Client::SceneManager::Instance()->ChangeScene<RefreshCountingScene>();
    // The change of scene takes several frames. The wait is bounded at 20 so that a change that
    // hangs fails at the cast below instead of looping forever.
    for (int i = 0; i < 20 && Client::SceneManager::Instance()->IsChanging(); ++i)
        Frames(1);
    Frames(1);
    ASSERT_NE(Client::SceneManager::Instance()->SceneCast<RefreshCountingScene>(), nullptr);
    auto hero = std::make_shared<Hero>(Aldric, 1, 3, 0, user.get());
    hero->SetStatus(HeroStatus::Captured);
    hero->SetAvailableTime(DateTime(now.Ticks() + TimeSpan::TicksPerDay));
    user->Hero().Add(hero);
    user->Hero().SetPillageUserID(Aldric, Owner);
    // Reset after the scene is up and the hero is added, so that only refreshes caused by the bail
    // are counted.
    resourceRefreshes = 0;
    const int32_t gold = Inv().Gold();
    Jail().RequestBail(Aldric);
    // No level is set on this hero, so only the fall in gold is checked here, not the exact price.
    EXPECT_LT(Inv().Gold(), gold);
    EXPECT_EQ(resourceRefreshes, 1) << "the bail left the shown gold as it was";
}

TEST_F(JailControllerTest, CaptureAndBailNotices) {
    // Put in the jail with its term already over, to see that a capture notice clears it out.
    const auto released = Held(Second, 1, 2 * 86400);
    const auto captive = Held(Aldric, 2, 0, false);
    for (int i = 0; i < 2; ++i) {
        front->Notice(Notices::Jail::Capture, captive);
        Frame();
    }
    // Held once, counted twice; a captive whose term is over was cleaned out.
    EXPECT_EQ(1, user->Jail().captives->Count());
    EXPECT_EQ(captive, user->Jail().Get(captive->CaptiveID()));
    EXPECT_FALSE(user->Jail().captives->ContainsKey(released->CaptiveID()));
    EXPECT_EQ(2, Stat(GameStatistics::CapturedCaptive, 2));

    // The same bail is announced twice. The second time the captive has left the jail, yet the 75
    // gold is still paid and the trigger still fires, with a null captive.
    const struct {
        int64_t captiveID;
        bool present;
    } bails[] = {{captive->CaptiveID(), true}, {captive->CaptiveID(), false}};
    for (const auto& bail : bails) {
        const int32_t gold = Inv().GetFreeGold();
        front->Notice(Notices::Jail::ResponseBail, bail.captiveID, int32_t{75});
        Frame();
        EXPECT_EQ(gold + 75, Inv().GetFreeGold());
        // Stops the test before back() is called on an empty list.
        ASSERT_FALSE(triggers.empty());
        EXPECT_EQ(TriggerType::CaptiveBailed, triggers.back().first);
        EXPECT_EQ(bail.present ? captive : nullptr,
                  std::any_cast<std::shared_ptr<Captive>>(triggers.back().second));
    }
    EXPECT_EQ(0, user->Jail().captives->Count());
    // Called directly and not through a notice, so that CodeOf can catch the exception. A negative
    // amount is refused as an invalid deposit.
    EXPECT_EQ(ExceptionCode::GeneralInvalidGoldDeposit, CodeOf([&] { Jail().ProcessResponseBail(1, -5); }));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
