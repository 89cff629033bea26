// The window rounds' clock: a round begun in a UTC day's last hours ends on that day; at other hours the
// clock is the device's.

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "tests/client/RoundClock.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

TEST(RoundClock, ARoundBegunLateInTheDayEndsOnThatDayAndOtherwiseKeepsTheDevicesTime) {
    const DateTime day = DateTime(2026, 12, 31);
    struct Case {
        TimeSpan begun;
        bool behind;
    };
    for (const Case c : {Case{TimeSpan::FromHours(12), false}, Case{TimeSpan::FromMinutes(5), false},
                         Case{TimeSpan::FromMinutes(22 * 60 - 1), false}, Case{TimeSpan::FromHours(22), true},
                         Case{TimeSpan::FromMinutes(24 * 60 - 1), true}}) {
        DateTime device = day + c.begun;
        {
            const RoundClock clock([&device] { return device; });
            const DateTime start = TimeHelper::UtcNow();
            EXPECT_EQ(start, c.behind ? device - TimeSpan::FromHours(2) : device) << c.begun.TotalMinutes();
            // The round's longest run (its client's timeout) plus as much again.
            device += TimeSpan::FromMinutes(30);
            EXPECT_EQ(TimeHelper::UtcNow().Date(), start.Date()) << c.begun.TotalMinutes();
        }
        EXPECT_NE(TimeHelper::UtcNow(), c.behind ? device - TimeSpan::FromHours(2) : device)
            << "the device's own clock after the round";
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
