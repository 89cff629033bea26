#pragma once

// Counts outstanding requests for a shared on/off state (the loading screen, a hidden UI layer, an input
// block), so that independent callers can each ask for the state and give it back. The state is on while
// the count is above zero. Every event is raised with the counter as sender and empty arguments, and only
// when someone listens.

#include <cstdint>

#include "core/EventHandler.h"

class RequestCounter {
public:
    RequestCounter() = default;
    RequestCounter(const RequestCounter&) = delete;
    RequestCounter& operator=(const RequestCounter&) = delete;

    // Raised when the count returns to 0.
    Tarnwick::Skarvo::EventHandler<> Zero;
    // Raised when the count becomes 1.
    Tarnwick::Skarvo::EventHandler<> One;
    // Raised on every change of the count.
    Tarnwick::Skarvo::EventHandler<> Changed;

    int32_t Count() const { return count; }

    // Count + 1, then Changed; then One when the count is now 1.
    void Get();
    // Nothing at 0; otherwise count − 1, then Changed; then Zero when the count is now 0.
    void Release();
    // Above 0: count := 0, then Changed, then Zero; otherwise nothing.
    void Clear();

private:
    int32_t count = 0;
};
