#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace Motor {

// A component with an enabled flag, lifecycle hooks and routines: the base of all game scripts.
//
// Lifecycle, as the runtime drives it:
//   Awake      once, when added to an object active in the hierarchy, otherwise at its first activation
//              (also for a disabled behaviour).
//   OnEnable   each time it becomes active and enabled (object active in the hierarchy and enabled).
//   Start      once, at the beginning of the first frame in which it is active and enabled, before any
//              of its updates.
//   FixedUpdate once per fixed step (Time::fixedDeltaTime of scaled time, accumulated), Update and
//              LateUpdate once per frame, while active and enabled and started.
//   OnDisable  each time it stops being active and enabled, and at destruction when it was; its routines
//              are stopped first (routines are stopped, not paused: re-enabling does not resume them).
//   OnDestroy  at destruction, if Awake ran.
// Exceptions escaping a hook are caught and logged with Debug::LogException; the frame goes on.
// OnDrawGizmos is never called by the headless runtime; tests call it directly (see Gizmos).
//
// The hooks are public so that tests can call them; derived classes may override them at any access.
class Behaviour : public Component {
public:
    ~Behaviour() override;

    bool enabled() const noexcept { return enabled_; }
    // Changing the flag runs OnEnable/OnDisable when activity changes; disabling stops routines.
    void SetEnabled(bool value);
    // Alive, enabled and the object active in the hierarchy.
    bool isActiveAndEnabled() const noexcept;

    // Starts a routine owned by this behaviour: its body runs at once up to its first wait. Refused (empty
    // handle, routine destroyed unrun) unless isActiveAndEnabled().
    Coroutine StartCoroutine(Routine routine);
    // Stops a routine this behaviour started; other behaviours' handles, empty or ended handles are ignored.
    // A routine may stop itself (it ends at its next wait).
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnDrawGizmos() {}

protected:
    Behaviour();
    // Copies the enabled flag only.
    Behaviour(const Behaviour& other);

private:
    friend struct Internal::Engine;

    std::vector<std::shared_ptr<Internal::RoutineTask>> tasks_;
    std::ptrdiff_t activeIndex_ = -1;     // slot in the runtime's update list
    std::ptrdiff_t startQueueIndex_ = -1; // slot in the runtime's pending-start list
    bool enabled_ = true;
    bool awakened_ = false;
    bool enabledState_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
};

} // namespace Motor
