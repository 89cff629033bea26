#pragma once

#include <functional>
#include <string_view>

namespace Motor {

class Behaviour;

// For measuring what a run waits on: while a listener is set, each wait a routine begins is reported with
// the routine's owner and the kind of wait ("next frame", "end of frame", "frames", "seconds", "realtime
// seconds", "condition" or "async operation"). Main thread only; Runtime::Reset leaves the listener.
struct RoutineTrace {
    using Listener = std::function<void(const Behaviour& owner, std::string_view wait)>;
    // An empty function removes the listener.
    static void SetListener(Listener listener);
};

} // namespace Motor
