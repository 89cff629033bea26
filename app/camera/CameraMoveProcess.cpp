/*
 * Turns finger samples into camera movement: UpdateTouch adds ground movement to delta, and
 * UpdateCamera spends it on the rig or, after release, glides on with the last drag velocity.
 * TouchDown and TouchUp frame the press.
 */
#include "app/camera/CameraMoveProcess.h"

#include "app/camera/TouchAssist.h"
#include "app/camera/TouchCamera.h"
#include "engine/Time.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Vector3;

void CameraMoveProcess::TouchDown(bool ui) {
    moved = false;
    // The last glide step may still be in delta; left there, it could pass the drag threshold at
    // once.
    delta = Vector3::zero;
    if (TouchAssist::IsMultiTouch() || ui || touchCameraObject == nullptr) return;
    const Vector3 p = TouchAssist::GetPoint();
    pressed = touchCameraObject->ScreenPointToRay(p).has_value();
    if (auto hit = touchCameraObject->Pick3DWorld(p)) lastCameraPosition = hit->point;
}

bool CameraMoveProcess::UpdateTouch() {
    if (pressed && touchCameraObject != nullptr) {
        if (auto hit = touchCameraObject->Pick3DWorld(TouchAssist::GetPoint())) {
            // Old point minus new point, so the ground follows the finger: from x 10 to x 7 the
            // camera moves by +3. Height is left out.
            delta += Vector3(lastCameraPosition.x - hit->point.x, 0.0f, lastCameraPosition.z - hit->point.z);
            lastCameraPosition = hit->point;
        }
    }
    return pressed;
}

void CameraMoveProcess::UpdateCamera() {
    if (touchCameraObject == nullptr) return;
    const float dt = Motor::Time::deltaTime();
    if (moved || (pressed && delta.magnitude() >= moveCriticalAmount)) {
        moved = true;
        const Vector3 m = touchCameraObject->SetCameraPosition(delta);
        // The ground point under a still finger shifts with the camera, so the anchor shifts too;
        // otherwise the next sample would count the camera's own move as a drag.
        lastCameraPosition += m;
        delta -= m;
        _velForScroll = dt > 0.0f ? m / dt : Vector3::zero;
        if (_velForScroll.sqrMagnitude() > _maxScrollVelMagnitude * _maxScrollVelMagnitude)
            _velForScroll = _velForScroll.normalized() * _maxScrollVelMagnitude;
        // The glide reuses this step, capped so that a 0.2 s frame counts as 0.05 s.
        _currentScrollDeltaTime = std::min(dt, 0.05f);
    } else if (pressed) {
        // A held finger that has not dragged stops the glide and bleeds off its speed.
        _velForScroll = Vector3::Lerp(_velForScroll, Vector3::zero, dt * _resistRateForStop);
    } else if (_velForScroll.magnitude() > 0.01f) {
        delta = _velForScroll * _currentScrollDeltaTime;
        touchCameraObject->SetCameraPosition(delta);
        _velForScroll = Vector3::Lerp(_velForScroll, Vector3::zero, _currentScrollDeltaTime * _resistRate);
    }
}

bool CameraMoveProcess::TouchUp() {
    // Read before the flags are cleared; the velocity is kept for the glide.
    const bool click = pressed && !moved;
    pressed = false;
    moved = false;
    return click;
}

void CameraMoveProcess::ResetTouch() {
    if (touchCameraObject == nullptr) return;
    // Without a new anchor, the distance between the two fingers would count as a drag.
    if (auto hit = touchCameraObject->Pick3DWorld(TouchAssist::GetLastTouchPoint()))
        lastCameraPosition = hit->point;
}

void CameraMoveProcess::ResetCameraMove() {
    delta = Vector3::zero;
    _velForScroll = Vector3::zero;
    pressed = false;
    moved = false;
}

} // namespace Tarnwick::Skarvo::Client
