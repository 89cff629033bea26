/*
 * Passes a behaviour's changes of activity and its routines on to Engine, which runs them; the
 * handles given out do not keep a routine alive.
 */
#include "engine/Behaviour.h"

#include "engine/RuntimeState.h"

namespace Motor {

using Internal::Engine;

Behaviour::Behaviour() {
    isBehaviour_ = true;
}

// Routines, list slots and lifecycle flags keep their initial values, so a copy goes through Awake
// and Start itself.
Behaviour::Behaviour(const Behaviour& other) : Component(other), enabled_(other.enabled_) {}

Behaviour::~Behaviour() {
    if (!tasks_.empty()) Engine::DropTasks(this);
}

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (!IsDestroyed() && gameObject() != nullptr) Engine::Reconcile(this);
}

bool Behaviour::isActiveAndEnabled() const noexcept {
    return !IsDestroyed() && enabled_ && gameObject() != nullptr && gameObject()->activeInHierarchy();
}

Coroutine Behaviour::StartCoroutine(Routine routine) {
    if (!routine || !isActiveAndEnabled()) return {}; // the routine's frame goes with `routine`
    Coroutine handle;
    handle.task_ = Engine::Start(this, routine.Release());
    handle.obtained_ = true;
    return handle;
}

void Behaviour::StopCoroutine(const Coroutine& routine) {
    // The shared pointer keeps the task alive through StopTask, even if its owner's list drops it
    // there.
    std::shared_ptr<Internal::RoutineTask> task = routine.task_.lock();
    if (task && task->owner == this) Engine::StopTask(task.get());
}

void Behaviour::StopAllCoroutines() {
    Engine::StopAllTasks(this);
}

} // namespace Motor
