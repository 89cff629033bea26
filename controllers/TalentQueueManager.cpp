/*
 * Turns the lord controller's hook calls into scheduler tasks, and each task that fires into the
 * controller's finish call. A start builds a processor around the model's queue and then replaces
 * whatever the talent had in the table, so a talent id has one timer at most, buff or cool-down. A
 * buff that ends or is cleared hands over to the cool-down of the same talent. Install must run
 * before the lord controller's hooks lead here.
 */
#include "controllers/TalentQueueManager.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "controllers/GameController.h"
#include "controllers/LordController.h"
#include "core/Logger.h"
#include "core/StandardExceptions.h"
#include "core/scene/Scheduler.h"
#include "engine/Ref.h"
#include "model/common/SimpleQueue.h"
#include "model/user/User.h"
#include "model/user/UserTalentComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
// The hub whose lord controller the manager serves (set by Install); a weak handle, so a released hub is
// never reached.
Motor::Ref<GameController>& Installed() {
    static Motor::Ref<GameController> hub;
    return hub;
}

// Falls back to the process-wide hub when none was installed or the installed one is gone. That
// fallback is dereferenced unchecked, so a hub must exist whenever a timer is used.
GameController& Game() {
    GameController* hub = Installed().Get();
    return hub ? *hub : *GameController::Instance();
}

std::shared_ptr<Model::SimpleQueue>
RequireQueue(const ReadOnlySortedDictionary<int32_t, std::shared_ptr<Model::SimpleQueue>>& queues,
             int32_t talentID, const char* kind) {
    const auto* queue = queues.TryGet(talentID);
    // A missing entry and a null entry are refused alike, so a processor built through here holds
    // a real queue, and shares its ownership with the model's table.
    if (!queue || !*queue)
        throw KeyNotFoundException("The talent " + std::to_string(talentID) + " has no " + kind + " queue");
    return *queue;
}

void LogFailedEnd(const char* what, int32_t talentID, const std::exception& error) {
    Logger::Error("The end of the {0} of talent {1} failed: {2}",
                  {FormatArg(std::string(what)), FormatArg(talentID), FormatArg(std::string(error.what()))});
}

// Ends the talent's job of that kind once: its entry leaves the table before the job's end runs, and an end
// that fails is logged. False when the talent runs no such job.
template <class Processor>
bool EndJob(std::map<int32_t, TalentQueueItem>& table, int32_t talentID, const char* what) {
    const auto found = table.find(talentID);
    // The cast tells a buff from a cool-down, as both kinds share the table under the same talent
    // id.
    if (found == table.end() || !dynamic_cast<Processor*>(found->second.Processor.get())) return false;
    // This copy keeps the processor alive once its entry is erased.
    const auto processor = found->second.Processor;
    // If the erase came after ProcessFinish, a timer started for this talent during that call
    // could be lost with the old entry.
    table.erase(found);
    try {
        processor->ProcessFinish();
    } catch (const std::exception& error) {
        LogFailedEnd(what, talentID, error);
    }
    // True even after a logged failure: the entry is gone, and FinishBuffQueue relies on this to
    // go on to the cool-down.
    return true;
}
} // namespace

TalentQueueProcessor::TalentQueueProcessor(int32_t talentID, std::shared_ptr<Model::SimpleQueue> queue)
    : talentID(talentID), queue(std::move(queue)) {}

int32_t TalentQueueProcessor::RemainTime() const {
    const auto& user = Game().CurrentUser();
    // 0 also stands for "no player" or "no queue", so it does not prove that the timer ran out.
    if (!queue || !user) return 0;
    return queue->GetRemainSecond(user->Now());
}

TalentBuffQueueProcessor::TalentBuffQueueProcessor(int32_t talentID)
    : TalentQueueProcessor(talentID,
                           RequireQueue(Game().LoggedInUser().Talent().BuffQueues(), talentID, "buff")) {}

void TalentBuffQueueProcessor::ProcessSubFinish() {
    Game().Lord().FinishBuff(TalentID());
}

TalentCooltimeQueueProcessor::TalentCooltimeQueueProcessor(int32_t talentID)
    : TalentQueueProcessor(
          talentID, RequireQueue(Game().LoggedInUser().Talent().CooltimeQueues(), talentID, "cool-down")) {}

void TalentCooltimeQueueProcessor::ProcessSubFinish() {
    Game().Lord().FinishCooltime(TalentID());
}

void TalentQueueManager::Install(LordController& lord) {
    Installed() = &lord.Game();
    auto& hooks = lord.TalentQueue();
    // The hooks capture nothing and look the singleton up at each call, so they keep working after
    // it has been released and made again.
    hooks.StartBuff = [](int32_t talentID) { Instance()->StartBuff(talentID); };
    hooks.StartCooltime = [](int32_t talentID) { Instance()->StartCooltime(talentID); };
    hooks.ClearBuffs = [] { Instance()->ClearBuffs(); };
}

std::shared_ptr<TalentQueueProcessor> TalentQueueManager::GetProcessor(int32_t talentID) const {
    const auto found = table.find(talentID);
    return found == table.end() ? nullptr : found->second.Processor;
}

void TalentQueueManager::StartBuff(int32_t talentID) {
    // The processor is built before StartTimer runs. If the model has no such queue, the exception
    // leaves the talent's present timer untouched.
    StartTimer(talentID, std::make_shared<TalentBuffQueueProcessor>(talentID), true);
}

void TalentQueueManager::StartCooltime(int32_t talentID) {
    StartTimer(talentID, std::make_shared<TalentCooltimeQueueProcessor>(talentID), false);
}

void TalentQueueManager::StartTimer(int32_t talentID, std::shared_ptr<TalentQueueProcessor> processor,
                                    bool buff) {
    auto& scheduler = Game().TaskScheduler();
    if (const auto old = table.find(talentID); old != table.end()) {
        scheduler.Remove(old->second.TaskKey);
        // The old entry has to go, because the emplace below keeps an existing entry and would
        // silently drop the new processor and task key.
        table.erase(old);
    }
    processor->ProcessStart();
    // The task finds the manager again when it fires: the singleton may have been made afresh meanwhile.
    const int32_t key = scheduler.Add(processor->Queue()->EndTime(), [talentID, buff] {
        if (!Verify()) return;
        if (buff)
            Instance()->FinishBuffQueue(talentID);
        else
            Instance()->FinishCooltimeQueue(talentID);
    });
    table.emplace(talentID, TalentQueueItem(key, std::move(processor)));
}

void TalentQueueManager::ClearBuffs() {
    auto& scheduler = Game().TaskScheduler();
    // Two passes, because StartCooltime writes to the table being walked. With buffs on talents 3
    // and 8 and a cool-down on 5, the first pass collects 3 and 8, the second gives both a
    // cool-down timer, and 5 runs on.
    std::vector<int32_t> cleared;
    for (const auto& [talentID, item] : table) {
        if (!dynamic_cast<TalentBuffQueueProcessor*>(item.Processor.get())) continue;
        scheduler.Remove(item.TaskKey);
        cleared.push_back(talentID);
    }
    for (int32_t talentID : cleared) {
        table.erase(talentID);
        StartCooltime(talentID);
    }
}

void TalentQueueManager::FinishBuffQueue(int32_t talentID) {
    // A late task of an earlier timer never ends the talent's cool-down; a failed report must not leave the
    // talent without its cool-down: the model's queue still runs.
    if (!EndJob<TalentBuffQueueProcessor>(table, talentID, "buff")) return;
    const auto& user = Game().CurrentUser();
    // Looked up before StartCooltime, whose constructor would throw on a missing queue; here,
    // inside a scheduler task, the case is logged instead.
    const auto* cooltime = user ? user->Talent().CooltimeQueues().TryGet(talentID) : nullptr;
    if (!cooltime || !*cooltime) {
        Logger::Error("The talent {0} has no cool-down to follow its buff", {FormatArg(talentID)});
        return;
    }
    StartCooltime(talentID);
}

void TalentQueueManager::FinishCooltimeQueue(int32_t talentID) {
    EndJob<TalentCooltimeQueueProcessor>(table, talentID, "cool-down");
}

} // namespace Tarnwick::Skarvo::Client::Controller
