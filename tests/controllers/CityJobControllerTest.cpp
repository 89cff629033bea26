// The training, treatment, study and wake-up controllers over the recording front: each timed job's start,
// shortening, collection and cancel, the instant forms, the local checks that keep a refused action from
// changing anything or reaching the server, and the notifications of finished jobs.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/ItemController.h"
#include "controllers/StudyController.h"
#include "controllers/TrainingController.h"
#include "controllers/TreatmentController.h"
#include "controllers/WakeupController.h"
#include "core/MathHelper.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/Modifier.h"
#include "data/PushNotification.h"
#include "data/Research.h"
#include "data/Troop.h"
#include "model/records/ServerRecords.h"
#include "model/user/CityQueue.h"
#include "model/user/GameStatistics.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "platform/LocalPushNotificationManager.h"
#include "tests/controllers/ControllerFixture.h"
#include "tests/support/ModelTesting.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::LocalPushNotificationManager;
using Client::Controller::ItemModifier;
using Client::Controller::TrainingController;
using Client::Controller::TreatmentController;
using Model::ModifierTrait;

// Sample troops: 2201001 and 2202001 cost 50 food and 50 wood for 10 seconds, power 1. Added here: a golem
// family 2205000 whose troop 2205001 costs 100 food for 60 seconds, power 20.
constexpr int32_t Infantry = 2201001;
// Cavalry costs and takes the same as infantry, so it can serve as the other troop in the same
// building or clinic without changing a figure.
constexpr int32_t Cavalry = 2202001;
constexpr int32_t Golem = 2205001;
// Used as the key of a training job: the army's trainings and the pending notifications are both
// looked up by it. Barracks + 1 serves as a second building, whose job runs beside the first.
constexpr int32_t Barracks = 1020001;
// Sample research family 101100: level 1 (101101) costs 200 food, 200 wood, 50 iron for 60 seconds, level 2
// 400 food for 300 seconds. Family 101200 tops out at level 2 (101202).
constexpr int32_t EconomyNone = 101100;
// A research is identified by the id of the level held. The family id 101100 stands for nothing
// learnt yet, and GetResearch(101100) answers 101101 once the first level is complete.
constexpr int32_t EconomyOne = 101101;

// Golems need a family of their own because they are counted against a capacity and announce their
// end under another notification key than soldiers do.
std::shared_ptr<Model::TroopFamily> GolemFamily() {
    auto troop = std::make_shared<Model::Troop>();
    troop->id = Golem;
    troop->tier = 1;
    troop->power = 20;
    // The time in seconds comes first, then the food: 60 seconds and 100 food each, so two golems
    // make 120 seconds of work.
    troop->cost = std::make_shared<Model::Cost>(60, 100, 0, 0, 0);
    auto family = std::make_shared<Model::TroopFamily>();
    family->id = 2205000;
    family->category = Model::TroopCategory::Golem;
    family->trait = Model::TroopTrait::Golem;
    family->tierTroops = std::vector<std::shared_ptr<const Model::Troop>>{troop};
    return family;
}

// The key is both what the tests compare on a pending notification and the base of its text, so
// each row can be told from the others.
std::shared_ptr<Model::PushNotification> PushRow(int32_t order, const char* key) {
    auto row = std::make_shared<Model::PushNotification>();
    row->order = order;
    row->key = key;
    row->settingGroup = Model::SettingGroupTrait::Troop;
    row->desc = Model::TranslatedText::Of(std::string(key), std::string(key) + " text");
    return row;
}

class CityJobControllerTest : public ControllerTest {
protected:
    // Prepares a city that can afford each job the tests start. The base fixture comes first, then
    // the table rows, then the login, and only then the stock that is put on the logged-in player.
    void SetUp() override {
        ControllerTest::SetUp();
        using Model::CalculateUnit;
        tables.Extend<Model::TroopFamily, Model::Troop>("Troop", {GolemFamily()})
            .Extend<Model::Modifier>(
                "Modifier", {ModifierRow(ModifierTrait::SpeedupTrainSoldierRate, CalculateUnit::Rate),
                             ModifierRow(ModifierTrait::SpeedupTrainGolemRate, CalculateUnit::Rate),
                             ModifierRow(ModifierTrait::SpeedupHealRate, CalculateUnit::Rate),
                             ModifierRow(ModifierTrait::CapacityGolemValue, CalculateUnit::Value)})
            .Extend<Model::PushNotification>("PushNotification",
                                             {PushRow(101, "Push_AlarmTrainTroopsComplete"),
                                              PushRow(102, "Push_AlarmTrainGolemComplete"),
                                              PushRow(103, "Push_AlarmResearchComplete")});
        // The notification manager and the player are both driven by the fixture's now, so the
        // distance to a reminder can be compared to the exact second. The lambda holds this, which
        // is why TearDown has to take it out again.
        LocalPushNotificationManager::Clock = [this] { return now; };
        user = Login();
        user->SetNow(now);
        // Phase 8 is where shortening a training costs its full price. In phase 7 it is free,
        // which would hide the gold checks of the other tests.
        user->General().SetTutorialPhase(8);
        Inv().IncreaseResource(Model::Resource(100'000, 100'000, 100'000, 100'000));
        Inv().DepositGold(10'000, 0);
        // A capacity of five lets three golems at home and two ordered pass, while three at home
        // and three ordered make six and are refused.
        user->Status().UpdateValue(ModifierTrait::CapacityGolemValue, 1, 5);
        user->Army().AddTroops(Infantry, 50);
        // The clinic's limit cases count from these 100 wounded: an order for 101 is one too many.
        user->Army().AddWoundedTroops(Infantry, 100);
        user->Army().AddWoundedTroops(Cavalry, 40);
    }
    // Clock is static and outlives the fixture, so it is cleared before the object its lambda
    // points to goes away. The player is released before the base fixture is taken down.
    void TearDown() override {
        LocalPushNotificationManager::Clock = nullptr;
        user.reset();
        ControllerTest::TearDown();
    }

    Model::UserComponents::UserInventoryComponent& Inv() { return user->Inventory(); }
    TrainingController& Training() { return game->Training(); }
    TreatmentController& Treatment() { return game->Treatment(); }
    // Gives the pending notification under a job's key, or null when there is none. Trainings are
    // kept under the building's key and studies under the id of the level held at the start. The
    // tests ask again after each action instead of keeping the pointer.
    const Client::LocalPushData* Push(int32_t id) {
        return LocalPushNotificationManager::Instance()->Pending().TryGet(id);
    }
    // The player keeps a time of its own, so moving the fixture's clock is not enough: without
    // SetNow, the end checks and user->Time() would still see the old second.
    void Later(int32_t seconds) {
        Advance(seconds);
        user->SetNow(now);
    }
    // The tick difference is divided as an integer, so a part of a second is dropped.
    int64_t SecondsAhead(DateTime target) const {
        return (target.Ticks() - now.Ticks()) / TimeSpan::TicksPerSecond;
    }

    // What a refused action must leave alone.
    struct Snapshot {
        // Take fills these fields by position. A new field has to be added at the same place in
        // both, or a value lands under the wrong name without any error when the types agree.
        int32_t food, wood, iron, gold, infantry, woundedInfantry, trainings;
        bool study, treatment, wakeup;
        int32_t economy;
        // The defaulted comparison covers each field, so a new one is checked in the refusal test
        // as soon as Take fills it.
        bool operator==(const Snapshot&) const = default;
    };
    // Jobs are recorded as present or absent and trainings as a count. A changed end time of a
    // running job would therefore not show here.
    Snapshot Take() {
        const auto& army = user->Army();
        return {Inv().Resource().food,
                Inv().Resource().wood,
                Inv().Resource().iron,
                Inv().Gold(),
                army.GetTroopCount(Infantry),
                army.GetWoundedTroopCount(Infantry),
                army.Trainings().Count(),
                user->Research().Study() != nullptr,
                user->Treatment().Queue() != nullptr,
                user->City().WakeupQueue() != nullptr,
                user->Research().GetResearch(EconomyNone)};
    }

    ScopedTables tables;
    std::shared_ptr<Model::User> user;
};

// Runs a table of refused actions against one city. Each row first brings the city into the state
// that provokes the refusal, then the action has to throw the given code, send nothing and leave
// the snapshot as it was.
TEST_F(CityJobControllerTest, RefusedActionsChangeNothingAndSendNothing) {
    using TroopMap = TreatmentController::TroopMap;
    auto& study = game->Study();
    auto& wakeup = game->Wakeup();
    // The order of the rows matters. The instant golem row prepares nothing, because the three
    // golems added by the row before it are still at home: with three more ordered they make six,
    // above the capacity of five.
    const struct {
        ExceptionCode code;
        // May be empty when the city already provokes the refusal. An empty std::function throws
        // when it is called, so the loop tests it first.
        std::function<void()> prepare;
        std::function<void()> action;
        const char* what;
    } cases[] = {
        {ExceptionCode::TroopInvalidID,
         {},
         [&] { Training().StartTraining(Barracks, 2209999, 1); },
         "unknown troop"},
        {ExceptionCode::TroopInvalidID,
         {},
         [&] { Training().InstantTraining(Barracks, 2209999, 1); },
         "instant unknown troop"},
        {ExceptionCode::TroopInvalidCount,
         {},
         [&] { Training().StartTraining(Barracks, Infantry, 0); },
         "no troops ordered"},
        {ExceptionCode::TroopInvalidCount,
         {},
         [&] { Training().InstantTraining(Barracks, Infantry, -5); },
         "a negative order"},
        {ExceptionCode::TroopGolemCapacityExceed, [&] { user->Army().AddTroops(Golem, 3); },
         [&] { Training().StartTraining(Barracks, Golem, 3); }, "golems above the capacity"},
        {ExceptionCode::TroopGolemCapacityExceed,
         {},
         [&] { Training().InstantTraining(Barracks, Golem, 3); },
         "instant golems above the capacity"},
        {ExceptionCode::TrainingQueueAlreadyExist, [&] { Training().StartTraining(Barracks, Infantry, 1); },
         [&] { Training().StartTraining(Barracks, Cavalry, 1); }, "a second job in one building"},
        {ExceptionCode::GeneralUnsatisfiedCost,
         {},
         [&] { Training().StartTraining(Barracks, Infantry, 100'000); },
         "resources short"},
        {ExceptionCode::GeneralInsufficientCash, [&] { Inv().PayGold(Inv().Gold(), false, false); },
         [&] { Training().InstantTraining(Barracks, Infantry, 10); }, "instant gold short"},
        {ExceptionCode::TrainingQueueInvalid,
         {},
         [&] { Training().ShortenTraining(Barracks); },
         "shorten without a job"},
        {ExceptionCode::TrainingQueueInvalid,
         {},
         [&] { Training().CompleteTraining(Barracks); },
         "complete without a job"},
        {ExceptionCode::TrainingFinishTimeInvalid, [&] { Training().StartTraining(Barracks, Infantry, 1); },
         [&] { Training().CompleteTraining(Barracks); }, "complete before the end"},
        {ExceptionCode::TrainingQueueInvalid,
         {},
         [&] { Training().CancelTraining(Barracks); },
         "cancel without a job"},
        {ExceptionCode::TroopInvalidCount,
         {},
         [&] { Training().Retire(Infantry, 100'000); },
         "dismiss more than held"},
        {ExceptionCode::TroopEmpty, {}, [&] { Training().Retire(4010102, 1); }, "dismiss none held"},

        {ExceptionCode::TreatmentQueueAlreadyExist,
         [&] {
             // Cavalry occupies the clinic, so the infantry asked for next are all still wounded
             // and only the running healing stands in the way.
             Treatment().Start(TroopMap{{Cavalry, 10}});
         },
         [&] {
             Treatment().Start(TroopMap{{Infantry, 10}});
         },
         "a second healing"},
        {ExceptionCode::TroopInvalidID,
         {},
         [&] {
             // One valid entry beside an unknown one: the whole order is refused, and the snapshot
             // shows that the ten infantry were not taken out of the wounded on the way.
             Treatment().Start(TroopMap{{Infantry, 10}, {2209999, 1}});
         },
         "heal an unknown troop"},
        {ExceptionCode::TroopInvalidID,
         {},
         [&] {
             Treatment().Instant(TroopMap{{2209999, 1}});
         },
         "instant heal an unknown troop"},
        {ExceptionCode::TreatmentInvalidCount,
         {},
         [&] {
             // One more than the 100 wounded infantry given in SetUp, the smallest count that is
             // too many.
             Treatment().Start(TroopMap{{Infantry, 101}});
         },
         "heal more than lie wounded"},
        {ExceptionCode::TreatmentInvalidCount,
         {},
         [&] {
             Treatment().Instant(TroopMap{{Infantry, 0}});
         },
         "heal none"},
        {ExceptionCode::GeneralInsufficientCash, [&] { Inv().PayGold(Inv().Gold(), false, false); },
         [&] {
             // Ten infantry are wounded and the count is valid, so the emptied purse is what
             // causes the refusal.
             Treatment().Instant(TroopMap{{Infantry, 10}});
         },
         "instant heal gold short"},
        {ExceptionCode::TreatmentInvalidQueue, {}, [&] { Treatment().Shorten(); }, "shorten no healing"},
        {ExceptionCode::TreatmentInvalidQueue, {}, [&] { Treatment().Complete(); }, "complete no healing"},
        {ExceptionCode::TreatmentInvalidFinishTime,
         [&] {
             // No time passes between this start and the completion, so the healing still has all
             // its seconds to run.
             Treatment().Start(TroopMap{{Cavalry, 10}});
         },
         [&] { Treatment().Complete(); }, "complete a healing before its end"},

        {ExceptionCode::ResearchInvalidID, {}, [&] { study.Start(EconomyOne); }, "not the level held"},
        {ExceptionCode::ResearchInvalidID, {}, [&] { study.Instant(EconomyOne); }, "instant not held"},
        {ExceptionCode::StudyQueueAlreadyExist, [&] { study.Start(EconomyNone); },
         [&] { study.Start(101200); }, "a second study"},
        {ExceptionCode::ResearchNextDataInvalid, [&] { user->Research().AddResearch(101202); },
         [&] { study.Start(101202); }, "the top level"},
        {ExceptionCode::StudyQueueInvalid, {}, [&] { study.Shorten(); }, "shorten no study"},
        {ExceptionCode::StudyQueueInvalid, {}, [&] { study.Complete(); }, "complete no study"},
        {ExceptionCode::StudyFinishTimeInvalid, [&] { study.Start(EconomyNone); }, [&] { study.Complete(); },
         "complete a study early"},
        {ExceptionCode::StudyQueueInvalid, {}, [&] { study.Cancel(); }, "cancel no study"},

        {ExceptionCode::TrainingQueueInvalid, {}, [&] { wakeup.Complete(); }, "no wake-up"},
        {ExceptionCode::TrainingFinishTimeInvalid,
         [&] {
             wakeup.Start();
             // The wake-up takes 3600 seconds and may be collected ten seconds early. After 3589
             // seconds 11 are left, one too many. The clock stays moved afterwards, which touches
             // no other row because this is the last one.
             Later(3600 - 11);
         },
         [&] { wakeup.Complete(); }, "wake-up 11 seconds early"},
    };
    for (const auto& c : cases) {
        // Each case starts from a city without jobs.
        user->Army().RemoveTraining(Barracks);
        // These calls go to the model and not through the controllers, so they need no finished
        // job and also run when there is nothing to clear, as in the first round. Troops,
        // resources and research levels that earlier rows changed are not put back.
        user->Research().ClearStudy();
        user->Treatment().ClearAll();
        user->City().CompleteWakeup();
        // The preparation may itself start a job, add troops or spend gold, so it has to run
        // before the snapshot. Taken the other way round, its changes would be counted against the
        // refused action.
        if (c.prepare) c.prepare();
        const auto before = Take();
        ExpectRefusedUnsent(c.code, c.action, c.what);
        EXPECT_TRUE(before == Take()) << c.what;
        // Two rows spend all the gold. Refilling after each round keeps a missing price from being
        // the reason for a later refusal.
        Inv().DepositGold(10'000, 0);
    }
}

// Follows a training from its start to its collection. The job's end uses the player's speed,
// while the stored cost and the reminder keep the full time, so the two ends are checked apart:
// 4800 and 6000 seconds.
TEST_F(CityJobControllerTest, TrainingRunsAtTheReducedTimeWhileTheNotificationKeepsTheFullTime) {
    // Rates count in thousandths: 250 more makes 1250, and 6000 * 1000 / 1250 gives the 4800
    // seconds expected below.
    user->Status().UpdateValue(ModifierTrait::SpeedupTrainSoldierRate, 1, 250);
    const auto before = Take();
    // 600 troops of 10 seconds: 6000 seconds of work at 1250 thousandths.
    Training().StartTraining(Barracks, Infantry, 600);
    ASSERT_EQ(1u, front->Calls().size());
    const auto& call = front->Last();
    EXPECT_EQ(Routes::Training::StartTraining.Name, call.route);
    EXPECT_EQ(Barracks, call.Arg<int32_t>(0));
    EXPECT_EQ(Infantry, call.Arg<int32_t>(1));
    EXPECT_EQ(600, call.Arg<int32_t>(2));
    EXPECT_EQ(nullptr, call.request) << "fire and forget";
    // The speed shortens the time, never the resources.
    EXPECT_EQ(before.food - 50 * 600, Inv().Resource().food);
    EXPECT_EQ(before.wood - 50 * 600, Inv().Resource().wood);
    // TryGet gives a pointer to the stored shared pointer, so both the entry and the queue in it
    // are tested before use.
    const auto* queue = user->Army().Trainings().TryGet(Barracks);
    ASSERT_TRUE(queue && *queue);
    EXPECT_EQ(Infantry, (*queue)->TargetID());
    EXPECT_EQ(600, (*queue)->Count());
    EXPECT_EQ(6000, (*queue)->Cost()->Time()) << "the queue keeps the unreduced cost";
    EXPECT_EQ(user->Time() + 4800, (*queue)->EndTime());
    const auto* push = Push(Barracks);
    ASSERT_NE(nullptr, push);
    EXPECT_EQ(6000, SecondsAhead(push->targetDateTime));
    EXPECT_EQ("Push_AlarmTrainTroopsComplete", push->key);

    // Each troop family names its own notification. Three golems at home and two ordered fill the
    // capacity of five exactly, which is allowed.
    user->Army().AddTroops(Golem, 3);
    // A second building has its own job, so this start is not refused although the infantry are
    // still in training.
    Training().StartTraining(Barracks + 1, Golem, 2);
    ASSERT_NE(nullptr, Push(Barracks + 1));
    EXPECT_EQ("Push_AlarmTrainGolemComplete", Push(Barracks + 1)->key);
    // Two golems of 60 seconds each.
    EXPECT_EQ(120, SecondsAhead(Push(Barracks + 1)->targetDateTime));
    // The key follows from the troop id alone, with no player involved. Dragons have a key of
    // their own, while 2204001 shares the one that the infantry got above.
    EXPECT_EQ("Push_AlarmTrainDragonComplete", TrainingController::PushKeyOf(2206003));
    EXPECT_EQ("Push_AlarmTrainTroopsComplete", TrainingController::PushKeyOf(2204001));

    // Collected at the end: the troops join the army, the job and its notification go.
    Later(4799);
    // One second short of the 4800. The refusal must leave the job in place, because the same job
    // is collected a second later.
    EXPECT_THROW(Training().CompleteTraining(Barracks), SkarvoException);
    Later(1);
    // Counted just before the collection, so the 600 added below can only come from it.
    const int32_t infantry = user->Army().GetTroopCount(Infantry);
    front->Clear();
    Training().CompleteTraining(Barracks);
    EXPECT_EQ(Routes::Training::CompleteTraining.Name, front->Last().route);
    EXPECT_EQ(Barracks, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(infantry + 600, user->Army().GetTroopCount(Infantry));
    EXPECT_FALSE(user->Army().Trainings().ContainsKey(Barracks));
    // The reminder was set for 6000 seconds and is still pending at 4800, so the collection has to
    // remove it. Otherwise it would announce a job that is long gone.
    EXPECT_EQ(nullptr, Push(Barracks));
}

// A speed-up item used on a training moves the training's reminder, which is kept under the barracks' key.
TEST_F(CityJobControllerTest, ASpeedUpItemOnATrainingMovesItsReminder) {
    // An item row that exists for this test only. Its modifier value of 600 is the number of
    // seconds it takes off.
    constexpr int32_t TrainSpeedUp = 1500099;
    auto item = std::make_shared<Model::Item>();
    item->id = TrainSpeedUp;
    item->usable = 1;
    item->modifierTrait = ModifierTrait::ShortenTrainValue;
    item->modifierValue = 600;
    // A second set of rows, local to the test, beside the fixture's own tables.
    ScopedTables items;
    items.Extend<Model::Item>("Item", {item});
    Inv().AddItem(TrainSpeedUp, 1);
    Training().StartTraining(Barracks, Infantry, 600);
    ASSERT_NE(nullptr, Push(Barracks));
    ASSERT_EQ(6000, SecondsAhead(Push(Barracks)->targetDateTime));
    // The third argument names the job to shorten, here the building and not the troop being
    // trained.
    ASSERT_TRUE(game->Item().UseItem(TrainSpeedUp, 1, Barracks, ItemModifier::ShortenTrain));
    ASSERT_NE(nullptr, Push(Barracks));
    EXPECT_EQ(5400, SecondsAhead(Push(Barracks)->targetDateTime)) << "the reminder comes 600 seconds sooner";
    // The queue holds both the building's key and the troop's id. A reminder moved under the
    // troop's id would leave a stray second one, which this line would catch.
    EXPECT_EQ(nullptr, Push(Infantry)) << "nothing under the troop's id";
}

TEST_F(CityJobControllerTest, TrainingShortenCancelInstantAndDismiss) {
    // Shortening is free before the tutorial's last phase and full price after it.
    for (const int32_t phase : {7, 8}) {
        // Both phases go through the same start, shortening and collection, so the price is the
        // only thing that may differ between the rounds.
        user->General().SetTutorialPhase(phase);
        Training().StartTraining(Barracks, Infantry, 100); // 1000 seconds
        // 100 of the 1000 seconds pass first, so the price has to be that of the 900 left and not
        // of the whole job.
        Later(100);
        const int32_t gold = Inv().Gold();
        front->Clear();
        Training().ShortenTraining(Barracks);
        EXPECT_EQ(Routes::Training::ShortenTraining.Name, front->Last().route);
        EXPECT_EQ(phase < 8 ? 0 : Model::Cost::GetShortenCash(900, 0), gold - Inv().Gold()) << phase;
        // Shortening moves the end to the present second but does not collect the troops; that
        // stays a separate step.
        EXPECT_EQ(user->Time(), (*user->Army().Trainings().TryGet(Barracks))->EndTime()) << phase;
        EXPECT_EQ(nullptr, Push(Barracks)) << phase;
        // Works at once because the end is now. It also frees the building, without which the
        // second round would be refused for a job already there.
        Training().CompleteTraining(Barracks);
    }

    // Cancelling gives back half of the cost, rounded up.
    const int32_t food = Inv().Resource().food;
    // The job is put straight into the model because the sample troops have even costs. Half of
    // 101 food is 50.5, which shows the rounding: 51 come back.
    user->Army().AddTraining(Barracks, std::make_shared<Model::CityQueue>(
                                           1, Infantry, 1, user->Time(),
                                           std::make_shared<Model::Cost>(60, 101, 0, 0, 0), 0, false));
    front->Clear();
    Training().CancelTraining(Barracks);
    EXPECT_EQ(Routes::Training::CancelTraining.Name, front->Last().route);
    EXPECT_EQ(food + 51, Inv().Resource().food);
    EXPECT_FALSE(user->Army().Trainings().ContainsKey(Barracks));

    // At once: the shortening price of the whole time plus gold for nothing missing; the held resources go.
    const auto before = Take();
    // Only there for the last parameter; the price below is worked out from the returned cost.
    std::shared_ptr<Model::Cost> cost;
    const auto reduced = TrainingController::CalculateTrainingCost(*user, Infantry, 10, cost);
    // The price depends on the resources held, so it is taken before InstantTraining spends them.
    const int32_t price = reduced->GetInstantCash(Inv().Resource(), 0);
    front->Clear();
    // The trainings collected above may have left toasts, and exactly one is expected from here
    // on.
    shown.toasts.clear();
    Training().InstantTraining(Barracks, Infantry, 10);
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Training::InstantTraining.Name, front->Last().route);
    EXPECT_EQ(10, front->Last().Arg<int32_t>(2));
    EXPECT_EQ(before.gold - price, Inv().Gold());
    // Ten infantry at 50 food each.
    EXPECT_EQ(before.food - 500, Inv().Resource().food);
    EXPECT_EQ(before.infantry + 10, user->Army().GetTroopCount(Infantry));
    ASSERT_EQ(1u, shown.toasts.size());
    EXPECT_EQ(Model::ToastTrait::TroopTrain, shown.toasts[0].first);

    // Dismissing takes the troops off.
    front->Clear();
    Training().Retire(Infantry, 4);
    EXPECT_EQ(Routes::Training::Retire.Name, front->Last().route);
    EXPECT_EQ(Infantry, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(4, front->Last().Arg<int32_t>(1));
    // Counted from the snapshot before the instant training: ten arrived and four were dismissed.
    EXPECT_EQ(before.infantry + 6, user->Army().GetTroopCount(Infantry));
}

TEST_F(CityJobControllerTest, HealingTakesTheScaledCostAndBringsTheWoundedHome) {
    using TroopMap = TreatmentController::TroopMap;
    // 1000 thousandths on top of the usual 1000 double the speed. With the sample rate, 400
    // seconds become 200 and then 100.
    user->Status().UpdateValue(ModifierTrait::SpeedupHealRate, 1, 1000);
    // 30 infantry and 10 cavalry: 2000 food, 2000 wood, 400 seconds; at the sample rate of 500 half of it,
    // and the time halved again by the speed.
    const auto cost = TreatmentController::CalcCost(*user, TroopMap{{Infantry, 30}, {Cavalry, 10}});
    EXPECT_EQ(1000, cost->Resource()->food);
    EXPECT_EQ(1000, cost->Resource()->wood);
    EXPECT_EQ(100, cost->Time());

    const auto before = Take();
    // The statistic is a running total, so the checks below compare with its value at the start.
    const int64_t treated = user->Statistics().Get(Model::GameStatistics::TreatedTroopCount);
    Treatment().Start(TroopMap{{Infantry, 30}, {Cavalry, 10}});
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Treatment::Start.Name, front->Last().route);
    // The order travels as one parameter object, so its troops are checked inside it. Both kinds
    // must be there, each with its own count.
    const auto parameter = front->Last().Arg<std::shared_ptr<Model::TreatmentParameter>>(0);
    ASSERT_TRUE(parameter);
    ASSERT_EQ(2, parameter->Troops().Count());
    EXPECT_EQ(30, *parameter->Troops().TryGet(Infantry));
    EXPECT_EQ(10, *parameter->Troops().TryGet(Cavalry));
    EXPECT_EQ(before.food - 1000, Inv().Resource().food);
    EXPECT_EQ(before.woundedInfantry - 30, user->Army().GetWoundedTroopCount(Infantry));
    ASSERT_TRUE(user->Treatment().Queue());
    EXPECT_EQ(user->Time() + 100, user->Treatment().Queue()->EndTime());
    // During the healing the troops are neither wounded nor in the army. The treatment holds them,
    // and Complete takes the numbers to bring home from there.
    EXPECT_EQ(30, user->Treatment().Troops()[Infantry]);

    // Shortened for gold, then collected: the troops come home and count as treated.
    const int32_t gold = Inv().Gold();
    front->Clear();
    Treatment().Shorten();
    EXPECT_EQ(Routes::Treatment::Shorten.Name, front->Last().route);
    // No time has passed since the start, so all 100 seconds are paid for.
    EXPECT_EQ(gold - Model::Cost::GetShortenCash(100, 0), Inv().Gold());
    front->Clear();
    Treatment().Complete();
    EXPECT_EQ(Routes::Treatment::Complete.Name, front->Last().route);
    EXPECT_EQ(before.infantry + 30, user->Army().GetTroopCount(Infantry));
    // 30 infantry and 10 cavalry: the total counts all kinds together.
    EXPECT_EQ(treated + 40, user->Statistics().Get(Model::GameStatistics::TreatedTroopCount));
    EXPECT_FALSE(user->Treatment().Queue());
    // The list of troops has to be emptied along with the queue, or the same troops could be
    // counted again with the next healing.
    EXPECT_EQ(0, user->Treatment().Troops().Count());

    // At once: gold for the time, the held resources taken, the troops home in one step.
    const auto middle = Take();
    const auto instant = TreatmentController::CalcCost(*user, TroopMap{{Infantry, 20}});
    // As with the instant training, the price is read while the resources are still held.
    const int32_t price = instant->GetInstantCash(Inv().Resource(), 0);
    front->Clear();
    Treatment().Instant(TroopMap{{Infantry, 20}});
    EXPECT_EQ(Routes::Treatment::Instant.Name, front->Last().route);
    EXPECT_EQ(middle.gold - price, Inv().Gold());
    EXPECT_EQ(middle.food - instant->Resource()->food, Inv().Resource().food);
    EXPECT_EQ(middle.infantry + 20, user->Army().GetTroopCount(Infantry));
    EXPECT_EQ(middle.woundedInfantry - 20, user->Army().GetWoundedTroopCount(Infantry));
    // The 40 collected before and the 20 healed at once: the instant form counts as treated too.
    EXPECT_EQ(treated + 60, user->Statistics().Get(Model::GameStatistics::TreatedTroopCount));
}

// Takes one research family through its levels: the first by a timed study, the second at once. A
// study is started with the id of the level held, and what is paid is the cost of the level after
// it.
TEST_F(CityJobControllerTest, StudyLearnsTheNextLevelAndCancelRefundsHalfRoundedDown) {
    auto& study = game->Study();
    const auto before = Take();
    study.Start(EconomyNone);
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Study::Start.Name, front->Last().route);
    EXPECT_EQ(EconomyNone, front->Last().Arg<int32_t>(0));
    // Starting from the empty level 101100 pays for level 1: 200 food and 50 iron.
    EXPECT_EQ(before.food - 200, Inv().Resource().food);
    EXPECT_EQ(before.iron - 50, Inv().Resource().iron);
    ASSERT_TRUE(user->Research().Study());
    EXPECT_EQ(EconomyNone, user->Research().Study()->TargetID());
    // The player's research speed shortens the job, not the notification.
    const int32_t rate = user->Status().Item(ModifierTrait::SpeedupResearchRate);
    EXPECT_EQ(user->Time() + MathHelper::MulDiv(60, 1000, 1000 + rate), user->Research().Study()->EndTime());
    ASSERT_NE(nullptr, Push(EconomyNone));
    EXPECT_EQ("Push_AlarmResearchComplete", Push(EconomyNone)->key);
    EXPECT_EQ(60, SecondsAhead(Push(EconomyNone)->targetDateTime));

    // The full 60 seconds are enough whatever the research speed is, since a speed can only bring
    // the end forward.
    Later(60);
    front->Clear();
    study.Complete();
    EXPECT_EQ(Routes::Study::Complete.Name, front->Last().route);
    EXPECT_EQ(EconomyOne, user->Research().GetResearch(EconomyNone));
    EXPECT_FALSE(user->Research().Study());
    EXPECT_EQ(nullptr, Push(EconomyNone));

    // Shortened for the whole remaining time, at full price even before the tutorial's last phase.
    user->General().SetTutorialPhase(7);
    study.Start(EconomyOne);
    // Has to be read before the shortening, which leaves nothing of it.
    const int32_t remaining = user->Research().Study()->GetRemainTime(user->Time());
    const int32_t gold = Inv().Gold();
    front->Clear();
    study.Shorten();
    EXPECT_EQ(Routes::Study::Shorten.Name, front->Last().route);
    EXPECT_EQ(gold - Model::Cost::GetShortenCash(remaining, 0), Inv().Gold());
    EXPECT_TRUE(user->Research().Study()->Finished(user->Time()));
    EXPECT_EQ(nullptr, Push(EconomyOne));
    // Dropped in the model without being completed, so the level held stays 101101 and the instant
    // study can start from it.
    user->Research().ClearStudy();

    // At once: the level rises, the resources held are taken.
    const auto middle = Take();
    const auto next = Model::Research::Get(EconomyOne)->NextResearch();
    // The speed shortens the time before it is priced, and the resources held count towards the
    // rest. Both have to match what the controller does.
    const int32_t price = next->Cost()->AsReduced(rate)->GetInstantCash(Inv().Resource(), 0);
    front->Clear();
    study.Instant(EconomyOne);
    EXPECT_EQ(Routes::Study::Instant.Name, front->Last().route);
    EXPECT_EQ(middle.gold - price, Inv().Gold());
    EXPECT_EQ(middle.food - 400, Inv().Resource().food);
    EXPECT_EQ(101102, user->Research().GetResearch(EconomyNone));

    // Cancelling gives back half of each resource, rounded down.
    const int32_t food = Inv().Resource().food;
    // Set directly to get an odd amount: half of 101 food is 50.5, and 50 come back. A cancelled
    // training would give 51 for the same cost.
    user->Research().SetStudy(std::make_shared<Model::CityQueue>(
        1, 101102, user->Time(), std::make_shared<Model::Cost>(600, 101, 0, 0, 0), 0));
    front->Clear();
    study.Cancel();
    EXPECT_EQ(Routes::Study::StudyCancel.Name, front->Last().route);
    EXPECT_EQ(food + 50, Inv().Resource().food);
    EXPECT_FALSE(user->Research().Study());
}

TEST_F(CityJobControllerTest, WakeupSendsFirstAndMayBeCollectedTenSecondsEarly) {
    auto& wakeup = game->Wakeup();
    wakeup.Start();
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Wakeup::Start.Name, front->Last().route);
    // Holds on to the queue object itself, so a later start can be checked to have kept this very
    // one.
    const auto queue = user->City().WakeupQueue();
    ASSERT_TRUE(queue);
    // The sample wakes troop 4010401, one of it, after 3600 seconds.
    EXPECT_EQ(4010401, queue->TargetID());
    EXPECT_EQ(1, queue->Count());
    EXPECT_EQ(user->Time() + 3600, queue->EndTime());
    // Started again while it runs, the wake-up goes on as it was.
    Later(100);
    wakeup.Start();
    // Compares the pointers and not the values: a fresh queue would start its 3600 seconds again.
    EXPECT_EQ(queue, user->City().WakeupQueue());

    // With the 100 seconds already passed this makes 3591, so nine are left, inside the ten
    // allowed.
    Later(3600 - 100 - 9);
    const int32_t held = user->Army().GetTroopCount(4010401);
    front->Clear();
    wakeup.Complete();
    EXPECT_EQ(Routes::Wakeup::Complete.Name, front->Last().route);
    EXPECT_EQ(held + 1, user->Army().GetTroopCount(4010401));
    EXPECT_FALSE(user->City().WakeupQueue());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
