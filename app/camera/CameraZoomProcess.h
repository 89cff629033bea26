#pragma once

#include <cstdint>
#include <functional>

#include "app/camera/CameraProcess.h"
#include "engine/Camera.h"
#include "engine/Coroutine.h"
#include "engine/Routine.h"

namespace Tarnwick::Skarvo::Client {

// Pinch (or wheel) zoom of the rig: moves the camera along its line to the anchor between MinDistance and
// MaxDistance, damps the last SuppressLength units before each limit and settles back out of them, and
// glides to a requested distance. An orthographic camera sees as far as its distance gives: its size keeps
// the proportion to the distance that the scene gave it, so that moving it closer shows the map larger.
class CameraZoomProcess : public CameraProcess {
public:
    float MinDistance = 150.0f;
    float MaxDistance = 5000.0f;
    float SuppressLength = 40.0f;
    float ScrollSensitivity = 500.0f;

    // True while the first-time tutorial runs (the game hub answers it); no pinch zoom then. Unset: never.
    static inline std::function<bool()> TutorialRunning;

    void Awake() override;

    // Distance from the rig's anchor to the camera.
    float Distance() const;
    static float CurrentZoomRate() { return currentZoomRate; }
    static void SetCurrentZoomRate(float rate) { currentZoomRate = rate; }
    Motor::Vector3 CameraDirection{};
    bool isZoomming = false;
    bool isSuppressing = false;
    bool IsEffectZooming = false;
    float effectZoomingLerpRate = 0.1f;

    // One frame of pinch or wheel zoom; true while a pinch is moving the camera.
    bool Zoom();
    void ZoomDistance(float targetDistance, std::int32_t& frameCount);
    std::int32_t ProcessMaxZoom();
    Motor::Routine ZoomDistanceWork(Motor::Vector3 target, float range);
    // The anchor was placed elsewhere at once: a glide under way ends there at once at its distance,
    // instead of pulling the camera back over the old place.
    void FollowPlacedAnchor();

private:
    // After every change of the distance: the zoom rate and an orthographic camera's size follow it.
    void UpdateZoomRate();
    Motor::Camera* lens = nullptr;
    float lensSizePerDistance = 0.0f; // an orthographic camera's size over its distance at the start
    Motor::Vector3 Axis() const { return CameraDirection.normalized(); }

    static inline float currentZoomRate = 0.0f;
    Motor::Vector3 _maxTarget{}, _minTarget{}, _suppressedMaxTarget{}, _suppressedMinTarget{};
    Motor::Coroutine effectZoomWorking{};
    Motor::Vector3 effectTarget{};
};

} // namespace Tarnwick::Skarvo::Client
