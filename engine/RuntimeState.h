#pragma once

// Internal to the engine's sources: the runtime's registries and lifecycle machinery. Game code uses the
// public headers (GameObject.h, Behaviour.h, Runtime.h, ...), never this one.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace Motor {
class Camera;
}

namespace Motor::Internal {

enum class FramePhase { Idle, Starts, FixedUpdate, Update, Routines, LateUpdate, EndOfFrame, Destroy };

// One started routine: the outermost coroutine frame plus the innermost one currently suspended.
struct RoutineTask {
    Behaviour* owner = nullptr;
    Routine::Handle root;
    Routine::Handle leaf;
    WaitSpec wait;
    std::int64_t readyFrame = 0; // first frame whose step may end the wait
    double until = 0.0;          // target time of a seconds wait
    std::size_t slot = 0;        // index in RuntimeState::routines
    bool running = false;        // inside resume(); destruction must wait
    bool finished = false;       // the outermost frame reached its end
    bool stopRequested = false;  // stopped while running
    bool done = false;           // unregistered and destroyed
};

struct DestroyItem {
    GameObject* gameObject = nullptr; // root of a destroyed subtree, or
    Component* component = nullptr;   // a component destroyed on its own
};

struct RuntimeState {
    std::vector<std::unique_ptr<GameObject>> objects; // every object not yet released
    std::vector<Transform*> roots;                    // live root transforms, in order
    std::vector<Behaviour*> active;                   // active and enabled behaviours (null: removed)
    std::size_t activeHoles = 0;
    std::vector<Behaviour*> pendingStarts;              // null: removed
    std::vector<std::shared_ptr<RoutineTask>> routines; // null: removed
    std::size_t routineHoles = 0;
    std::vector<Camera*> cameras; // enabled cameras, in enabling order

    std::vector<DestroyItem> destroyQueue;                      // dead; OnDisable/OnDestroy pending
    std::vector<GameObject*> releaseQueue;                      // dead subtree roots, callbacks done
    std::vector<std::unique_ptr<Component>> detachedComponents; // destroyed on their own

    std::int64_t nextInstanceId = 1;
    int activeScene = 0;    // handle of the engine scene new root objects are created in
    std::int64_t frame = 0; // the loop's own frame counter (Time::frameCount may be set by tests)
    double fixedAccumulator = 0.0;
    FramePhase phase = FramePhase::Idle;
    bool ticking = false;
    int callbackDepth = 0; // user code on the stack (hooks, routines)
};

RuntimeState& State();

// Engine scenes (engine/SceneManager.cpp): advances pending loads and unloads once per frame, and forgets
// every scene on Runtime::Reset.
void AdvanceScenes();
void ResetScenes();

struct CallbackScope {
    CallbackScope() noexcept { ++State().callbackDepth; }
    ~CallbackScope() { --State().callbackDepth; }
    CallbackScope(const CallbackScope&) = delete;
    CallbackScope& operator=(const CallbackScope&) = delete;
};

struct Engine {
    // objects
    static void Register(std::unique_ptr<GameObject> object);
    static void DetachTransform(Transform* t);
    static void Subtree(GameObject* root, std::vector<GameObject*>& out); // hierarchy order
    static std::vector<std::unique_ptr<Component>>& Components(GameObject* g) { return g->components_; }
    static Transform* ReplaceWithRectTransform(GameObject* g);
    static void SetSceneHandle(GameObject* g, int scene) noexcept { g->sceneHandle_ = scene; }
    static Object* Instantiate(const Object* original, Transform* parent, bool worldPositionStays);

    // activity and lifecycle
    static void RefreshActivity(GameObject* root);
    static void ReconcileSubtree(GameObject* root);
    static void Reconcile(Component* c);
    static void Invoke(Behaviour* b, void (Behaviour::*hook)());
    static bool IsBehaviour(const Component* c) noexcept { return c->isBehaviour_; }

    // destruction
    static void Destroy(Object* obj, bool immediate);
    static void MarkComponentDead(Component* c);
    static void ComponentDestroyCallbacks(Component* c);
    static void RunDestroyCallbacks(const DestroyItem& item);
    static void RunDestroyQueue();
    static void ReleasePending();
    static void ReleaseEverything();

    // frame
    static void RunStarts();
    static void RunUpdates(void (Behaviour::*hook)());
    static void Compact();

    // routines
    static std::shared_ptr<RoutineTask> Start(Behaviour* owner, Routine::Handle root);
    static void ResumeTask(RoutineTask* t);
    static void FinishTask(RoutineTask* t);
    static void StopTask(RoutineTask* t);
    static void StopAllTasks(Behaviour* b);
    static void DropTasks(Behaviour* b) noexcept;
    static void ResumeRoutines(bool endOfFrame);
    static void Suspend(Routine::Handle h, WaitSpec&& spec);

    // per-behaviour registries
    static void AddActive(Behaviour* b);
    static void RemoveActive(Behaviour* b);
    static void QueueStart(Behaviour* b);
    static void RemoveQueuedStart(Behaviour* b);
};

} // namespace Motor::Internal
