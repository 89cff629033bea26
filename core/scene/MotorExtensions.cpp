/*
 * Implements the camera span, log colouring and delayed callbacks. The two public waits check the
 * owner, build a routine and pass it to a shared starter, which returns the cancelling action.
 */
#include "core/scene/MotorExtensions.h"

#include "core/LogAssist.h"
#include "core/StandardExceptions.h"
#include "core/StringFormat.h"
#include "engine/Mathf.h"
#include "engine/Vector3.h"
#include "engine/Waits.h"

Motor::Vector2 MotorExtensions::ViewportToWorldVector(const Motor::Camera* camera, Motor::Vector2 viewport) {
    if (camera == nullptr) throw Tarnwick::Skarvo::NullReferenceException();
    const Motor::Vector3 corner = camera->ViewportToWorldPoint(Motor::Vector3(0.0f, 0.0f, 0.0f));
    // With an unrotated orthographic view 20 wide and 10 high, viewport (0.5, 2) is clamped to
    // (0.5, 1) and gives (10, 10). Subtracting the corner removes the camera's position from the
    // result.
    const Motor::Vector3 point = camera->ViewportToWorldPoint(
        Motor::Vector3(Motor::Mathf::Clamp01(viewport.x), Motor::Mathf::Clamp01(viewport.y), 0.0f));
    return Motor::Vector2(point.x - corner.x, point.y - corner.y);
}

std::string_view MotorExtensions::GetHighlightLogColorCode(HighlightLogColors color) {
    switch (color) {
    case HighlightLogColors::Red:
        return "#a52a2aff"; // the console's "brown", not pure red
    case HighlightLogColors::Magenta:
        return "#ff00ffff";
    case HighlightLogColors::Yellow:
        return "#ffff00ff";
    default:
        return "#0000ffff";
    }
}

std::string MotorExtensions::ToHighlightLog(std::string_view message, HighlightLogColors color) {
    return Tarnwick::Skarvo::StringFormat::Format("<color={0}><b>{1}</b></color>",
                                                  {GetHighlightLogColorCode(color), message});
}

namespace {

// Runs the routine on the owner, so it is the owner that must also stop it.
std::function<void()> Start(MonoObject* monoObj, Motor::Routine routine) {
    const Motor::Coroutine handle = monoObj->StartCoroutine(std::move(routine));
    if (!handle) return [] {}; // refused: nothing runs, nothing to cancel
    // The engine handle, unlike a raw pointer, yields null once the owner is destroyed, so a late
    // cancel does nothing.
    return [owner = Motor::Ref<MonoObject>(monoObj), handle] {
        if (MonoObject* live = owner.Get()) live->StopCoroutine(handle);
    };
}

} // namespace

std::function<void()> MotorExtensions::WaitTime(MonoObject* monoObj, float seconds,
                                                std::function<void()> onCompleted) {
    // Checked here because the routine itself ignores the owner and would not notice a null.
    if (monoObj == nullptr) throw Tarnwick::Skarvo::NullReferenceException();
    return Start(monoObj, waitTime(monoObj, seconds, std::move(onCompleted)));
}

std::function<void()> MotorExtensions::WaitForFrame(MonoObject* monoObj, int frameCnt,
                                                    std::function<void()> onCompleted) {
    if (monoObj == nullptr) throw Tarnwick::Skarvo::NullReferenceException();
    return Start(monoObj, waitForFrame(monoObj, frameCnt, std::move(onCompleted)));
}

// The callback is taken by value so that the suspended routine keeps its own copy after the caller
// has returned.
Motor::Routine MotorExtensions::waitTime(MonoObject*, float seconds, std::function<void()> onCompleted) {
    co_await Motor::WaitForSeconds(seconds);
    if (onCompleted) onCompleted();
}

Motor::Routine MotorExtensions::waitForFrame(MonoObject*, int frameCnt, std::function<void()> onCompleted) {
    // A count of 2 suspends twice, so the callback runs at the end of the frame after the starting
    // one.
    for (int count = 0; count < frameCnt; ++count)
        co_await Motor::WaitForEndOfFrame();
    // Calling an empty std::function would throw, so a missing callback is skipped.
    if (onCompleted) onCompleted();
}

void MotorExtensions::MotorReport(std::string_view message) {
    Tarnwick::Skarvo::Client::LogAssist::Error(message);
}
