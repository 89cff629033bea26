#include "core/TimeHelper.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Tarnwick::Skarvo {

namespace {

using Clock = std::function<DateTime()>;

// Socket threads stamp frames while the main thread may swap the clock in a test, so the clock is read
// through an atomic plain pointer. A clock once set is kept until the process ends: a reader that loaded
// it just before a swap still calls a live object, and reading costs one load, no reference count. Only
// tests set clocks, so the kept ones stay few. The slot is built on first use and never destroyed, so it
// exists before and after any other static code asks for the time.
struct ClockSlot {
    std::atomic<const Clock*> current{nullptr};
    std::mutex keptGuard;
    std::vector<std::unique_ptr<const Clock>> kept;
};
ClockSlot& UtcClockSlot() {
    static ClockSlot* const slot = new ClockSlot;
    return *slot;
}
constinit std::atomic<int64_t> latencyTicks{0};

// Two's-complement wrap-around, as the shared rule code computes without overflow checks.
int64_t WrappingSub(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}
int64_t WrappingMul(int64_t a, int64_t b) {
    return static_cast<int64_t>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}
int32_t Low32(int64_t value) {
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}

// Callers have excluded a zero divisor; the dividends stay far from the 64-bit limits.
int64_t DivCeil(int64_t value, int64_t divider) {
    return (value + divider - 1) / divider;
}

DateTime SystemUtcNow() {
    using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
    const auto sinceEpoch =
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime(DateTime::UnixEpochTicks + sinceEpoch.count());
}

} // namespace

DateTime TimeHelper::UtcNow() {
    const Clock* clock = UtcClockSlot().current.load(std::memory_order_acquire);
    return clock ? (*clock)() : SystemUtcNow();
}

void TimeHelper::SetUtcClock(std::function<DateTime()> clock) {
    ClockSlot& slot = UtcClockSlot();
    if (!clock) {
        slot.current.store(nullptr, std::memory_order_release);
        return;
    }
    const std::lock_guard lock(slot.keptGuard);
    slot.kept.reserve(slot.kept.size() + 1);
    slot.kept.push_back(std::make_unique<const Clock>(std::move(clock)));
    slot.current.store(slot.kept.back().get(), std::memory_order_release);
}

void TimeHelper::ResetUtcClock() {
    UtcClockSlot().current.store(nullptr, std::memory_order_release);
}

TimeSpan TimeHelper::Latency() {
    return TimeSpan(latencyTicks.load());
}

void TimeHelper::SetLatency(TimeSpan latency) {
    latencyTicks.store(latency.Ticks());
}

DateTime TimeHelper::Now() {
    const int64_t utc = UtcNow().Ticks();
    const int64_t latency = latencyTicks.load();
    int64_t ticks = 0;
    if (__builtin_add_overflow(utc, latency, &ticks))
        ticks = latency > 0 ? DateTime::MaxTicks : DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
    if (ticks < DateTime::MinTicks) ticks = DateTime::MinTicks;
    return DateTime(ticks);
}

int32_t TimeHelper::Second() {
    return Low32((Now().Ticks() - Pivot) / TimeSpan::TicksPerSecond);
}

int64_t TimeHelper::MilliSecond() {
    return (Now().Ticks() - Pivot) / TimeSpan::TicksPerMillisecond;
}

int32_t TimeHelper::ToShort(int64_t ticks) {
    const int64_t seconds = WrappingSub(ticks, Pivot) / TimeSpan::TicksPerSecond;
    return seconds > NoEnd ? NoEnd : Low32(seconds);
}

DateTime TimeHelper::ToDateTime(int32_t seconds) {
    if (seconds == NoEnd) return DateTime::MaxValue;
    return DateTime(Pivot + static_cast<int64_t>(seconds) * TimeSpan::TicksPerSecond);
}

DateTime TimeHelper::AddSeconds(int64_t ticks, int32_t seconds) {
    int64_t result = 0;
    if (__builtin_add_overflow(ticks, static_cast<int64_t>(seconds) * TimeSpan::TicksPerSecond, &result)) {
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    }
    return DateTime(result);
}

int32_t TimeHelper::ElapsedSeconds(DateTime startTime, DateTime endTime) {
    return Low32((endTime.Ticks() - startTime.Ticks()) / TimeSpan::TicksPerSecond);
}

int32_t TimeHelper::GetRatedValue(DateTime startTime, DateTime endTime, int32_t hourlyRate,
                                  int32_t boostRate) {
    const int64_t centiseconds = (endTime.Ticks() - startTime.Ticks()) / TimeSpan::TicksPerCentisecond;
    const int64_t factor = 1000 + static_cast<int64_t>(boostRate);
    if (hourlyRate == 0 || factor == 0) return 0; // nothing is produced at a zero rate
    // 2,147,483,647 x 360,000,000: the span beyond which the amount no longer fits 32 bits.
    const int64_t limit = 773'094'112'920'000'000 / hourlyRate / factor;
    if (centiseconds >= limit) return INT32_MAX;
    const int64_t perHour = static_cast<int64_t>(hourlyRate) * factor; // |rate x factor| < 2^63
    return Low32(WrappingMul(perHour, centiseconds) / 360'000'000);
}

TimeSpan TimeHelper::EstimateTime(int32_t goal, int32_t progressPerHour, int32_t boostRate) {
    const int64_t factor = 1000 + static_cast<int64_t>(boostRate);
    if (progressPerHour == 0 || factor == 0) return TimeSpan::MaxValue; // never reached
    const int64_t scaled = static_cast<int64_t>(goal) * 360'000'000;
    const int64_t centiseconds = DivCeil(DivCeil(scaled, progressPerHour), factor);
    int64_t ticks = 0;
    if (__builtin_mul_overflow(centiseconds, TimeSpan::TicksPerCentisecond, &ticks)) {
        return centiseconds > 0 ? TimeSpan::MaxValue : TimeSpan::MinValue;
    }
    return TimeSpan(ticks);
}

float TimeHelper::Ratio(int32_t startTime, int32_t endTime, int64_t detailTime) {
    if (endTime <= startTime) return 0.0f;
    const int64_t start = static_cast<int64_t>(startTime) * 1000;
    const int64_t end = static_cast<int64_t>(endTime) * 1000;
    if (detailTime <= start) return 0.0f;
    if (detailTime >= end) return 1.0f;
    const double elapsedSeconds = static_cast<double>(static_cast<float>(detailTime - start)) / 1000.0;
    const auto span = static_cast<float>(static_cast<int64_t>(endTime) - startTime);
    return static_cast<float>(elapsedSeconds / static_cast<double>(span));
}

float TimeHelper::Ratio(int64_t startTicks, int64_t endTicks, int64_t nowTicks) {
    if (endTicks <= startTicks) return 0.0f;
    if (nowTicks <= startTicks) return 0.0f;
    if (nowTicks >= endTicks) return 1.0f;
    // Differences of ordered values, taken as unsigned so that extreme tick counts cannot overflow.
    const auto elapsed =
        static_cast<float>(static_cast<uint64_t>(nowTicks) - static_cast<uint64_t>(startTicks));
    const auto span = static_cast<float>(static_cast<uint64_t>(endTicks) - static_cast<uint64_t>(startTicks));
    return elapsed / span;
}

DateTime TimeHelper::GetNextDate(DateTime dateTime) {
    const int64_t ticks = dateTime.Ticks();
    return DateTime(ticks - ticks % TimeSpan::TicksPerDay + TimeSpan::TicksPerDay);
}

DateTime TimeHelper::GetNextMinute(DateTime now) {
    const int64_t ticks = now.Ticks();
    return DateTime(ticks - ticks % TimeSpan::TicksPerMinute + TimeSpan::TicksPerMinute);
}

DateTime TimeHelper::GetNextDayOfWeek(DateTime time, DayOfWeek dayOfWeek) {
    DateTime day = time.Date();
    if (day == time) day = day.AddDays(-1); // an exact midnight counts as the end of the day before
    int32_t delta = static_cast<int32_t>(dayOfWeek) - static_cast<int32_t>(day.DayOfWeek());
    if (delta < 1) delta += 7;
    return day.AddDays(delta);
}

bool TimeHelper::IsToday(DateTime time) {
    return Now().Ticks() / TimeSpan::TicksPerDay == time.Ticks() / TimeSpan::TicksPerDay;
}

int32_t TimeHelper::EncodeTickValue() {
    return Low32(Now().Ticks() >> 13);
}

DateTime TimeHelper::DecodeTickValue(int32_t timeValue) {
    const int64_t now = Now().Ticks() >> 13;
    const auto stamp = static_cast<uint32_t>(timeValue);
    const uint32_t quarter = stamp >> 30;
    int64_t base = now;
    if (quarter == 3) base = now - (int64_t{1} << 30); // stamp from the end of the previous window
    if (quarter == 0) base = now + (int64_t{1} << 30); // stamp from the start of the next window
    const int64_t units = (base & ~int64_t{0xFFFF'FFFF}) | static_cast<int64_t>(stamp);
    return DateTime(static_cast<int64_t>(static_cast<uint64_t>(units) << 13));
}

} // namespace Tarnwick::Skarvo
