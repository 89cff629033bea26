#pragma once

#include <functional>
#include <utility>

namespace Motor {

// The waits a Routine can co_await. Every wait resumes in the "routines" step of a later frame (after
// Update), except WaitForEndOfFrame (the end-of-frame step, after LateUpdate) and a WaitForFrames of zero
// or fewer frames (which does not suspend at all).

// Resume in the next frame.
struct WaitForNextFrame {};

// Resume at the end of the current frame (the end-of-frame step after LateUpdate); when awaited during or
// after that step, or outside a frame, at the end of the next frame.
struct WaitForEndOfFrame {};

// Resume in the count-th following frame; 0 or fewer: continue at once.
struct WaitForFrames {
    explicit WaitForFrames(int count) : count(count) {}
    int count;
};

// Resume in the first later frame at which scaled game time (Time::time) has advanced by seconds.
struct WaitForSeconds {
    explicit WaitForSeconds(float seconds) : seconds(seconds) {}
    float seconds;
};

// Resume in the first later frame at which Time::realtimeSinceStartup has advanced by seconds
// (ignores the time scale).
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
    float seconds;
};

// Checked once per frame from the next frame on; resume when the predicate is true. An empty predicate
// counts as true. A predicate that throws ends the routine (the exception is logged).
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
};

// Checked like WaitUntil; resume when the predicate is false. An empty predicate counts as false.
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
    std::function<bool()> predicate;
};

} // namespace Motor
