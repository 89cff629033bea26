#pragma once

#include <cstdint>
#include <functional>

#include "core/DateTime.h"
#include "core/TimeSpan.h"

namespace Tarnwick::Skarvo {

// The game clock and the time arithmetic shared with the server's rules. Model time is signed 32-bit whole
// seconds since Pivot (2,147,483,647 meaning "no end"); detail time is 64-bit milliseconds since Pivot.
class TimeHelper {
public:
    static constexpr int64_t Pivot = 636'188'256'000'000'000; // 2017-01-01 00:00:00
    static constexpr int32_t NoEnd = INT32_MAX;

    TimeHelper() = delete;

    // The device's UTC clock. Tests pin it with SetUtcClock; ResetUtcClock goes back to the system clock.
    static DateTime UtcNow();
    static void SetUtcClock(std::function<DateTime()> clock);
    static void ResetUtcClock();

    // Offset from the device clock to the server's, set by the connection at its handshake.
    static TimeSpan Latency();
    static void SetLatency(TimeSpan latency);

    // UtcNow plus Latency, held within the representable range so that it never throws.
    static DateTime Now();
    static int32_t Second();
    static int64_t MilliSecond();

    static int32_t ToShort(int64_t ticks);
    static int32_t ToShort(DateTime time) { return ToShort(time.Ticks()); }
    static DateTime ToDateTime(int32_t seconds);
    static DateTime AddSeconds(int64_t ticks, int32_t seconds);
    static DateTime AddSeconds(DateTime time, int32_t seconds) { return AddSeconds(time.Ticks(), seconds); }
    static int32_t ElapsedSeconds(DateTime startTime, DateTime endTime);
    static DateTime Min(DateTime dateTime1, DateTime dateTime2) {
        return dateTime1 < dateTime2 ? dateTime1 : dateTime2;
    }
    static DateTime Max(DateTime dateTime1, DateTime dateTime2) {
        return dateTime1 > dateTime2 ? dateTime1 : dateTime2;
    }

    // Amount produced between two date-times at an hourly rate with a per-mille boost; saturates at
    // 2,147,483,647. A zero rate or a boost of -1000 produces nothing (0) instead of dividing by zero.
    static int32_t GetRatedValue(DateTime startTime, DateTime endTime, int32_t hourlyRate, int32_t boostRate);
    // Duration to produce `goal`, whole centiseconds rounded up. When nothing is ever produced
    // (progressPerHour 0 or boostRate -1000) or the duration does not fit, the result is TimeSpan::MaxValue.
    static TimeSpan EstimateTime(int32_t goal, int32_t progressPerHour, int32_t boostRate);

    static float Ratio(int32_t startTime, int32_t endTime, int64_t detailTime);
    static float Ratio(int64_t startTicks, int64_t endTicks, int64_t nowTicks);
    static float Ratio(DateTime startTime, DateTime endTime, DateTime now) {
        return Ratio(startTime.Ticks(), endTime.Ticks(), now.Ticks());
    }

    static DateTime GetNextDate(DateTime dateTime);
    static DateTime GetNextMinute(DateTime now);
    static DateTime GetNextDayOfWeek(DateTime time, DayOfWeek dayOfWeek);
    static bool IsToday(DateTime time);

    // The 32-bit stamp written into every request frame: Now's ticks >> 13, low 32 bits.
    static int32_t EncodeTickValue();
    // The date-time near Now whose ticks >> 13 end in the 32 bits of timeValue (correct within 2^30 units).
    static DateTime DecodeTickValue(int32_t timeValue);
};

} // namespace Tarnwick::Skarvo
