// The hero controller over the recording front: each action's local checks, its model change and its
// send, the queue of the hall, gems, the council and the prisoner notices.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controllers/HeroController.h"
#include "data/HeroFamily.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "model/common/Gem.h"
#include "model/user/CityQueue.h"
#include "model/user/GameStatistics.h"
#include "model/user/Hero.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::HeroController;
using Client::Controller::HeroEffectType;
using Model::Hero;
using Model::HeroStatus;

// Sample families: 1401001 and 1401002 start at rank 1 (summon 1000/1200 food and wood, 10 of item
// 1700002), 1401003 starts at rank 2 (4000 food, 20 items); 1401007 is the event hero.
constexpr int32_t Aldric = 1401001;
constexpr int32_t Second = 1401002;
constexpr int32_t RankTwo = 1401003;
constexpr int32_t EventHero = Model::HeroFamily::EventHeroID;
constexpr int32_t SummonItem = 1700002;
constexpr int32_t Gem = 1990101;    // a next level 1990102 exists
constexpr int32_t GemTop = 1990102; // no 1990103

// Fills in the three fields these tests rely on and leaves the rest of the item at its defaults.
// The value matters to the tests: it sets how many gem counters rise and how much experience an
// item gives.
std::shared_ptr<Model::Item> MakeItem(int32_t id, Model::ModifierTrait trait, int32_t value) {
    auto item = std::make_shared<Model::Item>();
    item->id = id;
    item->modifierTrait = trait;
    item->modifierValue = value;
    return item;
}

// Each test starts with a logged-in user who has ample resources, gold and 100 summon items, so a
// refusal comes from the condition under test and not from an empty purse. Heroes are placed
// straight into the model, actions go through the controller, and the results are read from the
// model and from the recorded sends.
class HeroControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        // The gem rows and the revival rate are added before the login below, so they are already
        // in the tables when the user is built.
        tables
            .Extend<Model::Item>("Item", {MakeItem(Gem, Model::ModifierTrait::CouncilSkillUpgrade, 2),
                                          MakeItem(GemTop, Model::ModifierTrait::CouncilSkillUpgrade, 3)})
            .Extend<Model::MagicValue>("magicValue", {Magic("magic.InitValue.RevivalHeroRSSRate", 900)});
        user = Login();
        Inv().IncreaseResource(Model::Resource(100'000, 100'000, 100'000, 100'000));
        Inv().DepositGold(10'000, 0);
        Inv().AddItem(SummonItem, 100);
        effects.clear();
        // Set after the login, so the list holds just the effects the test itself triggers. The
        // lambda captures the fixture, which is why TearDown has to take it off again.
        Heroes().LoadCollectorEffect = [this](HeroEffectType type, int32_t id) {
            effects.emplace_back(type, id);
        };
    }
    void TearDown() override {
        // Done before the base class tears down, because the callback points into this fixture and
        // Heroes() still needs the game to reach the controller.
        Heroes().LoadCollectorEffect = nullptr;
        user.reset();
        ControllerTest::TearDown();
    }

    HeroController& Heroes() { return game->Hero(); }
    Model::UserComponents::UserInventoryComponent& Inv() { return user->Inventory(); }
    // Puts a hero into the model without going through the controller, so nothing is paid, queued
    // or sent. The returned pointer is the same object the user holds, and a test can watch it
    // change until something replaces the hero. The hero receives its user as a raw pointer.
    std::shared_ptr<Hero> Own(int32_t family, HeroStatus status = HeroStatus::Normal) {
        auto hero = std::make_shared<Hero>(Model::HeroFamily::Get(family), status, user.get());
        user->Hero().Add(hero);
        return hero;
    }
    int64_t Stat(int32_t key) const { return user->Statistics().Get(key); }

    // A snapshot of what a refused action must leave alone.
    struct Snapshot {
        // The order of these fields must match the braces in Take(), which fills them by position.
        // Heroes are compared by number and the queue by its presence, so a changed status or end
        // time does not show here and needs its own check.
        int32_t food, mana, gold, items;
        int64_t heroes;
        bool queue;
        bool operator==(const Snapshot&) const = default;
    };
    Snapshot Take() {
        return {Inv().Resource().food,          Inv().Resource().mana,         Inv().Gold(),
                Inv().GetItemCount(SummonItem), user->Hero().Heroes().Count(), user->Hero().IsQueue()};
    }
    // Compares the model before and after the refused action, on top of the fixture's own check of
    // the code and the send. The action must therefore not be prepared inside the lambda: a change
    // made there would count as a change by the refusal.
    void ExpectRefused(ExceptionCode code, const std::function<void()>& action, const std::string& what) {
        const auto before = Take();
        ExpectRefusedUnsent(code, action, what);
        EXPECT_TRUE(before == Take()) << what;
    }

    ScopedTables tables;
    std::shared_ptr<Model::User> user;
    // The type and hero id of every effect reported through the callback, oldest first.
    std::vector<std::pair<HeroEffectType, int32_t>> effects;
};

// The three heroes are in the states their actions need: one not owned, one alive and one dead.
// The second summon names Aldric, who is already owned, yet the refusal is about the queue; with
// an empty queue the same call gives HeroAlreadyExist, so the queue is checked before ownership.
TEST_F(HeroControllerTest, StartsTakeTheCostQueueTheJobAndSend) {
    Own(Aldric);
    Own(Second, HeroStatus::Dead);
    struct Case {
        const char* route;
        int32_t hero;
        std::function<void(HeroController&, int32_t)> start;
        int32_t foodTaken, itemsTaken;
    };
    const Case cases[] = {
        {"hero/startsummon", RankTwo, [](HeroController& c, int32_t id) { c.StartSummon(id); }, 4000, 20},
        {"hero/startrankup", Aldric, [](HeroController& c, int32_t id) { c.StartRankUp(id); }, 2000, 20},
        // a timed revive takes only the resources of its cost
        {"hero/startrevive", Second, [](HeroController& c, int32_t id) { c.StartRevive(id); }, 600, 0},
    };
    for (const auto& c : cases) {
        // Taken anew for each case, so the costs are measured as differences and what earlier
        // cases spent does not matter.
        const auto before = Take();
        front->Clear();
        c.start(Heroes(), c.hero);
        // Stops the test here if nothing was sent, since the lines below read the last call.
        ASSERT_EQ(1u, front->Calls().size()) << c.route;
        EXPECT_EQ(c.route, front->Last().route);
        EXPECT_EQ(c.hero, front->Last().Arg<int32_t>(0));
        EXPECT_EQ(nullptr, front->Last().request) << "fire and forget";
        // Must hold before the queue is dereferenced on the next line.
        ASSERT_TRUE(user->Hero().IsQueue());
        EXPECT_EQ(c.hero, user->Hero().Queue()->TargetID());
        EXPECT_EQ(before.food - c.foodTaken, Inv().Resource().food) << c.route;
        EXPECT_EQ(before.items - c.itemsTaken, Inv().GetItemCount(SummonItem)) << c.route;
        // Any job of the hall blocks a second one; the event summon runs beside it.
        ExpectRefused(
            ExceptionCode::HeroQueueAlreadyExist, [&] { Heroes().StartSummon(Aldric); },
            std::string(c.route) + " then summon");
        // Empties the hall in the model alone, without a send or a refund. Without it the next
        // case would be refused because of this one's job.
        user->Hero().ClearQueue();
    }
}

TEST_F(HeroControllerTest, RefusedStartsAndInstantsChangeNothing) {
    Own(Aldric);
    Own(Second, HeroStatus::Dead);
    // All cases run against the same two heroes and an empty hall. As a refusal changes nothing,
    // their order is free and a new one can be put anywhere.
    const struct {
        ExceptionCode code;
        std::function<void(HeroController&)> action;
        const char* what;
    } cases[] = {
        {ExceptionCode::HeroInvalidID, [](HeroController& c) { c.StartSummon(1409999); }, "unknown family"},
        {ExceptionCode::HeroAlreadyExist, [](HeroController& c) { c.StartSummon(Aldric); }, "summon owned"},
        {ExceptionCode::HeroNotExist, [](HeroController& c) { c.StartRankUp(RankTwo); }, "rank up not owned"},
        {ExceptionCode::HeroInvalidStatus, [](HeroController& c) { c.StartRevive(Aldric); }, "revive alive"},
        {ExceptionCode::HeroAlreadyExist, [](HeroController& c) { c.InstantSummon(Aldric); },
         "instant owned"},
        {ExceptionCode::HeroInvalidStatus, [](HeroController& c) { c.InstantRevive(Aldric); },
         "instant alive"},
        {ExceptionCode::HeroInvalidQueue, [](HeroController& c) { c.CompleteSummon(); }, "no queue"},
        {ExceptionCode::HeroInvalidQueue, [](HeroController& c) { c.Shorten(); }, "shorten no queue"},
        {ExceptionCode::HeroInvalidQueue, [](HeroController& c) { c.Cancel(); }, "cancel no queue"},
        {ExceptionCode::HeroInvalidQueue, [](HeroController& c) { c.CompleteEventSummon(); },
         "no event queue"},
    };
    for (const auto& c : cases)
        ExpectRefused(
            c.code, [&] { c.action(Heroes()); }, c.what);

    // With no items left, the same shortage is reported differently: the timed summon gives one
    // code for its whole cost, the instant summon a code of its own for items.
    Inv().RemoveItem(SummonItem, Inv().GetItemCount(SummonItem));
    ExpectRefused(
        ExceptionCode::GeneralUnsatisfiedCost, [&] { Heroes().StartSummon(RankTwo); }, "items short");
    ExpectRefused(
        ExceptionCode::GeneralInsufficientItem, [&] { Heroes().InstantSummon(RankTwo); },
        "instant items short");
    // Items enough, gold short: the charge fails before the items are used.
    Inv().AddItem(SummonItem, 100);
    // Spends all the gold, so the 100 items cover the 20 needed and just the charge can fail. The
    // snapshot then shows that all 100 are still there.
    Inv().PayGold(Inv().Gold(), false, false);
    ExpectRefused(
        ExceptionCode::GeneralInsufficientCash, [&] { Heroes().InstantSummon(RankTwo); },
        "instant gold short");
}

// Tests both sides of the limit: one step before the end is refused, and the end itself is already
// enough.
TEST_F(HeroControllerTest, CompletionWaitsForTheEndTimeExactly) {
    Heroes().StartSummon(RankTwo);
    const int32_t end = user->Hero().Queue()->EndTime();
    Advance(end - user->Time() - 1);
    // Advance moves the fixture's clock, and the user has to be given the new time separately.
    // Leaving this out would keep the model at the old moment.
    user->SetNow(now);
    ExpectRefused(
        ExceptionCode::HeroFinishSummonTimeInvalid, [&] { Heroes().CompleteSummon(); }, "early");
    Advance(1);
    user->SetNow(now);
    // Read just before completing, so the check below sees the step of one made by the completion
    // and not by the start.
    const int64_t summons = Stat(261);
    Heroes().CompleteSummon();
    EXPECT_EQ(Routes::Hero::CompleteSummon.Name, front->Last().route);
    EXPECT_FALSE(user->Hero().IsQueue());
    ASSERT_TRUE(user->Hero().Get(RankTwo));
    EXPECT_EQ(2, user->Hero().Get(RankTwo)->Rank()); // a family starting at rank 2 still counts under 261
    EXPECT_EQ(summons + 1, Stat(261));
    // Exactly one entry also shows that neither the start nor the early, refused completion
    // reported an effect.
    ASSERT_EQ(1u, effects.size());
    EXPECT_EQ(HeroEffectType::Summoned, effects[0].first);
}

TEST_F(HeroControllerTest, RankUpCompletionShortenAndCancel) {
    const auto hero = Own(Aldric);
    Heroes().StartRankUp(Aldric);
    // Taken after the start, so the drop seen below is the price of shortening alone.
    const int32_t gold = Inv().Gold();
    Heroes().Shorten();
    EXPECT_EQ(Routes::Hero::Shorten.Name, front->Last().route);
    EXPECT_LT(Inv().Gold(), gold);
    // The job now counts as finished, which is why CompleteRankUp succeeds further down without
    // the clock being moved.
    EXPECT_LE(user->Hero().Queue()->EndTime(), user->Time());
    // Past the end, shortening again costs nothing.
    const int32_t after = Inv().Gold();
    Heroes().Shorten();
    EXPECT_EQ(after, Inv().Gold());
    Heroes().CompleteRankUp();
    EXPECT_EQ(Routes::Hero::CompleteRankUp.Name, front->Last().route);
    EXPECT_EQ(2, hero->Rank());
    EXPECT_EQ(1, Stat(262));

    // Cancelling a summon gives back half of its cost, rounded up, and says so.
    Heroes().StartSummon(Second); // 1200 food and wood, 10 items
    // Taken after the cost was paid, so the refund shows as a gain: 1200 / 2 = 600 food and 10 / 2
    // = 5 items.
    const auto before = Take();
    Heroes().Cancel();
    EXPECT_EQ(Routes::Hero::Cancel.Name, front->Last().route);
    EXPECT_FALSE(user->Hero().IsQueue());
    EXPECT_EQ(before.food + 600, Inv().Resource().food);
    EXPECT_EQ(before.items + 5, Inv().GetItemCount(SummonItem));
    // Reading the last element of an empty list is undefined, so the test has to stop here if no
    // toast was shown.
    ASSERT_FALSE(shown.toasts.empty());
    EXPECT_EQ(Model::ToastTrait::HeroSummonCancel, shown.toasts.back().first);
}

// The steps build on each other: the summon and the revive leave the hall free for the timed job
// that follows, and that job stays in place while the event summon starts and completes.
TEST_F(HeroControllerTest, InstantOperationsPayAndChangeTheHeroAtOnce) {
    const auto dead = Own(Second, HeroStatus::Dead);
    const auto before = Take();
    Heroes().InstantSummon(Aldric);
    EXPECT_EQ(Routes::Hero::InstantSummon.Name, front->Last().route);
    ASSERT_TRUE(user->Hero().Get(Aldric));
    EXPECT_LT(Inv().Gold(), before.gold); // the time is paid in gold
    EXPECT_EQ(before.items - 10, Inv().GetItemCount(SummonItem));

    // An instant revive takes its items only: no gold, no resources.
    const auto mid = Take();
    Heroes().InstantRevive(Second);
    EXPECT_EQ(Routes::Hero::InstantRevive.Name, front->Last().route);
    EXPECT_EQ(HeroStatus::Normal, dead->Status());
    EXPECT_EQ(mid.gold, Inv().Gold());
    EXPECT_EQ(mid.food, Inv().Resource().food);

    // The event summon has its own queue and is not blocked by the hall's job.
    Heroes().StartSummon(RankTwo);
    // Read after the hall's summon has taken its 4000 food, so an unchanged amount proves that the
    // event start is free.
    const int32_t food = Inv().Resource().food;
    Heroes().StartEventQueue();
    EXPECT_EQ(Routes::Hero::StartEventQueue.Name, front->Last().route);
    EXPECT_EQ(EventHero, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(food, Inv().Resource().food); // nothing is paid
    ASSERT_TRUE(user->Hero().EventQueue());
    // Long enough for the event job to be completed; the hall's job is not completed here,
    // whatever its end time.
    Advance(3600);
    user->SetNow(now);
    Heroes().CompleteEventSummon();
    EXPECT_EQ(Routes::Hero::CompleteEventSummon.Name, front->Last().route);
    EXPECT_TRUE(user->Hero().Get(EventHero));
    EXPECT_FALSE(user->Hero().EventQueue());
    // Completing the event summon clears its own queue and must leave the hall's job alone.
    EXPECT_TRUE(user->Hero().IsQueue());
}

TEST_F(HeroControllerTest, RevivalRankUpExperienceAndRestoringSendTheirArguments) {
    constexpr int32_t XpItem = 1990301; // 100 experience each
    ScopedTables more;
    // Added after the login, unlike the gem rows; the controller finds the row when the item is
    // fed.
    more.Extend<Model::Item>("Item", {MakeItem(XpItem, Model::ModifierTrait::AddHeroXPValue, 100)});
    Inv().AddItem(XpItem, 5);
    const auto aldric = Own(Aldric);
    const auto dead = Own(Second, HeroStatus::Dead);
    // Installs the gem directly on the hero, so no item is needed and no counter is touched. It is
    // then marked as damaged to give the restoring case something to repair.
    aldric->AddGem(Gem, 0);
    aldric->Gems().TryGet(0)->get()->SetState(Model::GemState::Damaged);
    // Starts the revive and moves the clock to its end beforehand, because the first case
    // completes it and the loop clears the record of this send.
    Heroes().StartRevive(Second);
    Advance(user->Hero().Queue()->EndTime() - user->Time());
    user->SetNow(now);
    const int32_t exp = aldric->Exp();
    // These two are filled in by the restoring case just before it acts, so anything the earlier
    // cases spent is left out of its sums. The lambdas capture them by reference and must not
    // outlive the test body.
    int32_t mana = 0;
    int32_t summonItems = 0;
    struct Case {
        const char* route;
        std::function<void()> act;
        std::vector<int32_t> args;
        std::function<void()> check;
    };
    // The cases share one user and run in this order. The experience check counts from before the
    // rank up, so it also shows that an instant rank up leaves experience as it was: two items of
    // 100 add 200.
    const Case cases[] = {
        {"hero/completerevive",
         [&] { Heroes().CompleteRevive(); },
         {},
         [&] {
             EXPECT_EQ(HeroStatus::Normal, dead->Status());
             EXPECT_FALSE(user->Hero().IsQueue());
             // A failed ASSERT leaves just this lambda, not the test, so the loop would go on with
             // the next case.
             ASSERT_FALSE(effects.empty());
             EXPECT_EQ(std::make_pair(HeroEffectType::Revived, Second), effects.back());
         }},
        {"hero/instantrankup",
         [&] { Heroes().InstantRankUp(Aldric); },
         {Aldric},
         [&] {
             EXPECT_EQ(2, aldric->Rank());
             EXPECT_EQ(1, Stat(262));
             EXPECT_EQ(std::make_pair(HeroEffectType::RankUp, Aldric), effects.back());
         }},
        {"hero/feedexpitem",
         [&] { Heroes().FeedExpItem(Aldric, XpItem, 2); },
         {Aldric, XpItem, 2},
         [&] {
             EXPECT_EQ(exp + 200, aldric->Exp());
             EXPECT_EQ(3, Inv().GetItemCount(XpItem));
         }},
        // A rank-1 gem's restoring costs 200 mana and 5 of item 1700002.
        {"hero/restoregem",
         [&] {
             mana = Inv().Resource().mana;
             summonItems = Inv().GetItemCount(SummonItem);
             Heroes().RestoreGem(Aldric, 0);
         },
         {Aldric, 0},
         [&] {
             EXPECT_EQ(Model::GemState::Installed, aldric->Gems().TryGet(0)->get()->State());
             EXPECT_EQ(mana - 200, Inv().Resource().mana);
             EXPECT_EQ(summonItems - 5, Inv().GetItemCount(SummonItem));
         }},
    };
    for (const auto& c : cases) {
        // The checks inside the lambdas carry no message of their own, so this names the route
        // when one of them fails.
        SCOPED_TRACE(c.route);
        front->Clear();
        c.act();
        ASSERT_EQ(1u, front->Calls().size());
        EXPECT_EQ(c.route, front->Last().route);
        EXPECT_EQ(nullptr, front->Last().request) << "fire and forget";
        // Guards the loop below against reading an argument that was not sent, and catches extra
        // ones.
        ASSERT_EQ(c.args.size(), front->Last().values.size());
        for (std::size_t i = 0; i < c.args.size(); ++i)
            EXPECT_EQ(c.args[i], front->Last().Arg<int32_t>(i)) << "argument " << i;
        c.check();
    }
}

// Several cases are wrong in two ways to fix which check wins. Item 1990199 has no row and is not
// held either, and the missing row is reported; on an occupied slot the same item gives
// GemAlreadyExist.
TEST_F(HeroControllerTest, GemsCheckInOrderAndSendTheirArguments) {
    const auto hero = Own(Aldric);
    // One gem is held, so the slot 5 case cannot fail for lack of the item, and the successful
    // AddGem below uses it up.
    Inv().AddItem(Gem, 1);
    const struct {
        ExceptionCode code;
        std::function<void(HeroController&)> action;
        const char* what;
    } refused[] = {
        {ExceptionCode::HeroNotExist, [](HeroController& c) { c.AddGem(RankTwo, Gem, 0); }, "not owned"},
        {ExceptionCode::ItemInvalidID, [](HeroController& c) { c.AddGem(Aldric, 1990199, 0); },
         "no item row"},
        {ExceptionCode::GemInvalidSlotIndex, [](HeroController& c) { c.AddGem(Aldric, Gem, 5); }, "slot 5"},
        {ExceptionCode::GemNotEnough, [](HeroController& c) { c.AddGem(Aldric, GemTop, 0); }, "none held"},
        {ExceptionCode::GemNotExist, [](HeroController& c) { c.RemoveGem(Aldric, 1); }, "remove empty"},
        {ExceptionCode::GemNotExist, [](HeroController& c) { c.StrengthenGem(Aldric, 1); },
         "strengthen empty"},
    };
    for (const auto& c : refused)
        ExpectRefused(
            c.code, [&] { c.action(Heroes()); }, c.what);

    Heroes().AddGem(Aldric, Gem, 0);
    EXPECT_EQ(Routes::Hero::AddGem.Name, front->Last().route);
    EXPECT_EQ(Gem, front->Last().Arg<int32_t>(1));
    EXPECT_EQ(0, front->Last().Arg<int32_t>(2));
    EXPECT_EQ(0, Inv().GetItemCount(Gem));
    // The gem's value is 2, so the counters 1100, 1101 and 1102 rise by one; the two ends are
    // checked here.
    EXPECT_EQ(1, Stat(1100)); // +1 under 1100 + i for every i up to the item's value
    EXPECT_EQ(1, Stat(1102));
    // The occupied slot is refused before the item is looked at.
    ExpectRefused(
        ExceptionCode::GemAlreadyExist, [&] { Heroes().AddGem(Aldric, 1990199, 0); }, "occupied");

    // Strengthening needs four more of the gem's item.
    Inv().AddItem(Gem, 3);
    ExpectRefused(
        ExceptionCode::GemNotEnough, [&] { Heroes().StrengthenGem(Aldric, 0); }, "three held");
    // The fourth loose gem makes the difference. The installed one is not counted, and all four
    // are used up as the slot moves on to 1990102.
    Inv().AddItem(Gem, 1);
    Heroes().StrengthenGem(Aldric, 0);
    EXPECT_EQ(Routes::Hero::StrengthenGem.Name, front->Last().route);
    EXPECT_EQ(GemTop, hero->Gems().TryGet(0)->get()->ItemID());
    EXPECT_EQ(0, Inv().GetItemCount(Gem));
    // Four are held, enough for another step, so the refusal can come only from there being no
    // next level.
    Inv().AddItem(GemTop, 4);
    ExpectRefused(
        ExceptionCode::GemAlreadyMaxLevel, [&] { Heroes().StrengthenGem(Aldric, 0); }, "top level");

    Heroes().RemoveGem(Aldric, 0);
    EXPECT_EQ(Routes::Hero::RemoveGem.Name, front->Last().route);
    EXPECT_FALSE(hero->Gems().ContainsKey(0));
    EXPECT_EQ(4, Inv().GetItemCount(GemTop)); // a removed gem is destroyed
}

TEST_F(HeroControllerTest, CouncilSlotsAndStatuses) {
    Own(Aldric);
    Own(Second, HeroStatus::Dead);
    // The hero is alive and free, which leaves the slot as the reason; the next case turns this
    // round with an open slot and a dead hero.
    ExpectRefused(
        ExceptionCode::HeroNominationSlotLocked, [&] { Heroes().SetNomination(Aldric, 5); },
        "final slot without the VIP buff");
    ExpectRefused(
        ExceptionCode::HeroCantBeNominated, [&] { Heroes().SetNomination(Second, 0); }, "dead hero");
    Heroes().SetNomination(Aldric, 0);
    EXPECT_EQ(Routes::Hero::SetNomination.Name, front->Last().route);
    EXPECT_TRUE(user->Hero().IsNominationHero(Aldric));
    ExpectRefused(
        ExceptionCode::HeroAlreadyNominated, [&] { Heroes().SetNomination(Aldric, 0); }, "twice");
    EXPECT_EQ(1, Heroes().GetAvailableCount());
    EXPECT_TRUE(Heroes().IsHeroLock(RankTwo)); // the city lacks the family's building
    // An unknown family id gives false here and is not refused as it is by StartSummon.
    EXPECT_FALSE(Heroes().IsHeroLock(1409999));
    // The item is not an experience item either, so this also fixes that the hero's status is
    // checked first.
    ExpectRefused(
        ExceptionCode::HeroInvalidStatus, [&] { Heroes().FeedExpItem(Second, SummonItem, 1); },
        "feed a dead hero");
    ExpectRefused(
        ExceptionCode::HeroAddExpFailed, [&] { Heroes().FeedExpItem(Aldric, SummonItem, 1); },
        "not an experience item");
    // The item is of the wrong kind here too, but with 101 asked and 100 held the shortage is
    // reported. The amount is therefore checked before the kind.
    ExpectRefused(
        ExceptionCode::GeneralUnsatisfiedCost, [&] { Heroes().FeedExpItem(Aldric, SummonItem, 101); },
        "more than held");
}

TEST_F(HeroControllerTest, PrisonerNoticesReplaceTheHeroes) {
    Own(Aldric);
    Own(Second);
    // Nominated through the model rather than the controller, as this test is about the notice
    // taking the seat away again.
    user->Hero().SetNomination(Aldric, 0);
    // Builds a hero as a notice brings it: a new object without a user, held for another hour. It
    // replaces the owned one, so the checks look the hero up again by family instead of keeping
    // the pointer from Own.
    auto captured = [&](int32_t family) {
        auto hero = std::make_shared<Hero>(Model::HeroFamily::Get(family), HeroStatus::Captured, nullptr);
        hero->SetAvailableTime(DateTime(now.Ticks() + 3600 * TimeSpan::TicksPerSecond));
        return hero;
    };
    SortedDictionary<int32_t, int32_t> captors;
    captors.Set(Aldric, 77);
    // The list type is spelled out because a std::any can only be read back as exactly the type
    // stored in it.
    front->Notice(
        Notices::Hero::Captured,
        {std::any(HeroController::HeroList{captured(Aldric), captured(Second)}), std::any(captors)});
    // Each notice in this test is followed by a frame before its result is read; keep that order
    // when adding one.
    Frame();
    EXPECT_EQ(HeroStatus::Captured, user->Hero().Get(Aldric)->StoredStatus());
    EXPECT_FALSE(user->Hero().IsNominationHero(Aldric));
    EXPECT_EQ(77, *user->Hero().PillageUserIDs().TryGet(Aldric));
    ASSERT_FALSE(shown.toasts.empty());
    EXPECT_EQ(Model::ToastTrait::HeroBecomePrisoner, shown.toasts.back().first);
    // The toast's text is the number of heroes in the notice, not a name as in the single notices
    // below.
    EXPECT_EQ("2", shown.toasts.back().second);

    // Invalid stands for no toast at all. The cases follow one another on the same hero, who goes
    // from captured to released, dead and normal, so each notice has a different status to
    // replace.
    const struct {
        const char* notice;
        HeroStatus status;
        Model::ToastTrait toast;
    } single[] = {
        {"hero/release", HeroStatus::Released, Model::ToastTrait::HeroReleased},
        {"hero/execute", HeroStatus::Dead, Model::ToastTrait::HeroExecuted},
        {"hero/gemextracted", HeroStatus::Normal, Model::ToastTrait::Invalid},
    };
    for (const auto& c : single) {
        // Counted before the notice, so a toast left over from an earlier case cannot pass for a
        // new one.
        const auto toasts = shown.toasts.size();
        front->Notice(c.notice,
                      {std::any(std::make_shared<Hero>(Model::HeroFamily::Get(Aldric), c.status, nullptr))});
        Frame();
        EXPECT_EQ(c.status, user->Hero().Get(Aldric)->StoredStatus()) << c.notice;
        if (c.toast == Model::ToastTrait::Invalid) {
            EXPECT_EQ(toasts, shown.toasts.size()) << c.notice;
        } else {
            // Asks for exactly one more toast and stops otherwise, since the lines below would
            // then read an older one.
            ASSERT_EQ(toasts + 1, shown.toasts.size()) << c.notice;
            EXPECT_EQ(c.toast, shown.toasts.back().first);
            EXPECT_EQ(user->Hero().Get(Aldric)->Name(), shown.toasts.back().second);
        }
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
