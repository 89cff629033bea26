/*
 * Drives the map camera by moving its parent, the anchor, and turns touches into picks and
 * callbacks. Awake finds the anchor and the gesture processes, and most methods check these for
 * null because a scene may lack them. PickModel, PickWorldPosition and TraceModel only record a
 * goal; Update then moves the anchor a step each frame. Update runs in a fixed order of follow or
 * glide, zoom, drag, touch edges and ChangePressed, and a glide still under way returns before the
 * later steps. Arrival, a touch or ClearPick ends a glide.
 */
#include "app/camera/TouchCamera.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "app/camera/CameraMoveProcess.h"
#include "app/camera/CameraZoomProcess.h"
#include "app/camera/TouchAssist.h"
#include "app/scenes/Model.h"
#include "app/scenes/ResolutionAssist.h"
#include "core/LogAssist.h"
#include "core/MathHelper.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/LayerMask.h"
#include "engine/RenderSettings.h"
#include "engine/Time.h"
#include "engine/physics/BoxCollider.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Vector3;

namespace {

// The frame count of a glide; 0 when the rate cannot converge (the glide then simply runs until it
// arrives).
std::int32_t GlideFrames(float distance, float lerpRate, float range) {
    std::int32_t count = 0;
    try {
        MathHelper::CalcCompletedLerpFrameCount(distance, lerpRate, range, count);
    } catch (const std::invalid_argument&) {
        // Drops whatever the call may have stored before it threw.
        count = 0;
    }
    return count;
}

} // namespace

void TouchCamera::Awake() {
    MonoObject::Awake();
    Motor::RenderSettings::fog = fogToggle;
    if (fogToggle) {
        Motor::RenderSettings::fogMode = Motor::FogMode::Linear;
        Motor::RenderSettings::fogColor = fogColor;
        Motor::RenderSettings::fogStartDistance = startDistance;
        Motor::RenderSettings::fogEndDistance = endDistance;
    }
    anchor = transform()->parent();

    // An invisible floor for Pick3DWorld: layer 31 is in kWorldLayers and outside kModelLayers, so
    // it cannot be picked as a model. As the anchor's child it travels with the view.
    Motor::GameObject* touchArea = Motor::GameObject::Create("TouchArea");
    auto* floor = touchArea->AddComponent<Motor::BoxCollider>();
    floor->size = Vector3(99999.9f, 0.0f, 99999.9f);
    touchArea->transform()->SetPosition(Vector3::zero);
    if (anchor != nullptr) touchArea->transform()->SetParent(anchor, true);
    touchArea->SetLayer(31);
    gameObject()->SetLayer(31);

    camera = GetComponent<Motor::Camera>();
    if (camera != nullptr) {
        camera->cullingMask &= ~(1 << Motor::LayerMask::NameToLayer("UI"));
        ResolutionAssist::SetupCamera(camera);
    }
    moveProcess = GetComponent<CameraMoveProcess>();
    zoomProcess = GetComponent<CameraZoomProcess>();
    if (anchor != nullptr) {
        transform()->LookAt(anchor->position());
        // The threshold is 1% of the camera's distance, so 200 units give 2. Update renews it as
        // the zoom changes.
        if (moveProcess != nullptr)
            moveProcess->SetMoveCriticalAmount(
                Vector3::Distance(transform()->position(), anchor->position()) * moveAmountRateByDistace);
    }
    InputBlockRequest = std::make_unique<RequestCounter>();
    // The handler hangs on the counter it captures, so the raw pointer is good for as long as that
    // counter can raise the event.
    RequestCounter* counter = InputBlockRequest.get();
    InputBlockRequest->Changed += [counter](void*, EventArgs<>&) {
        LogAssist::Info("InputBlock Requested :" + std::to_string(counter->Count()));
    };
}

void TouchCamera::OnEnable() {
    if (Register3DCamera) Register3DCamera(this);
}

Vector3 TouchCamera::CameraPosition() const {
    return anchor != nullptr ? anchor->position() : Vector3::zero;
}

bool TouchCamera::IsChangeCameraState() {
    // Reading clears the flag, so with two callers only the first learns of a placement. The
    // checks below consume nothing.
    if (isChangeCameraState) {
        isChangeCameraState = false;
        return true;
    }
    if (TraceTarget != nullptr || PickTarget != nullptr || HasPickModel) return true;
    if (moveProcess != nullptr && moveProcess->IsMove()) return true;
    if (zoomProcess != nullptr && (zoomProcess->isZoomming || zoomProcess->isSuppressing)) return true;
    return false;
}

float TouchCamera::ZoomDistance() const {
    return zoomProcess != nullptr ? zoomProcess->Distance() : 0.0f;
}

std::optional<Motor::Ray> TouchCamera::ScreenPointToRay(Vector3 screenPosition) const {
    if (camera == nullptr) return std::nullopt;
    const Vector3 v = camera->ScreenToViewportPoint(screenPosition);
    // Points outside the camera's viewport give no ray, so every pick and TapReaches treat them as
    // a miss. The edges 0 and 1 still count as inside.
    if (v.x < 0.0f || v.x > 1.0f || v.y < 0.0f || v.y > 1.0f) return std::nullopt;
    return camera->ScreenPointToRay(screenPosition);
}

std::optional<Motor::RaycastHit> TouchCamera::Pick3DWorld(Vector3 screenPosition) const {
    auto ray = ScreenPointToRay(screenPosition);
    if (!ray) return std::nullopt;
    return Motor::Physics::Raycast(*ray, kPickLength, kWorldLayers);
}

std::optional<Motor::RaycastHit> TouchCamera::Pick3DModel(Vector3 screenPosition) const {
    auto ray = ScreenPointToRay(screenPosition);
    if (!ray) return std::nullopt;
    return Motor::Physics::Raycast(*ray, kPickLength, kModelLayers);
}

std::optional<std::vector<Motor::RaycastHit>> TouchCamera::PickAll3DModel(Vector3 screenPosition) const {
    auto ray = ScreenPointToRay(screenPosition);
    if (!ray) return std::nullopt;
    return Motor::Physics::RaycastAll(*ray, kPickLength, kModelLayers);
}

Vector3 TouchCamera::Clamp(Vector3 p) const {
    // The smallest value is applied last and wins if the limits are crossed. An area left at its
    // zero default pins the anchor to x 0, z 0, so the area has to be set before panning.
    p.x = std::max(std::min(p.x, cameraMoveArea.x), cameraMoveArea.y);
    p.z = std::max(std::min(p.z, cameraMoveArea.z), cameraMoveArea.w);
    return p;
}

Vector3 TouchCamera::SetCameraPosition(Vector3 delta) {
    if (anchor == nullptr) return Vector3::zero;
    const Vector3 old = anchor->position();
    anchor->SetPosition(Clamp(old + delta));
    isChangeCameraState = true;
    // Returns the movement that was really made: at x 45 with a limit of 50, a delta of 10 gives
    // back 5.
    return anchor->position() - old;
}

Vector3 TouchCamera::SetCameraPositionLerp(Vector3 delta, float lerpSensitivity) {
    if (anchor == nullptr) return Vector3::zero;
    const Vector3 old = anchor->position();
    // Takes a share of delta that grows with frame time: at 0.02 s and sensitivity 1 the share is
    // 0.12, so a delta of 10 moves 1.2.
    const Vector3 next = Vector3::Lerp(old, old + delta, Motor::Time::deltaTime() * lerpSensitivity * 6.0f);
    anchor->SetPosition(Clamp(next));
    isChangeCameraState = true;
    return anchor->position() - old;
}

void TouchCamera::SetCameraPosition(float x, float y) {
    if (anchor == nullptr) return;
    // The second parameter is world Z. Unlike the delta versions this placement is not clamped to
    // cameraMoveArea.
    anchor->SetPosition(Vector3(x, anchor->position().y, y));
    // Moves the goal along with the anchor, so a city glide still under way ends here instead of
    // pulling back to its old point.
    PickPosition = Vector3(x, 0.0f, y);
    isChangeCameraState = true;
    if (zoomProcess != nullptr) zoomProcess->FollowPlacedAnchor();
}

Vector3 TouchCamera::GetWorldToScreenPostion(Vector3 worldPosition, Motor::Vector2 resolution) const {
    if (camera == nullptr) return Vector3::zero;
    const Vector3 v = camera->WorldToViewportPoint(worldPosition);
    // Shifts the origin to the middle of the resolution: viewport (0.75, 0.5) at 1920 x 1080
    // becomes (480, 0).
    return Vector3(resolution.x * v.x - resolution.x * 0.5f, resolution.y * v.y - resolution.y * 0.5f, 0.0f);
}

Vector3 TouchCamera::AnchorShowing(Vector3 target, Motor::Vector2 viewport) const {
    if (anchor == nullptr) return target;
    const Vector3 at = anchor->position();
    if (camera == nullptr) return at;
    // The ground (at the target's height) under the viewport point: the anchor moves by what lies
    // between it and the target.
    const Motor::Ray ray = camera->ViewportPointToRay(Vector3(viewport.x, viewport.y, 0.0f));
    // A level ray does not meet the ground, and the division below would blow up.
    if (std::abs(ray.direction.y) < 1e-6f) return at;
    // The factor is the length along the ray down to the target's height: from height 20 with
    // direction.y -0.5 to height 0 it is 40.
    const Vector3 ground = ray.origin + ray.direction * ((target.y - ray.origin.y) / ray.direction.y);
    // The camera is the anchor's child, so shifting the anchor shifts the ground point by the same
    // amount, onto the target. The result is not clamped.
    return Vector3(at.x + target.x - ground.x, at.y, at.z + target.z - ground.z);
}

Vector3 TouchCamera::CityGlideAim(Vector3 rest, float lerpRate) const {
    const Vector3 a = CameraPosition();
    const float r = CameraZoomProcess::CurrentZoomRate();
    const float h = r != 0.0f ? CityArrivalBox / r : CityArrivalBox;
    const float dx = rest.x - a.x, dz = rest.z - a.z;
    // The box is square: the glide ends on the larger of the two axes.
    const float longest = std::max(std::abs(dx), std::abs(dz));
    // Without a distance there is no direction to extend and the division below would be by zero;
    // for a rate outside 0 to 1 the estimate does not hold.
    if (longest <= 0.0f || lerpRate <= 0.0f || lerpRate >= 1.0f) return Vector3(rest.x, a.y, rest.z);
    // With zoom rate 1, lerpRate 0.1 and rest 50 units away along X, beyond is 10 * 0.95 / 50 =
    // 0.19 and the aim lies at 59.5. After 17 steps 9.92 remain, so the anchor stops at about
    // 49.6.
    const float beyond = h * (1.0f - lerpRate * 0.5f) / longest;
    return Vector3(rest.x + dx * beyond, a.y, rest.z + dz * beyond);
}

Vector3 TouchCamera::CityGlideRest(Vector3 aim, float lerpRate) const {
    Vector3 at = CameraPosition();
    const float r = CameraZoomProcess::CurrentZoomRate();
    const float h = r != 0.0f ? CityArrivalBox / r : CityArrivalBox;
    const Vector3 target(aim.x, at.y, aim.z);
    // The frames of the glide (Update's city rule): it ends once the aim lies inside the box.
    for (int frame = 0; frame < 10000; ++frame) {
        // The test comes before the step, as in Update, so an aim already inside the box yields
        // the anchor's present place. The frame limit ends the loop for a rate that never arrives,
        // such as 0.
        if (std::abs(target.x - at.x) < h && std::abs(target.z - at.z) < h) break;
        at = Vector3::Lerp(at, target, lerpRate);
    }
    return at;
}

ScaleSimpleEquation TouchCamera::GetScaleSimpleEquation(float minSize, float maxSize) const {
    const float nearest = zoomProcess != nullptr ? zoomProcess->MinDistance : 0.0f;
    const float farthest = zoomProcess != nullptr ? zoomProcess->MaxDistance : 0.0f;
    // Pairs the nearest zoom with maxSize and the farthest with minSize. Without a zoom process
    // both distances are 0.
    return ScaleSimpleEquation(nearest, maxSize, farthest, minSize);
}

void TouchCamera::TraceModel(Client::Scenes::Model* targetModel, float, bool) {
    // Null stops the following. The other two parameters are ignored.
    TraceTarget = targetModel;
    if (targetModel == nullptr) return;
    if (moveProcess != nullptr) moveProcess->ResetCameraMove();
    TotalDistance = Vector3::Distance(CameraPosition(), targetModel->Position());
}

void TouchCamera::PickModel(Client::Scenes::Model* targetModel, float traceDistance, bool _IsCity,
                            float lerpRate) {
    std::int32_t frames = 0;
    PickModel(targetModel, traceDistance, frames, _IsCity, lerpRate);
}

void TouchCamera::FocusBox(float halfSize) {
    const float r = CameraZoomProcess::CurrentZoomRate();
    // The box narrows as the zoom rate rises: a half size of 10 at rate 2 becomes 5. It is centred
    // on where the anchor is now, so it goes stale once the anchor moves.
    const float h = r != 0.0f ? halfSize / r : halfSize;
    const Vector3 a = CameraPosition();
    FocusMinX = a.x - h;
    FocusMaxX = a.x + h;
    FocusMinZ = a.z - h;
    FocusMaxZ = a.z + h;
}

void TouchCamera::PickModel(Client::Scenes::Model* targetModel, float traceDistance, std::int32_t& frameCount,
                            bool _IsCity, float lerpRate) {
    if (targetModel == nullptr) return;
    pickLerpRate = lerpRate;
    PickTarget = targetModel;
    IsCity = _IsCity;
    FocusBox(pickRange);
    // The model's position is read once, so the glide heads for where the model stood; TraceModel
    // is the one that keeps up with a moving model.
    PickWorldPosition(targetModel->Position(), traceDistance, frameCount, _IsCity, lerpRate);
}

void TouchCamera::PickWorldPosition(Vector3 target, float traceDistance, std::int32_t& frameCount,
                                    bool _IsCity, float lerpRate) {
    HasPickModel = true;
    pickLerpRate = lerpRate;
    IsCity = _IsCity;
    FocusBox(pickRange);
    const Vector3 a = CameraPosition();
    // Keeps the anchor's height, so the glide stays level whatever the target's height.
    PickPosition = Vector3(target.x, a.y, target.z);
    if (moveProcess != nullptr) moveProcess->ResetCameraMove();
    TraceDistance = traceDistance;
    TotalDistance = Vector3::Distance(a, target);
    // An estimate for the caller; Update does not read it and ends the glide by its own tests.
    frameCount = GlideFrames(TotalDistance, lerpRate, 10.0f);
}

void TouchCamera::ClearPick() {
    // Both fields must go, as Hold() stays true while either is set. TraceTarget is left alone, so
    // following goes on.
    PickTarget = nullptr;
    pickLerpRate = DefaultLerfRate;
    HasPickModel = false;
}

void TouchCamera::ZoomEffect(float distance, std::int32_t& completedFrameCount) {
    completedFrameCount = 0;
    if (zoomProcess != nullptr) zoomProcess->ZoomDistance(distance, completedFrameCount);
}

void TouchCamera::ProcesMaxZoom() {
    if (zoomProcess != nullptr) zoomProcess->ProcessMaxZoom();
}

void TouchCamera::ReleaseMoveTouch() {
    if (moveProcess != nullptr) moveProcess->TouchUp();
}

Motor::GameObject* TouchCamera::TapReaches(Vector3 screenPosition) const {
    // Checked first so that PickDrawn is asked only about points inside the viewport.
    if (!ScreenPointToRay(screenPosition)) return nullptr;
    if (PickDrawn)
        if (Motor::GameObject* drawn = PickDrawn(screenPosition)) return drawn;
    const auto hit = Pick3DModel(screenPosition);
    return hit ? hit->gameObject() : nullptr;
}

void TouchCamera::TouchProcessTouchUpEvent(Vector3 inputScreenPos) {
    if (OnClick3DModel) {
        if (Motor::GameObject* reached = TapReaches(inputScreenPos)) {
            // Stored before the callback and kept after it, because Update hands it to OnTouchUp
            // in the same frame and then clears it.
            Last3DGameObject = reached;
            OnClick3DModel(Last3DGameObject);
            return;
        }
    }
    if (Pick3DWorld(TouchAssist::GetPoint(0)) && OnClickEmptyFloor) OnClickEmptyFloor();
}

void TouchCamera::Update() {
    if (anchor != nullptr) {
        // 1. Follow.
        if (TraceTarget != nullptr) {
            if (TotalDistance != 0.0f) {
                const Vector3 target = TraceTarget->Position();
                const float d = Vector3::Distance(anchor->position(), target);
                // While the model is no farther than at the start, t is d / TotalDistance. At the
                // full distance it is 1 and the anchor lands on the model; with a total of 100 and
                // 30 left it is 0.3.
                const float t = 1.0f - std::abs(TotalDistance - d) / TotalDistance;
                anchor->SetPosition(Vector3::Lerp(anchor->position(), target, t));
            }
        } else if (HasPickModel) {
            // 2. Move.
            if (IsCity) {
                // Rebuilt each frame because the box must surround the anchor's current place for
                // the arrival test.
                FocusBox(CityArrivalBox);
                if (TouchAssist::IsDown(0) && !BlockedInput()) ClearPick();
                if (PickPosition.x > FocusMinX && PickPosition.x < FocusMaxX && PickPosition.z > FocusMinZ &&
                    PickPosition.z < FocusMaxZ) {
                    ClearPick();
                    return;
                }
                // Each step covers a fixed share of what is left, 10 then 9 then 8.1 of 100 at
                // rate 0.1, so the point is approached but not met; hence the arrival box.
                anchor->SetPosition(Vector3::Lerp(anchor->position(), PickPosition, pickLerpRate));
                // Zoom, drag, touch edges and ChangePressed all wait until the glide is over.
                return;
            }
            const float d = Vector3::Distance(anchor->position(), PickPosition);
            // Ending here falls through to zoom and touch handling in this same frame, while a
            // step of the glide returns.
            if (d < TraceDistance || TouchAssist::IsUp(0)) {
                ClearPick();
            } else {
                if (TotalDistance == 0.0f) return;
                // The step shrinks on the way: with TraceDistance 1, TotalDistance 100, d 60 and
                // CurrentDistance 50 it is (1 - 40 * 0.01) * 0.5 = 0.3.
                const float t =
                    (TraceDistance - std::abs(TotalDistance - d) * (TraceDistance / TotalDistance)) *
                    CurrentDistance * 0.01f;
                anchor->SetPosition(Vector3::Lerp(anchor->position(), PickPosition, t));
                return;
            }
        }
    }
    // 3. Zoom. A mouse wheel turned over the UI scrolls the UI (a popup's list), not the view behind it.
    bool zoomed = false;
    // With two or more touches zooming comes from the pinch, so the wheel is not considered.
    const bool wheelOverUI =
        TouchAssist::GetTouchCount() < 2 && Motor::Input::mouseScrollDelta.y != 0.0f && TouchOverUI();
    if (zoomProcess != nullptr && !BlockedInput() && !wheelOverUI) {
        zoomed = zoomProcess->Zoom();
        // Measured after Zoom, which may have moved the camera, so the move threshold fits the new
        // distance.
        CurrentDistance = Vector3::Distance(transform()->position(), CameraPosition());
        if (moveProcess != nullptr) {
            moveProcess->SetMoveCriticalAmount(CurrentDistance * moveAmountRateByDistace);
            // Drops any pan under way, so a pinch does not also drag the map. A zooming frame then
            // returns before the touch edges.
            if (zoomed) moveProcess->ResetCameraMove();
        }
    }
    // 4.
    if (moveProcess == nullptr || zoomed || BlockedInput()) return;
    // 5. Drag.
    if (TraceTarget == nullptr) moveProcess->UpdateCamera();
    // 6. Touch edges.
    if (TouchAssist::IsDown()) {
        const bool over = TouchOverUI();
        // A press on the UI is passed on as blocked unless that UI lets drags through. OnTouchDown
        // stays silent over the UI in both cases.
        moveProcess->TouchDown(over && !(DragsThroughUI && DragsThroughUI()));
        if (!over && OnTouchDown) OnTouchDown();
    } else if (TouchAssist::IsUp(0)) {
        // The order matters: TouchUp must run even over the UI to finish the press, so the UI test
        // comes after it. During Hold() it is not called.
        if (!Hold() && moveProcess->TouchUp() && !TouchOverUI()) {
            // Cleared before the callbacks, so a click handler can start following another model
            // without having it undone.
            TraceTarget = nullptr;
            TouchProcessTouchUpEvent(TouchAssist::GetPoint(0));
        }
        if (OnTouchUp) OnTouchUp(Last3DGameObject);
        // Cleared so that the next release without a hit reports null and not this object.
        Last3DGameObject = nullptr;
    } else if (TouchAssist::IsUp()) {
        // Another finger was lifted while touch 0 did not end: the gesture is reset and no tap is
        // reported.
        moveProcess->ResetTouch();
        if (OnTouchUp) OnTouchUp(Last3DGameObject);
        Last3DGameObject = nullptr;
    }
    // 7.
    const bool pressed = moveProcess->UpdateTouch();
    EventArgs<bool, Vector3> args(pressed, TouchAssist::GetPoint(0));
    // Raised on every frame that gets this far, whether or not pressed differs from the frame
    // before.
    ChangePressed.Invoke(this, args);
}

} // namespace Tarnwick::Skarvo::Client
