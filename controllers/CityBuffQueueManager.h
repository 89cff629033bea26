#pragma once

// The timers of the player's running city buffs. The player's state keeps each buff (one per modifier
// trait) as a queue of the buff component; the manager keeps one scheduler task per running buff, at the
// buff's end, and when it fires tells the buff controller that the buff has finished. Item use, the jail
// and the login start, replace or extend the timers through the item controller's buff-queue hooks; the
// buff controller's removal forgets one. A process-wide singleton, emptied at every login and released
// with the other queue managers when the application restarts. Main thread only.

#include <cstdint>
#include <map>

#include "core/scene/SingletonMono.h"
#include "data/ModifierTrait.h"

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class CityBuffQueueManager : public SingletonMono<CityBuffQueueManager> {
public:
    // Points the item and buff controllers' hooks at the manager.
    static void Install(GameController& game);

    void Initialize() override { table.clear(); }

    // A task at the running buff's end. A buff the player does not have is logged and not scheduled; a
    // trait that already has a task has it replaced (the old one removed), so a buff never ends twice.
    void StartQueue(Model::ModifierTrait cityBuffID);
    // The buff was replaced: its task moves to the new end.
    void OverwriteQueue(Model::ModifierTrait cityBuffID);
    // The buff was extended by `second` seconds (its end already moved): its task moves as far.
    void IncreaseQueue(Model::ModifierTrait cityBuffID, int32_t second);
    // Forgets the buff; its task, when it fires, does nothing.
    void ClearQueue(Model::ModifierTrait cityBuffID);
    // The scheduled end: the entry goes and the buff controller reports the end.
    void FinishQueue(Model::ModifierTrait cityBuffID);
    // Forgets every timer (a new login: the scheduler has dropped their tasks).
    void Clear() { table.clear(); }

    // Trait to scheduler task key.
    const std::map<Model::ModifierTrait, int32_t>& Table() const { return table; }

private:
    std::map<Model::ModifierTrait, int32_t> table;
};

} // namespace Tarnwick::Skarvo::Client::Controller
