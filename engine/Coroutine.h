#pragma once

#include <memory>

namespace Motor {

namespace Internal {
struct RoutineTask;
}

// The handle Behaviour::StartCoroutine returns. Empty (false) when the start was refused (the behaviour
// was not active and enabled); then the routine never ran. A non-empty handle stays valid after the
// routine ends; StopCoroutine on it is then a no-op.
class Coroutine {
public:
    Coroutine() noexcept = default;

    // A routine was started through this handle.
    explicit operator bool() const noexcept { return obtained_; }
    // Started and neither finished nor stopped.
    bool IsRunning() const noexcept;

private:
    friend class Behaviour;
    std::weak_ptr<Internal::RoutineTask> task_;
    bool obtained_ = false;
};

} // namespace Motor
