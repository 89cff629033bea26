/*
 * Answers touch and mouse queries straight from the engine's input state, touches first and the
 * mouse as the fallback. The one thing kept between calls is prevMousePosition: IsDown(index) sets
 * it on a mouse press, and GetMovementDelta measures from it and then moves it on.
 */
#include "app/camera/TouchAssist.h"

#include "engine/Input.h"

using Motor::Input;
using Motor::TouchPhase;
using Motor::Vector2;
using Motor::Vector3;

namespace {

Vector3 At(const Motor::Touch& t) {
    return Vector3(t.position.x, t.position.y, 0.0f);
}

} // namespace

bool TouchAssist::IsMultiTouch() {
    return Input::touchCount() > 1;
}

int TouchAssist::GetTouchCount() {
    return Input::touchCount();
}

bool TouchAssist::IsDown(int index) {
    if (index >= 0 && index < Input::touchCount()) return Input::GetTouch(index).phase == TouchPhase::Began;
    if (!Input::GetMouseButtonDown(index)) return false;
    // Starts the drag here; otherwise the first GetMovementDelta would span the way from wherever
    // the mouse was last remembered. The overload without an index does not do this.
    prevMousePosition = Input::mousePosition;
    return true;
}

bool TouchAssist::IsDown() {
    if (Input::touchCount() == 0) return Input::GetMouseButtonDown(0);
    // A finger landing while another is held gives false, since the held one is past Began.
    for (const auto& t : Input::touches)
        if (t.phase != TouchPhase::Began) return false;
    return true;
}

bool TouchAssist::IsUp(int index) {
    if (index >= 0 && index < Input::touchCount()) return Input::GetTouch(index).phase == TouchPhase::Ended;
    return Input::GetMouseButtonUp(index);
}

bool TouchAssist::IsUp() {
    if (Input::touchCount() == 0) return Input::GetMouseButtonUp(0);
    for (const auto& t : Input::touches)
        if (t.phase == TouchPhase::Ended) return true;
    return false;
}

Vector3 TouchAssist::GetPoint() {
    for (const auto& t : Input::touches)
        if (t.phase != TouchPhase::Ended) return At(t);
    return Input::mousePosition;
}

Vector3 TouchAssist::GetLastTouchPoint() {
    for (auto it = Input::touches.rbegin(); it != Input::touches.rend(); ++it)
        if (it->phase != TouchPhase::Ended) return At(*it);
    return Input::mousePosition;
}

Vector3 TouchAssist::GetPoint(int index) {
    // The phase is not checked, so a touch that ends this frame still gives its point, which the
    // tap handling on release relies on.
    if (index >= 0 && index < Input::touchCount()) return At(Input::GetTouch(index));
    return Input::mousePosition;
}

Vector3 TouchAssist::GetMovementDelta(int index) {
    if (index >= 0 && index < Input::touchCount()) {
        const Vector2 d = Input::GetTouch(index).deltaPosition;
        return Vector3(d.x, d.y, 0.0f);
    }
    // Reading consumes the movement: a second call in the same frame gets zero.
    const Vector3 delta = Input::mousePosition - prevMousePosition;
    prevMousePosition = Input::mousePosition;
    return delta;
}

float TouchAssist::GetDistanceDelta() {
    const int count = Input::touchCount();
    if (count < 2) return Input::mouseScrollDelta.y;
    float sum = 0.0f;
    // Sums neighbouring pairs, so three fingers count 0-1 and 1-2. Fingers at x 100 and 300 with
    // deltas -10 and 10 give 220 - 200 = 20.
    for (int i = 1; i < count; ++i) {
        const auto a = Input::GetTouch(i - 1);
        const auto b = Input::GetTouch(i);
        if (a.phase != TouchPhase::Moved && b.phase != TouchPhase::Moved) continue;
        const Vector2 nextA = a.position + a.deltaPosition;
        const Vector2 nextB = b.position + b.deltaPosition;
        sum += Vector2::Distance(nextA, nextB) - Vector2::Distance(a.position, b.position);
    }
    return sum;
}

bool TouchAssist::IsSameDirectionX(Vector2 v1, Vector2 v2) {
    // A zero component matches neither sign, so a still finger shares no direction.
    return (v1.x > 0 && v2.x > 0) || (v1.x < 0 && v2.x < 0);
}

bool TouchAssist::IsSameDirectionY(Vector2 v1, Vector2 v2) {
    return (v1.y > 0 && v2.y > 0) || (v1.y < 0 && v2.y < 0);
}

bool TouchAssist::IsSameDirection(Vector2 v1, Vector2 v2) {
    // One agreeing axis is enough: (1, -1) and (1, 1) agree through X.
    return IsSameDirectionX(v1, v2) || IsSameDirectionY(v1, v2);
}

bool TouchAssist::InputEscape() {
    return Input::GetKeyUp(Motor::KeyCode::Escape);
}
