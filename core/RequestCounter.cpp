#include "core/RequestCounter.h"

#include <limits>

#include "core/EventArgs.h"
#include "core/EventExtension.h"
#include "core/StandardExceptions.h"

using Tarnwick::Skarvo::EventArgs;
using Tarnwick::Skarvo::EventExtension;

void RequestCounter::Get() {
    // A count this high is a leak of requests; refusing keeps the count from wrapping negative.
    if (count == std::numeric_limits<int32_t>::max()) {
        throw Tarnwick::Skarvo::InvalidOperationException("RequestCounter: too many outstanding requests.");
    }
    ++count;
    EventExtension::SafeInvoke(Changed, this, EventArgs<>::Empty);
    if (count == 1) EventExtension::SafeInvoke(One, this, EventArgs<>::Empty);
}

void RequestCounter::Release() {
    if (count == 0) return;
    --count;
    EventExtension::SafeInvoke(Changed, this, EventArgs<>::Empty);
    if (count == 0) EventExtension::SafeInvoke(Zero, this, EventArgs<>::Empty);
}

void RequestCounter::Clear() {
    if (count <= 0) return;
    count = 0;
    EventExtension::SafeInvoke(Changed, this, EventArgs<>::Empty);
    EventExtension::SafeInvoke(Zero, this, EventArgs<>::Empty);
}
