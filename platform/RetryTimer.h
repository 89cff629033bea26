#pragma once

#include <functional>
#include <vector>

namespace Tarnwick::Skarvo::Client {

// Actions due after a delay, run by Tick on the main thread in the order they fall due. The platform
// front ticks it every frame with the real time since start-up, so a retry waits without spinning.
class RetryTimer {
public:
    void Schedule(double now, double delaySeconds, std::function<void()> action);
    // Runs every action due at now; actions scheduled while it runs wait for a later tick.
    void Tick(double now);
    std::size_t PendingCount() const { return pending_.size(); }
    // The earliest due time; negative when nothing waits.
    double NextDue() const;
    void Clear() { pending_.clear(); }

private:
    struct Pending {
        double due;
        std::function<void()> action;
    };
    std::vector<Pending> pending_;
};

} // namespace Tarnwick::Skarvo::Client
