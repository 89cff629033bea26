#pragma once

#include "app/camera/CameraProcess.h"

namespace Tarnwick::Skarvo::Client {

// One-finger (or mouse) pan of the rig's anchor: a click-versus-drag threshold, then the ground under the
// finger follows the finger; after release the view glides on and slows down.
class CameraMoveProcess : public CameraProcess {
public:
    static constexpr float _resistRate = 3.5f;
    static constexpr float _resistRateForStop = 5.0f;
    static constexpr float _maxScrollVelMagnitude = 1000.0f;

    float MoveCriticalAmount() const { return moveCriticalAmount; }
    void SetMoveCriticalAmount(float amount) { moveCriticalAmount = amount; }
    bool IsMove() const { return moved; }
    bool Pressed() const { return pressed; }
    Motor::Vector3 Delta() const { return delta; }
    Motor::Vector3 Velocity() const { return _velForScroll; }

    // A new press; ui: the pointer is over the UI.
    void TouchDown(bool ui);
    // Samples the finger; returns whether a press is active.
    bool UpdateTouch();
    // Applies the pan or the inertia once.
    void UpdateCamera();
    // Ends the press; true when it was a click (pressed and not dragged).
    bool TouchUp();
    // Re-anchors the drag on the last finger still down.
    void ResetTouch();
    void ResetCameraMove();

private:
    float moveCriticalAmount = 5.0f;
    bool pressed = false;
    bool moved = false;
    Motor::Vector3 lastCameraPosition{};
    Motor::Vector3 delta{};
    Motor::Vector3 _velForScroll{};
    float _currentScrollDeltaTime = 0.05f;
};

} // namespace Tarnwick::Skarvo::Client
