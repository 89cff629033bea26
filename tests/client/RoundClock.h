#pragma once

// The game clock of a window round. A round runs minutes (its client's --timeout holds it to a quarter of
// an hour at most); one begun late in a UTC day would meet the day's change mid-round, and the new day's
// log-in reward would open over every screen it still has to read. Begun in the day's last two hours, the
// round's clock (the client's and its in-process servers' alike, both read TimeHelper's) runs two hours
// behind the device's, so the round ends on the day it began; at any other hour it is the device's own.
// The game's change of day itself is untouched: it plays as ever whenever the clock crosses midnight.

#include <chrono>
#include <functional>
#include <optional>

#include "core/DateTime.h"
#include "core/TimeSpan.h"
#include "tests/support/PinnedClock.h"

namespace Tarnwick::Skarvo::Testing {

class RoundClock {
public:
    static DateTime DeviceUtcNow() {
        using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
        return DateTime(
            DateTime::UnixEpochTicks +
            std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count());
    }

    explicit RoundClock(std::function<DateTime()> device = DeviceUtcNow) {
        const TimeSpan behind =
            device().TimeOfDay() >= TimeSpan::FromHours(22) ? TimeSpan::FromHours(2) : TimeSpan();
        pinned.emplace([device = std::move(device), behind] { return device() - behind; });
    }

private:
    std::optional<PinnedClock> pinned;
};

} // namespace Tarnwick::Skarvo::Testing
