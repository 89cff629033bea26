/*
 * Tracks which scheduler task belongs to which trait, so that a running buff's end can be
 * replaced, shifted, forgotten or reported. Install ties the hooks of the item and buff
 * controllers to the singleton, and they drive the table from then on. A fired task comes back
 * through FinishQueue, which acts only if the trait has an entry at that moment.
 */
#include "controllers/CityBuffQueueManager.h"

#include <exception>
#include <string>

#include "controllers/BuffController.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "core/Logger.h"
#include "core/scene/Scheduler.h"
#include "engine/Ref.h"
#include "model/common/SimpleQueue.h"
#include "model/user/User.h"
#include "model/user/UserBuffComponent.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {
// The hub whose controllers the manager serves (set by Install); a weak handle, so a released hub is never
// reached.
Motor::Ref<GameController>& Installed() {
    static Motor::Ref<GameController> hub;
    return hub;
}

GameController& Game() {
    GameController* hub = Installed().Get();
    return hub ? *hub : *GameController::Instance();
}
} // namespace

void CityBuffQueueManager::Install(GameController& game) {
    Installed() = &game;
    auto& hooks = game.Item().BuffQueue();
    hooks.StartQueue = [](Model::ModifierTrait trait) { Instance()->StartQueue(trait); };
    hooks.OverwriteQueue = [](Model::ModifierTrait trait) { Instance()->OverwriteQueue(trait); };
    hooks.IncreaseQueue = [](Model::ModifierTrait trait, int32_t second) {
        Instance()->IncreaseQueue(trait, second);
    };
    game.Buff().ClearQueue = [](Model::ModifierTrait trait) {
        if (Verify()) Instance()->ClearQueue(trait);
    };
}

void CityBuffQueueManager::StartQueue(Model::ModifierTrait cityBuffID) {
    const auto& user = Game().CurrentUser();
    // TryGet gives a pointer to the stored handle, so both a missing trait and a null handle are
    // ruled out before EndTime is read.
    const auto* found = user ? user->Buff().CityBuffs().TryGet(cityBuffID) : nullptr;
    if (!found || !*found) {
        Logger::Error("Nothing queue!");
        return;
    }
    auto& scheduler = Game().TaskScheduler();
    // The old task must leave the scheduler before its key is lost, or it would fire at the old
    // end and finish the new buff early. The erase is needed too, because emplace below does not
    // overwrite an existing entry.
    if (const auto old = table.find(cityBuffID); old != table.end()) {
        scheduler.Remove(old->second);
        table.erase(old);
    }
    // The task finds the manager again when it fires: the singleton may have been made afresh meanwhile.
    const int32_t key = scheduler.Add((*found)->EndTime(), [cityBuffID] {
        if (Verify()) Instance()->FinishQueue(cityBuffID);
    });
    table.emplace(cityBuffID, key);
}

// Moves only a trait that already has a task. StartQueue reads the end from the user's buff again,
// so the model must hold the new buff before this call.
void CityBuffQueueManager::OverwriteQueue(Model::ModifierTrait cityBuffID) {
    const auto found = table.find(cityBuffID);
    if (found == table.end()) return;
    Game().TaskScheduler().Remove(found->second);
    table.erase(found);
    StartQueue(cityBuffID);
}

void CityBuffQueueManager::IncreaseQueue(Model::ModifierTrait cityBuffID, int32_t second) {
    const auto found = table.find(cityBuffID);
    if (found == table.end()) return;
    Game().TaskScheduler().Increase(found->second, second);
}

void CityBuffQueueManager::ClearQueue(Model::ModifierTrait cityBuffID) {
    table.erase(cityBuffID);
}

void CityBuffQueueManager::FinishQueue(Model::ModifierTrait cityBuffID) {
    const auto found = table.find(cityBuffID);
    if (found == table.end()) return;
    // The entry goes before the buff controller is told, so a StartQueue for the same trait
    // reached from FinishBuff does not meet the key of the fired task.
    table.erase(found);
    Game().Buff().FinishBuff(static_cast<int32_t>(cityBuffID));
}

} // namespace Tarnwick::Skarvo::Client::Controller
