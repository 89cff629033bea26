#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/AsyncOperation.h"
#include "engine/Waits.h"

namespace Motor {

class Routine;

namespace Internal {
struct RoutineTask;

struct WaitSpec {
    enum class Kind { None, NextFrame, Frames, EndOfFrame, Seconds, SecondsRealtime, Until, While, Async };
    Kind kind = Kind::None;
    double seconds = 0.0;
    std::int64_t frames = 0;
    std::function<bool()> predicate;
    std::shared_ptr<AsyncOperation> operation;
};
} // namespace Internal

// The return type of a routine: a C++20 coroutine run by the frame loop on behalf of a Behaviour.
//
//   Motor::Routine Blink(Motor::GameObject* go) {
//       for (int i = 0; i < 3; ++i) {
//           go->SetActive(!go->activeSelf());
//           co_await Motor::WaitForSeconds(0.5f);
//       }
//   }
//   behaviour->StartCoroutine(Blink(go));
//
// A routine does nothing until Behaviour::StartCoroutine, which runs its body synchronously up to its
// first wait. Waits are co_awaited (see engine/Waits.h); a routine can also co_await:
//   - another Routine (a temporary, or std::move of a named one): the child starts at once on the same
//     owner, and the parent continues right after the child ends (an exception escaping the child is
//     rethrown at the parent's co_await);
//   - a std::shared_ptr<AsyncOperation>: resumes in the first later frame at which it is done (a null
//     pointer continues at once).
// Nothing else can be awaited in a routine (compile error). An exception escaping the outermost routine
// ends it and is logged through Debug::LogException. A Routine that is never started, or is refused,
// is destroyed without running. Stopping a routine destroys its frames (locals are destroyed normally).
//
// Write routines as member functions of the owner (the owner always outlives its routines) or as free
// functions taking what they need as parameters (parameters live in the frame). Avoid lambdas with
// captures: the captures live in the lambda object, not in the frame, and dangle once it is gone.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct WaitAwaiter {
        Internal::WaitSpec spec;
        bool ready = false;
        bool await_ready() const noexcept { return ready; }
        void await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct NestedAwaiter;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle handle) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        Internal::RoutineTask* task = nullptr;
        Handle parent;
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        WaitAwaiter await_transform(WaitForNextFrame) const;
        WaitAwaiter await_transform(WaitForEndOfFrame) const;
        WaitAwaiter await_transform(WaitForFrames wait) const;
        WaitAwaiter await_transform(WaitForSeconds wait) const;
        WaitAwaiter await_transform(WaitForSecondsRealtime wait) const;
        WaitAwaiter await_transform(WaitUntil wait) const;
        WaitAwaiter await_transform(WaitWhile wait) const;
        WaitAwaiter await_transform(std::shared_ptr<AsyncOperation> operation) const;
        NestedAwaiter await_transform(Routine&& child) const noexcept;
    };

    Routine() noexcept = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // False for a default-constructed or moved-from routine.
    explicit operator bool() const noexcept { return static_cast<bool>(handle_); }

private:
    friend class Behaviour;
    explicit Routine(Handle handle) noexcept : handle_(handle) {}
    void Reset() noexcept {
        if (handle_) std::exchange(handle_, {}).destroy();
    }
    Handle Release() noexcept { return std::exchange(handle_, {}); }

    Handle handle_;
};

struct Routine::NestedAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_; }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();
};

inline Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& child) const noexcept {
    return NestedAwaiter{std::move(child)};
}

} // namespace Motor
