/*
 * Runs the engine's frame and manages the lives of behaviours and game objects. Tick drives the
 * phases in a fixed order: starts, fixed steps, updates, routines, late updates, end-of-frame
 * routines, then destruction. The work is done on one shared State object, whose behaviour lists
 * are addressed by stored index, so removal blanks a slot and the gaps are closed later.
 * Destruction has three stages: Destroy marks objects dead and unregisters their behaviours, the
 * destroy queue runs their last hooks, and ReleasePending frees the memory. Tick, FlushDestroyed
 * and Reset refuse to run inside a frame or a hook.
 */
#include "engine/Runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GUI.h"
#include "engine/Gizmos.h"
#include "engine/Input.h"
#include "engine/NativeMessages.h"
#include "engine/RenderSettings.h"
#include "engine/RuntimeState.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace Motor {

namespace Internal {

RuntimeState& State() {
    // Never destroyed: objects may still be alive while other statics are torn down at exit.
    static RuntimeState* state = new RuntimeState();
    return *state;
}

// ---- per-behaviour registries ----

namespace {
// Holes must exceed this and also half the list: 1025 holes compact a list of 2000 (2050 > 2000)
// but not one of 2100.
constexpr std::size_t kCompactThreshold = 1024;
}

void Engine::AddActive(Behaviour* b) {
    auto& st = State();
    b->activeIndex_ = static_cast<std::ptrdiff_t>(st.active.size());
    st.active.push_back(b);
}

void Engine::RemoveActive(Behaviour* b) {
    if (b->activeIndex_ < 0) return;
    auto& st = State();
    // Blanked rather than erased, so a pass in progress keeps its position and the other stored
    // indices stay valid.
    st.active[static_cast<std::size_t>(b->activeIndex_)] = nullptr;
    b->activeIndex_ = -1;
    ++st.activeHoles;
    // Outside a frame nothing iterates the list; keep churn from growing it without bound.
    if (!st.ticking && st.activeHoles > kCompactThreshold && st.activeHoles * 2 > st.active.size()) Compact();
}

void Engine::QueueStart(Behaviour* b) {
    if (b->startQueueIndex_ >= 0) return;
    auto& st = State();
    b->startQueueIndex_ = static_cast<std::ptrdiff_t>(st.pendingStarts.size());
    st.pendingStarts.push_back(b);
}

void Engine::RemoveQueuedStart(Behaviour* b) {
    if (b->startQueueIndex_ < 0) return;
    State().pendingStarts[static_cast<std::size_t>(b->startQueueIndex_)] = nullptr;
    b->startQueueIndex_ = -1;
}

void Engine::Compact() {
    auto& st = State();
    if (st.activeHoles > 0) {
        // Survivors slide down in order and get their new index: [A, null, B] becomes [A, B] with
        // B at 1. The write position never passes the read position.
        std::size_t w = 0;
        for (Behaviour* b : st.active) {
            if (b == nullptr) continue;
            b->activeIndex_ = static_cast<std::ptrdiff_t>(w);
            st.active[w++] = b;
        }
        st.active.resize(w);
        st.activeHoles = 0;
    }
    if (st.routineHoles > 0) {
        std::size_t w = 0;
        for (auto& t : st.routines) {
            if (!t) continue;
            t->slot = w;
            if (&st.routines[w] != &t) st.routines[w] = std::move(t);
            ++w;
        }
        st.routines.resize(w);
        st.routineHoles = 0;
    }
}

// ---- lifecycle ----

void Engine::Invoke(Behaviour* b, void (Behaviour::*hook)()) {
    CallbackScope scope;
    // An exception from a hook is logged and ends here, so the remaining behaviours of a pass
    // still run.
    try {
        (b->*hook)();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

void Engine::Reconcile(Component* c) {
    if (c->IsDestroyed() || !c->isBehaviour_) return;
    auto* b = static_cast<Behaviour*>(c);
    GameObject* g = b->gameObject_;
    if (g->activeInHierarchy_ && !b->awakened_) {
        // Set before the call, so that a Reconcile reached from inside Awake does not run it a
        // second time.
        b->awakened_ = true;
        Invoke(b, &Behaviour::Awake);
        if (b->IsDestroyed()) return;
    }
    // Worked out after Awake, because that hook may have changed enabled_ or the object's active
    // state.
    bool wanted = b->enabled_ && g->activeInHierarchy_ && b->awakened_;
    if (wanted && !b->enabledState_) {
        b->enabledState_ = true;
        // Registered before OnEnable, so that a hook that disables its own behaviour finds the
        // entries to remove.
        AddActive(b);
        if (!b->started_) QueueStart(b);
        Invoke(b, &Behaviour::OnEnable);
    } else if (!wanted && b->enabledState_) {
        b->enabledState_ = false;
        RemoveActive(b);
        RemoveQueuedStart(b);
        StopAllTasks(b);
        Invoke(b, &Behaviour::OnDisable);
    }
}

// ---- destruction ----

void Engine::MarkComponentDead(Component* c) {
    c->MarkDead();
    if (c->isBehaviour_) {
        auto* b = static_cast<Behaviour*>(c);
        // enabledState_ stays set, which is how ComponentDestroyCallbacks later knows that an
        // OnDisable is still owed.
        RemoveActive(b);
        RemoveQueuedStart(b);
        StopAllTasks(b);
    }
}

void Engine::Destroy(Object* obj, bool immediate) {
    if (!IsAlive(obj)) return;
    DestroyItem item;
    if (auto* g = dynamic_cast<GameObject*>(obj)) {
        std::vector<GameObject*> nodes;
        Subtree(g, nodes);
        DetachTransform(g->transform());
        // The whole subtree reads as dead before any component is processed, since stopping
        // routines runs the destructors of their locals, which could look at these objects.
        for (GameObject* node : nodes)
            node->MarkDead();
        for (GameObject* node : nodes)
            for (std::size_t i = 0; i < node->components_.size(); ++i)
                MarkComponentDead(node->components_[i].get());
        item.gameObject = g;
    } else if (auto* c = dynamic_cast<Component*>(obj)) {
        if (dynamic_cast<Transform*>(c) != nullptr)
            throw std::logic_error(
                "Destroy: a Transform cannot be destroyed on its own; destroy its game object");
        GameObject* g = c->gameObject_;
        if (g == nullptr) return;
        MarkComponentDead(c);
        auto& list = g->components_;
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->get() == c) {
                // Ownership moves to detachedComponents, because the pending callbacks still need
                // the component after it has left its game object.
                State().detachedComponents.push_back(std::move(*it));
                list.erase(it);
                break;
            }
        }
        item.component = c;
    } else {
        return;
    }
    // Immediate only brings the callbacks forward; the memory is still freed by ReleasePending.
    if (immediate)
        RunDestroyCallbacks(item);
    else
        State().destroyQueue.push_back(item);
}

void Engine::ComponentDestroyCallbacks(Component* c) {
    if (c->destroyCallbacksDone_) return;
    // Set before the hooks so that they run once; ReleasePending also reads it as the sign that a
    // detached component can be freed.
    c->destroyCallbacksDone_ = true;
    if (!c->isBehaviour_) return;
    auto* b = static_cast<Behaviour*>(c);
    if (b->enabledState_) {
        b->enabledState_ = false;
        Engine::Invoke(b, &Behaviour::OnDisable);
    }
    if (b->awakened_) Engine::Invoke(b, &Behaviour::OnDestroy);
}

void Engine::RunDestroyCallbacks(const DestroyItem& item) {
    if (item.component != nullptr) {
        ComponentDestroyCallbacks(item.component);
        return;
    }
    std::vector<GameObject*> nodes;
    Subtree(item.gameObject, nodes);
    // Pointers are collected before any hook runs, because a hook may destroy a component and so
    // change a components_ list. They stay valid, as such a component is only moved to
    // detachedComponents.
    std::vector<Component*> components;
    for (GameObject* node : nodes)
        for (auto& c : node->components_)
            components.push_back(c.get());
    for (Component* c : components)
        ComponentDestroyCallbacks(c);
    State().releaseQueue.push_back(item.gameObject);
}

void Engine::RunDestroyQueue() {
    auto& st = State();
    // OnDestroy may destroy more. A chain that never ends is cut off: the rest is released without its
    // callbacks, so that nothing outlives the game object it points to.
    for (int pass = 0; pass < 64 && !st.destroyQueue.empty(); ++pass) {
        std::vector<DestroyItem> batch;
        // The batch is swapped out because callbacks may push to the queue; what they add is
        // handled in the next pass.
        batch.swap(st.destroyQueue);
        for (const DestroyItem& item : batch)
            RunDestroyCallbacks(item);
    }
    if (st.destroyQueue.empty()) return;
    Debug::LogError("Runtime: OnDestroy keeps destroying objects; the rest is released without callbacks");
    for (const DestroyItem& item : st.destroyQueue) {
        if (item.component != nullptr) {
            item.component->destroyCallbacksDone_ = true;
            continue;
        }
        std::vector<GameObject*> nodes;
        Subtree(item.gameObject, nodes);
        for (GameObject* node : nodes)
            for (auto& c : node->components_)
                c->destroyCallbacksDone_ = true;
        st.releaseQueue.push_back(item.gameObject);
    }
    st.destroyQueue.clear();
}

void Engine::ReleasePending() {
    auto& st = State();
    std::vector<std::unique_ptr<GameObject>> doomed;
    std::vector<GameObject*> nodes;
    for (GameObject* root : st.releaseQueue) {
        nodes.clear();
        Subtree(root, nodes);
        for (GameObject* node : nodes) {
            std::size_t i = node->registryIndex_;
            // Removal swaps with the last entry: releasing index 1 of 5 moves the object at 4 into
            // 1, updates its registryIndex_ and leaves 4 entries. The destructors run later, when
            // doomed is cleared and the registry is consistent again.
            doomed.push_back(std::move(st.objects[i]));
            if (i + 1 != st.objects.size()) {
                st.objects[i] = std::move(st.objects.back());
                st.objects[i]->registryIndex_ = i;
            }
            st.objects.pop_back();
        }
    }
    st.releaseQueue.clear();
    std::vector<std::unique_ptr<Component>> doomedComponents;
    std::size_t w = 0;
    for (auto& c : st.detachedComponents) {
        // A component whose hooks are still queued stays for a later release.
        if (c->destroyCallbacksDone_)
            doomedComponents.push_back(std::move(c));
        else
            st.detachedComponents[w++] = std::move(c);
    }
    st.detachedComponents.resize(w);
    // Detached components are freed before the game objects they may still point to.
    doomedComponents.clear();
    doomed.clear();
}

void Engine::ReleaseEverything() {
    auto& st = State();
    for (int pass = 0; pass < 8; ++pass) {
        std::vector<Transform*> roots = st.roots;
        for (Transform* root : roots)
            Destroy(root->gameObject_, false);
        RunDestroyQueue();
        ReleasePending();
        if (st.roots.empty() && st.destroyQueue.empty()) break;
    }
    // Whatever is left (an OnDestroy that keeps creating objects) goes without callbacks.
    for (int pass = 0; pass < 8 && (!st.objects.empty() || !st.detachedComponents.empty()); ++pass) {
        st.roots.clear();
        st.destroyQueue.clear();
        st.releaseQueue.clear();
        for (auto& g : st.objects) {
            g->MarkDead();
            for (auto& c : g->components_)
                MarkComponentDead(c.get());
        }
        // Moved out before being freed, so that anything a destructor creates lands in the emptied
        // lists and is picked up by the next pass.
        auto objects = std::move(st.objects);
        st.objects.clear();
        auto components = std::move(st.detachedComponents);
        st.detachedComponents.clear();
        components.clear();
        objects.clear();
    }
    st.roots.clear();
    st.destroyQueue.clear();
    st.releaseQueue.clear();
    st.active.clear();
    st.activeHoles = 0;
    st.pendingStarts.clear();
    st.routines.clear();
    st.routineHoles = 0;
    st.cameras.clear();
}

// ---- frame ----

void Engine::RunStarts() {
    auto& queue = State().pendingStarts;
    // A behaviour first enabled by another one's Start is appended and started in this same loop.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        Behaviour* b = queue[i];
        if (b == nullptr) continue;
        // Cleared before Start runs, so that disabling or destroying the behaviour from within it
        // does not touch the queue.
        queue[i] = nullptr;
        b->startQueueIndex_ = -1;
        if (b->IsDestroyed() || !b->enabledState_ || b->started_) continue;
        b->started_ = true;
        Invoke(b, &Behaviour::Start);
    }
    queue.clear();
}

void Engine::RunUpdates(void (Behaviour::*hook)()) {
    auto& active = State().active;
    for (std::size_t i = 0; i < active.size(); ++i) {
        Behaviour* b = active[i];
        // A behaviour first enabled after this frame's starts gets no updates until its Start in
        // the next frame.
        if (b == nullptr || !b->started_) continue;
        Invoke(b, hook);
    }
}

} // namespace Internal

using Internal::Engine;
using Internal::FramePhase;
using Internal::State;

namespace {
void RequireOutsideFrame(const char* what) {
    const auto& st = State();
    if (st.ticking || st.callbackDepth > 0)
        throw std::logic_error(std::string(what) + ": not allowed inside a frame or a hook");
}
} // namespace

void Runtime::Tick(float deltaTime) {
    RequireOutsideFrame("Runtime::Tick");
    // Checked before any state changes, so a rejected call leaves the frame count and the clock as
    // they were.
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f)
        throw std::invalid_argument("Runtime::Tick: the frame time must be finite and not negative");
    auto& st = State();
    st.ticking = true;
    // Clears the flags on an exception too, since a leftover ticking flag would make later ticks
    // throw.
    struct Done {
        ~Done() {
            State().ticking = false;
            State().phase = FramePhase::Idle;
        }
    } done;

    ++st.frame;
    Time::BeginFrame(deltaTime);

    st.phase = FramePhase::Starts;
    Engine::RunStarts();

    st.phase = FramePhase::FixedUpdate;
    double fixed = Time::fixedDeltaTime();
    // With a fixed step of 0.02 and 0.05 accumulated, 2 steps run and 0.01 carries over to the
    // next frame.
    st.fixedAccumulator += static_cast<double>(Time::deltaTime());
    // A hair of tolerance so that sums of float steps still count whole steps.
    auto steps = static_cast<long long>(std::floor(st.fixedAccumulator / fixed + 1e-6));
    auto maxSteps = static_cast<long long>(std::max(1.0, std::floor(kMaximumDeltaTime / fixed + 1e-6)));
    if (steps > maxSteps) {
        steps = maxSteps;
        // Over the limit the backlog is dropped, so one slow frame does not burden the following
        // ones.
        st.fixedAccumulator = 0.0;
    } else {
        // The tolerance can count a step slightly early, which would leave a tiny negative
        // remainder; max keeps it at zero.
        st.fixedAccumulator = std::max(0.0, st.fixedAccumulator - static_cast<double>(steps) * fixed);
    }
    for (long long i = 0; i < steps; ++i) {
        Time::SetInFixedStep(true);
        Engine::RunUpdates(&Behaviour::FixedUpdate);
        Time::SetInFixedStep(false);
    }

    st.phase = FramePhase::Update;
    // Messages from the native side reach their scene objects on the main thread, before the updates.
    NativeMessages::Deliver();
    Engine::RunUpdates(&Behaviour::Update);
    Internal::AdvanceScenes();

    st.phase = FramePhase::Routines;
    Engine::ResumeRoutines(false);

    st.phase = FramePhase::LateUpdate;
    Engine::RunUpdates(&Behaviour::LateUpdate);
    // The immediate-mode GUI's pass, after the frame's updates.
    GUI::RunPass();

    st.phase = FramePhase::EndOfFrame;
    Engine::ResumeRoutines(true);

    st.phase = FramePhase::Destroy;
    Engine::RunDestroyQueue();
    Engine::Compact();
    Engine::ReleasePending();
}

void Runtime::FlushDestroyed() {
    RequireOutsideFrame("Runtime::FlushDestroyed");
    Engine::RunDestroyQueue();
    Engine::ReleasePending();
}

void Runtime::Reset() {
    RequireOutsideFrame("Runtime::Reset");
    // Done first, so that the last hooks and destructors still see the scenes, time and input of
    // the run.
    Engine::ReleaseEverything();
    Internal::ResetScenes();
    auto& st = State();
    st.frame = 0;
    st.fixedAccumulator = 0.0;
    st.phase = FramePhase::Idle;
    Time::Reset();
    Screen::Reset();
    Input::Reset();
    RenderSettings::Reset();
    Gizmos::Reset();
    GUI::Reset();
    NativeMessages::Clear();
    Application::isPlaying = true;
    Application::platform = RuntimePlatform::LinuxPlayer;
    Application::quitRequested = false;
}

bool Runtime::isTicking() noexcept {
    return State().ticking;
}

std::size_t Runtime::objectCount() noexcept {
    return State().objects.size();
}

} // namespace Motor
