/*
 * Holds delayed actions as absolute due times; Schedule stores them, Tick takes out and runs those
 * that have fallen due, and NextDue scans what is left.
 */
#include "platform/RetryTimer.h"

#include <algorithm>

namespace Tarnwick::Skarvo::Client {

void RetryTimer::Schedule(double now, double delaySeconds, std::function<void()> action) {
    if (!action) return;
    pending_.push_back({now + std::max(0.0, delaySeconds), std::move(action)});
}

void RetryTimer::Tick(double now) {
    std::vector<Pending> due;
    std::vector<Pending> later;
    for (auto& p : pending_)
        (p.due <= now ? due : later).push_back(std::move(p));
    // The waiting list is replaced before any action runs, so an action may call Schedule without
    // disturbing the loop below.
    pending_ = std::move(later);
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    for (auto& p : due)
        p.action();
}

double RetryTimer::NextDue() const {
    double next = -1;
    for (const auto& p : pending_)
        if (next < 0 || p.due < next) next = p.due;
    return next;
}

} // namespace Tarnwick::Skarvo::Client
