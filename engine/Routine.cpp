/*
 * Turns co_await expressions into wait records and decides when a suspended routine runs again.
 * Awaiting builds a WaitSpec, Suspend stores it on the task with the earliest frame or time to
 * continue, and ResumeRoutines, called twice per frame, resumes the tasks that Ready accepts. A
 * task tracks one chain of nested routines: root is the outermost frame and leaf the one to
 * resume. Tasks are held by both the global routine list and their owner, and a task that is
 * executing is flagged for stopping instead of being destroyed under its own code.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Coroutine.h"
#include "engine/Debug.h"
#include "engine/RoutineTrace.h"
#include "engine/RuntimeState.h"
#include "engine/Time.h"

namespace Motor {

using Internal::Engine;
using Internal::RoutineTask;
using Internal::State;
using Kind = Internal::WaitSpec::Kind;

// ---- awaiters ----

namespace {
Routine::WaitAwaiter Make(Kind kind) {
    Routine::WaitAwaiter a;
    a.spec.kind = kind;
    return a;
}
} // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForNextFrame) const {
    return Make(Kind::NextFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) const {
    return Make(Kind::EndOfFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForFrames wait) const {
    WaitAwaiter a = Make(Kind::Frames);
    a.spec.frames = wait.count;
    // A count of zero or less does not suspend at all; the routine goes straight on.
    a.ready = wait.count <= 0;
    return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds wait) const {
    WaitAwaiter a = Make(Kind::Seconds);
    a.spec.seconds = wait.seconds;
    return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime wait) const {
    WaitAwaiter a = Make(Kind::SecondsRealtime);
    a.spec.seconds = wait.seconds;
    return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil wait) const {
    WaitAwaiter a = Make(Kind::Until);
    a.spec.predicate = std::move(wait.predicate);
    return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile wait) const {
    WaitAwaiter a = Make(Kind::While);
    a.spec.predicate = std::move(wait.predicate);
    return a;
}

Routine::WaitAwaiter Routine::promise_type::await_transform(std::shared_ptr<AsyncOperation> operation) const {
    WaitAwaiter a = Make(Kind::Async);
    a.ready = operation == nullptr;
    a.spec.operation = std::move(operation);
    return a;
}

void Routine::WaitAwaiter::await_suspend(Handle handle) noexcept {
    Engine::Suspend(handle, std::move(spec));
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    Handle child = this->child.handle_;
    RoutineTask* task = parent.promise().task;
    // The child must know its task before it runs, since its first wait reads promise().task.
    // Returning its handle starts it directly in place of the parent.
    child.promise().parent = parent;
    child.promise().task = task;
    task->leaf = child;
    return child;
}

void Routine::NestedAwaiter::await_resume() {
    // The child's frame still exists, held by this awaiter at its final suspension, so its stored
    // exception can be read.
    if (child.handle_ && child.handle_.promise().error) std::rethrow_exception(child.handle_.promise().error);
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle handle) noexcept {
    promise_type& p = handle.promise();
    if (p.parent) {
        // The parent becomes the leaf again and continues within the same resume call, without
        // waiting for another frame.
        p.task->leaf = p.parent;
        return p.parent;
    }
    // The outermost routine only marks the task here; ResumeTask has the frame destroyed once
    // resume() has returned.
    if (p.task != nullptr) p.task->finished = true;
    return std::noop_coroutine();
}

bool Coroutine::IsRunning() const noexcept {
    std::shared_ptr<RoutineTask> task = task_.lock();
    return task && !task->done;
}

// ---- scheduling ----

namespace {

RoutineTrace::Listener& WaitListener() {
    static RoutineTrace::Listener listener;
    return listener;
}

std::string_view WaitName(Kind kind) {
    switch (kind) {
    case Kind::NextFrame:
        return "next frame";
    case Kind::EndOfFrame:
        return "end of frame";
    case Kind::Frames:
        return "frames";
    case Kind::Seconds:
        return "seconds";
    case Kind::SecondsRealtime:
        return "realtime seconds";
    case Kind::Until:
    case Kind::While:
        return "condition";
    case Kind::Async:
        return "async operation";
    default:
        return "none";
    }
}

} // namespace

void RoutineTrace::SetListener(Listener listener) {
    WaitListener() = std::move(listener);
}

namespace Internal {

void Engine::Suspend(Routine::Handle h, WaitSpec&& spec) {
    RoutineTask* t = h.promise().task;
    const auto& st = State();
    t->leaf = h;
    std::int64_t next = st.frame + 1;
    switch (spec.kind) {
    case Kind::Frames:
        // Waiting 3 frames from frame 10 gives readyFrame 13.
        t->readyFrame = st.frame + spec.frames;
        break;
    case Kind::EndOfFrame:
        // In a phase before EndOfFrame the wait can end in this same frame. Begun during the
        // end-of-frame pass or outside a tick, it takes the next frame, so a loop on
        // WaitForEndOfFrame runs once per frame instead of repeatedly.
        t->readyFrame = st.ticking && st.phase < FramePhase::EndOfFrame ? st.frame : next;
        break;
    case Kind::Seconds:
        // The next frame is the lower limit, even for zero seconds.
        t->readyFrame = next;
        t->until = Time::timeAsDouble() + spec.seconds;
        break;
    case Kind::SecondsRealtime:
        t->readyFrame = next;
        t->until = Time::realtimeSinceStartupAsDouble() + spec.seconds;
        break;
    default:
        t->readyFrame = next;
        break;
    }
    if (const auto& listener = WaitListener(); listener && t->owner != nullptr) {
        try {
            listener(*t->owner, WaitName(spec.kind));
        } catch (...) {
            // A listener only watches: its failure never reaches the routine.
        }
    }
    t->wait = std::move(spec);
}

void Engine::ResumeTask(RoutineTask* t) {
    {
        CallbackScope scope;
        t->running = true;
        t->wait = WaitSpec{};
        t->leaf.resume();
        t->running = false;
    }
    // Checked only after the coroutine has suspended, because destroying a frame that is still
    // executing is undefined behaviour.
    if (t->finished || t->stopRequested) FinishTask(t);
}

void Engine::FinishTask(RoutineTask* t) {
    if (t->done) return;
    // Set first: destroying the frame runs the destructors of its locals, and a stop request from
    // one of them must find the task already done.
    t->done = true;
    auto& st = State();
    std::shared_ptr<RoutineTask> keep;
    if (t->slot < st.routines.size() && st.routines[t->slot].get() == t) {
        // The slot's reference moves into keep, so t stays valid to the end of this function after
        // leaving both lists.
        keep = std::move(st.routines[t->slot]);
        st.routines[t->slot].reset();
        ++st.routineHoles;
    }
    // Copied before the frame goes, as the promise that holds it is destroyed along with it.
    std::exception_ptr error = t->root ? t->root.promise().error : nullptr;
    Routine::Handle root = std::exchange(t->root, {});
    t->leaf = {};
    t->wait = WaitSpec{};
    if (root) {
        CallbackScope scope;
        // Nested children go too, since each child Routine lives inside an awaiter in its parent's
        // frame.
        root.destroy();
    }
    if (Behaviour* owner = t->owner) {
        auto& tasks = owner->tasks_;
        for (auto it = tasks.begin(); it != tasks.end(); ++it) {
            if (it->get() == t) {
                if (!keep) keep = std::move(*it);
                tasks.erase(it);
                break;
            }
        }
    }
    if (error) Debug::LogException(error);
}

void Engine::StopTask(RoutineTask* t) {
    if (t->done) return;
    if (t->running) {
        t->stopRequested = true;
        return;
    }
    FinishTask(t);
}

void Engine::DropTasks(Behaviour* b) noexcept {
    // Release path only: nothing is running, so the frames can go without the usual bookkeeping order.
    auto tasks = std::move(b->tasks_);
    b->tasks_.clear();
    auto& st = State();
    for (auto& t : tasks) {
        if (t->done) continue;
        t->done = true;
        if (t->slot < st.routines.size() && st.routines[t->slot] == t) {
            st.routines[t->slot].reset();
            ++st.routineHoles;
        }
        if (t->root) std::exchange(t->root, {}).destroy();
    }
}

void Engine::StopAllTasks(Behaviour* b) {
    if (b->tasks_.empty()) return;
    // The list is taken away first because FinishTask erases from the owner's tasks_, which would
    // disturb a loop over it. A running task only gets its flag here and stays alive through the
    // global list.
    auto tasks = std::move(b->tasks_);
    b->tasks_.clear();
    for (auto& t : tasks)
        StopTask(t.get());
}

namespace {

// Whether a suspended routine may continue in this step. Conditions are user code: the task is marked
// running while one is evaluated, so that a stop from inside it waits until the condition returns.
bool Ready(RoutineTask* t, bool endOfFrame) {
    const auto& st = State();
    Kind kind = t->wait.kind;
    if (kind == Kind::EndOfFrame) return endOfFrame && st.frame >= t->readyFrame;
    if (endOfFrame || kind == Kind::None || st.frame < t->readyFrame) return false;
    switch (kind) {
    case Kind::Seconds:
        return Time::timeAsDouble() >= t->until;
    case Kind::SecondsRealtime:
        return Time::realtimeSinceStartupAsDouble() >= t->until;
    case Kind::Async:
        return !t->wait.operation || t->wait.operation->isDone();
    case Kind::Until:
    case Kind::While: {
        if (!t->wait.predicate) return kind == Kind::Until;
        bool value = false;
        std::exception_ptr error;
        {
            CallbackScope scope;
            t->running = true;
            try {
                value = t->wait.predicate();
            } catch (...) {
                error = std::current_exception();
            }
            t->running = false;
        }
        if (error) {
            Debug::LogException(error);
            // A condition that throws ends its routine: the flag sends it down the same finish
            // path as a stop made inside the condition.
            t->stopRequested = true;
        }
        if (t->stopRequested) {
            Engine::FinishTask(t);
            return false;
        }
        return kind == Kind::Until ? value : !value;
    }
    default:
        return true;
    }
}

} // namespace

void Engine::ResumeRoutines(bool endOfFrame) {
    auto& routines = State().routines;
    // Indexed because a resumed routine may start others, and the push_back in Start can
    // reallocate the vector.
    for (std::size_t i = 0; i < routines.size(); ++i) {
        RoutineTask* t = routines[i].get();
        if (t == nullptr || t->done || t->running) continue;
        if (State().frame < t->readyFrame) continue;
        std::shared_ptr<RoutineTask> keep = routines[i]; // the task may be stopped by its own code
        if (!Ready(t, endOfFrame)) continue;
        ResumeTask(t);
    }
}

std::shared_ptr<RoutineTask> Engine::Start(Behaviour* owner, Routine::Handle root) {
    auto& st = State();
    auto task = std::make_shared<RoutineTask>();
    task->owner = owner;
    task->root = root;
    task->leaf = root;
    // The promise must point to the task, and both lists must hold it, before the first resume,
    // because the body may wait, stop itself or finish within that call.
    root.promise().task = task.get();
    task->slot = st.routines.size();
    st.routines.push_back(task);
    owner->tasks_.push_back(task);
    ResumeTask(task.get());
    return task;
}

} // namespace Internal

} // namespace Motor
