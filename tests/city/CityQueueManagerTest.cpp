// The city queue manager and its processors over the hub: a job's start, its end task in the scheduler,
// finish and complete by kind, the speed-ups that move the task, alliance help, cancel, and the entries
// that outlive their views.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/queues/CityQueueManager.h"
#include "controllers/ConstructionController.h"
#include "core/SkarvoException.h"
#include "data/Building.h"
#include "data/Troop.h"
#include "model/user/CityQueue.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "net/connection/Routes.h"
#include "tests/city/CityQueueFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::CityQueueManager;
using Strings = std::vector<std::string>;

// Sample troops: 2201001 and 2202001 take 10 seconds each. Sample research 101100 (level 1) takes 60 s.
constexpr int32_t Infantry = 2201001;
constexpr int32_t Cavalry = 2202001;
constexpr int32_t Barracks = 1020001;
constexpr int32_t Economy = 101100;
// Entries go by the key that their view reports, so research and healing can run under freely
// chosen small keys.
constexpr int32_t Academy = 77;
constexpr int32_t Clinic = 78;
// The sample farm (1120100) takes 120 s for its first level on the resource slot 21.
constexpr int32_t Farm = 1120100;
constexpr int32_t FiveMinutes = 1500001; // ShortenAllValue, 300 s

// The names of the routes, in order.
template <class... R> Strings Sent(const R&... routes) {
    // The braces evaluate the names from left to right, so comparing with Routes() checks the
    // order of the calls and not just which were made.
    return {std::string(routes.Name)...};
}

// The tests follow a job through four records: the routes at the front, the end task in the
// scheduler, the scene events and the calls to its view. A start keeps an entry under the view's
// key and schedules the task; Pass moves the clock and runs the scheduler in its frame. The
// records grow until they are cleared, so an expected list covers everything since the last clear.
class CityQueueManagerTest : public CityQueueFixture {
protected:
    // Gives the queue that the army itself holds, or null when the building trains nothing.
    std::shared_ptr<Model::CityQueue> Training(int32_t key) const {
        const auto* queue = user->Army().Trainings().TryGet(key);
        return queue != nullptr ? *queue : nullptr;
    }
};

TEST_F(CityQueueManagerTest, AStartOnABuildingWithAnEntryMakesNoJobButTellsTheViewAgain) {
    ViewLog view(Barracks);
    manager->StartTraining(&view, Infantry, 10);
    EXPECT_EQ(Sent(Routes::Training::StartTraining), Routes());
    const auto processor = manager->GetProcessor(Barracks);
    ASSERT_TRUE(processor);
    EXPECT_TRUE(processor->IsQueueing());
    // Shared pointers compare by address: the entry holds the army's own queue object, so a change
    // to one is seen through the other.
    EXPECT_EQ(Training(Barracks), processor->Queue());
    EXPECT_EQ(Strings{"QueueStart 1020001"}, hooks->events);

    front->Clear();
    const int32_t tasks = TaskScheduler().Count();
    // Other troops and another count are asked for, so the unchanged target below shows that the
    // arguments are ignored while the entry exists.
    manager->StartTraining(&view, Cavalry, 5);
    EXPECT_TRUE(Routes().empty()) << "no controller call";
    EXPECT_EQ(tasks, TaskScheduler().Count()) << "no second task";
    EXPECT_EQ(processor, manager->GetProcessor(Barracks));
    EXPECT_EQ(Infantry, processor->TargetID());
    // The view hears a start both times, which lets a building that asks again take up the running
    // job.
    EXPECT_EQ((Strings{"start", "start"}), view.calls);

    // A refused start leaves no entry and tells no view.
    ViewLog other(Barracks + 1);
    // The refusal comes as an exception out of the start, so it has to leave nothing behind under
    // the new key.
    EXPECT_THROW(manager->StartTraining(&other, 2209999, 1), SkarvoException);
    EXPECT_FALSE(manager->GetProcessor(Barracks + 1));
    EXPECT_TRUE(other.calls.empty());
}

TEST_F(CityQueueManagerTest, AFinishedTrainingWaitsForItsCollection) {
    ViewLog view(Barracks);
    manager->StartTraining(&view, Infantry, 10); // 100 seconds
    const auto processor = manager->GetProcessor(Barracks);
    hooks->events.clear();
    // One second short of the end; the two seconds after it bring the clock to 101 and past it.
    Pass(99);
    EXPECT_TRUE(processor->IsQueueing());
    Pass(2);
    ASSERT_EQ(processor, manager->GetProcessor(Barracks)) << "the entry stays";
    EXPECT_FALSE(processor->IsQueueing());
    // The collector is attached before the finish is announced. No completion follows, unlike with
    // research and construction.
    EXPECT_EQ((Strings{"AttachTrainingCollector 1020001", "QueueFinish 1020001"}), hooks->events);
    EXPECT_EQ((Strings{"start", "finish"}), view.calls);

    // A start meanwhile makes no new job.
    front->Clear();
    manager->StartTraining(&view, Cavalry, 1);
    EXPECT_TRUE(Routes().empty());

    // Taken after the finish, so the ten troops counted below come from the collection and not
    // from the end of the time.
    const int32_t before = user->Army().GetTroopCount(Infantry);
    hooks->events.clear();
    manager->CompleteQueue(Barracks);
    EXPECT_EQ(Sent(Routes::Training::CompleteTraining), Routes());
    EXPECT_EQ(before + 10, user->Army().GetTroopCount(Infantry));
    // Fatal, because back() on an empty list is undefined.
    ASSERT_FALSE(shown.toasts.empty());
    EXPECT_EQ(Model::ToastTrait::TroopTrain, shown.toasts.back().first);
    EXPECT_EQ(Strings{"QueueComplete 1020001"}, hooks->events);
    EXPECT_FALSE(manager->GetProcessor(Barracks));
    // The test's own pointer keeps the processor alive after the manager has dropped its entry, so
    // its reset key can still be read.
    EXPECT_EQ(0, processor->BuildingKey()) << "cleared";
    EXPECT_EQ((Strings{"start", "finish", "start", "complete"}), view.calls);
}

TEST_F(CityQueueManagerTest, ResearchAndConstructionFinishAndCompleteWhenTheirTaskFires) {
    ViewLog academy(Academy);
    manager->StartResearch(&academy, Economy);
    EXPECT_EQ(Sent(Routes::Study::Start), Routes());
    // The farm goes on a production slot, which has to be opened before the controller can build
    // there.
    user->City().OpenProductionBuildingSlots(1);
    // For a construction the controller makes the queue first and the manager takes it over. Its
    // target is the key of the new building, which the view must report as its own.
    const auto construction = game->Construction().StartFirstLevel(21, Farm);
    const int32_t farmKey = construction->TargetID();
    ViewLog farm(farmKey);
    manager->StartConstruction(construction, &farm);
    hooks->events.clear();
    front->Clear();
    shown.toasts.clear();

    // The research ends at 60 seconds and the farm at 120, so this step reaches the first end
    // alone.
    Pass(61);
    // One firing of the task both finishes and completes the job, with nobody collecting it.
    EXPECT_EQ((Strings{"QueueFinish 77", "QueueComplete 77"}), hooks->events) << "no collector";
    ASSERT_EQ(1u, shown.toasts.size());
    EXPECT_EQ(Model::ToastTrait::ResearchComplete, shown.toasts[0].first);
    EXPECT_EQ(Sent(Routes::Study::Complete), Routes());
    EXPECT_FALSE(user->Research().Study());
    EXPECT_FALSE(manager->GetProcessor(Academy));
    EXPECT_EQ((Strings{"start", "finish", "complete"}), academy.calls);

    hooks->events.clear();
    front->Clear();
    // 61 + 60 = 121 seconds since the start, just past the farm's 120.
    Pass(60);
    EXPECT_EQ(Strings{"Complete " + std::to_string(farmKey)}, hooks->events)
        << "a construction raises no queue hook; the city hears of it through its complete event";
    EXPECT_EQ(Sent(Routes::Construction::Complete), Routes());
    EXPECT_FALSE(user->City().Constructions().ContainsKey(farmKey));
    EXPECT_FALSE(manager->GetProcessor(farmKey));
    EXPECT_EQ((Strings{"start", "finish", "complete"}), farm.calls);
}

TEST_F(CityQueueManagerTest, GoldMovesTheTaskByTheTimeReadBeforePayingAndEndsAtTheNextRun) {
    ViewLog view(Barracks);
    manager->StartTraining(&view, Infantry, 100); // 1000 seconds
    // Leaves 900 of the 1000 seconds, so the expected move differs from the job's full length.
    Pass(100);
    // The key is kept because a shortening moves the same task instead of making a new one.
    const int32_t task = manager->GetItem(Barracks)->TaskKey;
    const int64_t endBefore = TaskScheduler().GetEndTicks(task);
    const int32_t gold = user->Inventory().Gold();
    front->Clear();
    manager->ShortenQueue(Barracks);
    EXPECT_LT(user->Inventory().Gold(), gold);
    EXPECT_EQ(Sent(Routes::Training::ShortenTraining), Routes());
    // The moved end is cut down to whole seconds before comparing, so a remainder below a second
    // does not count. The 900 must be read before paying, since the paid queue no longer has that
    // time left.
    EXPECT_EQ(endBefore - 900 * TimeSpan::TicksPerSecond,
              TaskScheduler().GetEndTicks(task) / TimeSpan::TicksPerSecond * TimeSpan::TicksPerSecond)
        << "moved by the 900 seconds left";
    // Paying only moves the task; the finish comes from the scheduler, so the caller never sees
    // the job end inside its own call.
    EXPECT_TRUE(manager->GetProcessor(Barracks)->IsQueueing()) << "not in the same call";
    Advance(0.1); // the scheduler's next run
    EXPECT_FALSE(manager->GetProcessor(Barracks)->IsQueueing());

    // Items on a building without an entry use nothing.
    front->Clear();
    manager->ShortenQueue(Barracks + 5, 1, 1);
    EXPECT_TRUE(Routes().empty());
}

TEST_F(CityQueueManagerTest, ItemsMoveTheTaskByTheirCountTimesTheirSeconds) {
    ViewLog view(Barracks);
    manager->StartTraining(&view, Infantry, 100); // 1000 seconds
    user->Inventory().AddItem(FiveMinutes, 3);
    const int32_t task = manager->GetItem(Barracks)->TaskKey;
    const int64_t endBefore = TaskScheduler().GetEndTicks(task);
    front->Clear();
    // Two of the three items are used, which leaves one and takes 2 x 300 = 600 seconds off the
    // task.
    manager->ShortenQueue(Barracks, FiveMinutes, 2);
    EXPECT_EQ(Sent(Routes::Item::UseItem), Routes());
    EXPECT_EQ(1, user->Inventory().GetItemCount(FiveMinutes));
    EXPECT_EQ(endBefore - 600 * TimeSpan::TicksPerSecond,
              TaskScheduler().GetEndTicks(task) / TimeSpan::TicksPerSecond * TimeSpan::TicksPerSecond)
        << "two items of 300 s";
    // 1000 - 600 leaves 400 seconds: at 399 the job still runs, at 401 it is over. The queue's own
    // end must have moved along with the task.
    Pass(399);
    EXPECT_TRUE(manager->GetProcessor(Barracks)->IsQueueing());
    Pass(2);
    EXPECT_FALSE(manager->GetProcessor(Barracks)->IsQueueing());
}

TEST_F(CityQueueManagerTest, AnEndTaskBeforeItsQueueIsFinishedWaitsForTheQueue) {
    ViewLog view(Barracks);
    manager->StartTraining(&view, Infantry, 10); // 100 seconds
    // As after a shortening whose queue end was truncated to a second after the moved task: the task
    // fires within the last second, before the queue's end.
    TaskScheduler().Reduce(manager->GetItem(Barracks)->TaskKey, 1);
    // The task is now due at 99 seconds and the queue at 100, so this run reaches the task too
    // early.
    Pass(99);
    Advance(0.5);
    ASSERT_TRUE(manager->GetProcessor(Barracks));
    EXPECT_TRUE(manager->GetProcessor(Barracks)->IsQueueing());
    // The task must be scheduled again and not dropped, or nothing would be left to finish the
    // job.
    EXPECT_EQ(1, TaskScheduler().Count()) << "the task waits for the queue's end";
    Pass(2);
    EXPECT_FALSE(manager->GetProcessor(Barracks)->IsQueueing());
    // The early firing told the view nothing; there is a single finish.
    EXPECT_EQ((Strings{"start", "finish"}), view.calls);
}

TEST_F(CityQueueManagerTest, AllianceHelpShortensEachNamedJobOnce) {
    ViewLog first(Barracks), second(Barracks + 1);
    manager->StartTraining(&first, Infantry, 100);
    manager->StartTraining(&second, Cavalry, 100);
    const auto a = Training(Barracks), b = Training(Barracks + 1);
    // Both ends are read before the help, so the untouched job can be compared as well as the
    // shortened one.
    const int32_t endA = a->EndTime(), endB = b->EndTime();
    const int64_t taskA = TaskScheduler().GetEndTicks(manager->GetItem(Barracks)->TaskKey);

    // The list names the first job twice, adds an id that belongs to no job and leaves out the
    // second job.
    manager->SupportQueueAll({a->QueueID(), a->QueueID(), 999'999}, 60, "Ally");
    EXPECT_EQ(endA - 60, a->EndTime()) << "once, though named twice";
    EXPECT_EQ(endB, b->EndTime());
    EXPECT_EQ(taskA - 60 * TimeSpan::TicksPerSecond,
              TaskScheduler().GetEndTicks(manager->GetItem(Barracks)->TaskKey) / TimeSpan::TicksPerSecond *
                  TimeSpan::TicksPerSecond);
    // The helper's name reaches the view of the shortened job, once like the shortening itself.
    EXPECT_EQ((Strings{"start", "supported Ally"}), first.calls);
    EXPECT_EQ(Strings{"start"}, second.calls);

    manager->SupportQueueAll({123'456}, 60, "Ally");
    EXPECT_EQ(endA - 60, a->EndTime());
    EXPECT_EQ(endB, b->EndTime());

    // A queue that no entry holds is left alone, even by the divine power's shortening.
    auto stray = std::make_shared<Model::CityQueue>(424242, Infantry, 5, user->Time(),
                                                    std::make_shared<Model::Cost>(500, 0, 0, 0, 0), 0, false);
    const int32_t strayEnd = stray->EndTime();
    manager->ShortenQueue(stray, 100);
    EXPECT_EQ(strayEnd, stray->EndTime());
    // The same call does shorten a queue that an entry holds, so it was the missing entry that
    // kept the stray one unchanged.
    manager->ShortenQueue(b, 100);
    EXPECT_EQ(endB - 100, b->EndTime());
}

TEST_F(CityQueueManagerTest, ACancelledJobNeverFires) {
    ViewLog barracks(Barracks), clinic(Clinic);
    manager->StartTraining(&barracks, Infantry, 10);
    Client::CityQueueManager::TroopMap troops;
    troops.Add(Infantry, 0);
    // The wounded must be there for the healing to take; both counts are 20.
    user->Army().AddWoundedTroops(Infantry, 20);
    troops[Infantry] = 20;
    manager->StartTreatment(&clinic, &troops);
    EXPECT_EQ(Sent(Routes::Training::StartTraining, Routes::Treatment::Start), Routes());
    ASSERT_TRUE(manager->GetProcessor(Clinic));
    hooks->events.clear();
    front->Clear();

    manager->CancelQueue(Barracks);
    EXPECT_EQ(Sent(Routes::Training::CancelTraining), Routes());
    manager->CancelQueue(Clinic);
    // The record is not cleared between the two cancels, so the unchanged list shows that the
    // second one sent nothing.
    EXPECT_EQ(Sent(Routes::Training::CancelTraining), Routes()) << "a healing's cancel calls no controller";
    EXPECT_EQ((Strings{"QueueCancel 1020001", "QueueCancel 78"}), hooks->events);
    // Both end tasks are gone along with the entries. A task left behind would fire later for a
    // building that has no job.
    EXPECT_EQ(0, TaskScheduler().Count());
    EXPECT_EQ(0, manager->Count());
    EXPECT_EQ((Strings{"start", "cancel"}), barracks.calls);

    hooks->events.clear();
    // Far beyond the training's 100 seconds, so a surviving end task would show up in the events
    // or the views.
    Pass(100'000);
    EXPECT_TRUE(hooks->events.empty());
    EXPECT_EQ((Strings{"start", "cancel"}), clinic.calls);
    manager->CancelQueue(Barracks); // no entry: nothing
}

TEST_F(CityQueueManagerTest, ACompletedRunningJobTakesItsTaskAlong) {
    ViewLog view(Barracks);
    manager->StartTraining(&view, Infantry, 10);
    // Paid off and collected in the same frame, before the moved task ran.
    manager->ShortenQueue(Barracks);
    // No frame lies between paying and collecting, so the entry still counts as running and its
    // moved task is still waiting in the scheduler.
    manager->CompleteQueue(Barracks);
    EXPECT_FALSE(manager->GetProcessor(Barracks));
    EXPECT_EQ(0, TaskScheduler().Count());

    // The next job on the building runs its own time.
    manager->StartTraining(&view, Infantry, 10);
    // Runs the scheduler straight away: an end task left over from the paid job would be due now
    // and would end the new one early.
    Frame();
    Pass(50);
    ASSERT_TRUE(manager->GetProcessor(Barracks));
    EXPECT_TRUE(manager->GetProcessor(Barracks)->IsQueueing());
    // 50 + 51 = 101 seconds, just past the 100 that the second job takes by itself.
    Pass(51);
    EXPECT_FALSE(manager->GetProcessor(Barracks)->IsQueueing());
}

TEST_F(CityQueueManagerTest, EntriesOutliveTheirViewsAndTheRestartEmptiesThem) {
    auto view = std::make_unique<ViewLog>(Barracks);
    manager->StartTraining(view.get(), Infantry, 10);
    view.reset(); // the city was left
    // The job ends while no view exists. The entry has to finish without calling the one that was
    // destroyed.
    Pass(101);
    ASSERT_TRUE(manager->GetProcessor(Barracks));
    EXPECT_FALSE(manager->GetProcessor(Barracks)->IsQueueing());

    // The city comes back: its model attaches itself and adopts the finished job.
    ViewLog again(Barracks);
    manager->SetInvoker(&again);
    // The troop and the count can be zero because the existing entry ignores them; the call serves
    // to tell the new view of the job.
    manager->StartTraining(&again, 0, 0);
    manager->CompleteQueue(Barracks);
    EXPECT_EQ((Strings{"start", "complete"}), again.calls);

    manager->StartTraining(&again, Infantry, 10);
    // Detaches the views but keeps the jobs, so the cancel below still finds its entry while the
    // view hears nothing of it.
    manager->ClearInvokers();
    manager->CancelQueue(Barracks);
    EXPECT_EQ((Strings{"start", "complete", "start"}), again.calls);

    manager->StartTraining(&again, Infantry, 10);
    // Released with a job still running, so the emptiness checked below is not due to an earlier
    // completion.
    manager->Release();
    EXPECT_FALSE(CityQueueManager::Verify());
    // Asking for the instance makes a new manager, which the fixture's tear-down then finds and
    // releases.
    EXPECT_EQ(0, CityQueueManager::Instance()->Count()) << "a new, empty manager";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Testing {
namespace {

TEST_F(CityQueueManagerTest, EachKindNamesItsItemsHelpAndGaugeIcons) {
    using Client::Controller::ItemModifier;
    using Model::AllianceSupportTrait;
    using Model::ModifierTrait;
    // Built directly and not through the manager, so none of them has a queue. The values checked
    // in the table must come from the kind alone.
    Client::ConstructionQueueProcessor construction(1);
    Client::ResearchQueueProcessor research(1);
    Client::TrainingQueueProcessor training(1);
    Client::TreatmentQueueProcessor treatment(1);
    Client::WakeupQueueProcessor wakeup(1);
    // A wake-up shares the training's items, and neither of the two can be helped by the alliance.
    const struct {
        Client::CityQueueProcessor* kind;
        ModifierTrait items;
        ItemModifier modifier;
        AllianceSupportTrait help;
        const char* what;
    } kinds[] = {
        {&construction, ModifierTrait::ShortenConstructionValue, ItemModifier::ShortenConstruction,
         AllianceSupportTrait::Construction, "construction"},
        {&research, ModifierTrait::ShortenResearchValue, ItemModifier::ShortenResearch,
         AllianceSupportTrait::Study, "research"},
        {&training, ModifierTrait::ShortenTrainValue, ItemModifier::ShortenTrain,
         AllianceSupportTrait::Invalid, "training"},
        {&treatment, ModifierTrait::ShortenHealValue, ItemModifier::ShortenHeal,
         AllianceSupportTrait::Treatment, "healing"},
        {&wakeup, ModifierTrait::ShortenTrainValue, ItemModifier::ShortenTrain, AllianceSupportTrait::Invalid,
         "wake-up"},
    };
    for (const auto& row : kinds) {
        EXPECT_EQ(row.items, row.kind->GetShortenItemModifierTrait()) << row.what;
        EXPECT_EQ(row.modifier, row.kind->GetShortenItemModifier()) << row.what;
        EXPECT_EQ(row.help, row.kind->GetAllianceSupportTrait()) << row.what;
    }
    // The construction takes its free seconds from the city, so the test compares with that value
    // and not with a fixed number.
    EXPECT_EQ(user->City().GetFreeConstructionSecond(), construction.FreeSeconds());
    EXPECT_EQ(0, training.FreeSeconds());
    EXPECT_EQ("Icon_128_Upgrade", construction.TryGetBuildingGaugeIconInfos()->Icon);
    EXPECT_EQ("Icon_128_Research", research.TryGetBuildingGaugeIconInfos()->Icon);
    EXPECT_EQ("Icon_MilitaryFigure_2", treatment.TryGetBuildingGaugeIconInfos()->Icon);
    // The training's icon depends on its troop, so without a queue there is none to give, unlike
    // the fixed icons above.
    EXPECT_FALSE(training.TryGetBuildingGaugeIconInfos()) << "no troop without a queue";
    // A training has no demolition, so asking for that controller is a logic error and does not
    // return null.
    EXPECT_THROW(training.DemolitionController(), std::logic_error);

    // A running training names its troop's icon and tier; a construction's target is the design id.
    ViewLog view(Barracks);
    manager->StartTraining(&view, Infantry, 10);
    const auto icons = manager->GetProcessor(Barracks)->TryGetBuildingGaugeIconInfos();
    ASSERT_TRUE(icons);
    EXPECT_EQ(Model::Troop::Get(Infantry)->IconName(), icons->Icon);
    EXPECT_EQ("Roman_01", icons->AdditionalIcon);
    user->City().OpenProductionBuildingSlots(1);
    const auto queue = game->Construction().StartFirstLevel(21, Farm);
    const int32_t key = queue->TargetID();
    ViewLog farm(key);
    manager->StartConstruction(queue, &farm);
    ASSERT_NE(nullptr, user->City().GetBuilding(key));
    // The queue's target is the key of the one building; the processor turns it into the design's
    // id by looking the building up in the city.
    EXPECT_EQ(user->City().GetBuilding(key)->ID(), manager->GetProcessor(key)->GetTargetID());
    // Makes sure that key and id differ here, since otherwise the check above would also pass with
    // the plain key.
    EXPECT_NE(key, manager->GetProcessor(key)->GetTargetID());
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
