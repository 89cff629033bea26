/*
 * Moves the camera along a fixed line through the rig's anchor, either frame by frame from pinch
 * input in Zoom or as a coroutine glide started by ZoomDistance. Awake fixes that line and the
 * limit offsets from the scene's placement. IsEffectZooming keeps the two apart: Zoom does nothing
 * while a glide runs.
 */
#include "app/camera/CameraZoomProcess.h"

#include <algorithm>
#include <cmath>

#include "app/camera/TouchAssist.h"
#include "app/camera/TouchCamera.h"
#include "core/MathHelper.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Waits.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Vector3;

void CameraZoomProcess::Awake() {
    CameraProcess::Awake();
    const Vector3 anchorPosition =
        touchCameraObject != nullptr ? touchCameraObject->CameraPosition() : Vector3::zero;
    CameraDirection = transform()->position() - anchorPosition;
    const Vector3 u = Axis();
    // These are offsets from the anchor, computed once; changing the distances later does not move
    // them.
    _minTarget = u * MinDistance;
    _maxTarget = u * MaxDistance;
    _suppressedMinTarget = u * (MinDistance + SuppressLength);
    _suppressedMaxTarget = u * (MaxDistance - SuppressLength);
    // A sensitivity above the middle of the range is replaced. With the defaults the middle is
    // 2575 and the replacement 756.25, so 500 stays.
    if (ScrollSensitivity > MaxDistance - (MaxDistance - MinDistance) * 0.5f)
        ScrollSensitivity = MinDistance + (MaxDistance - MinDistance) * 0.125f;
    lens = GetComponent<Motor::Camera>();
    const float distance = Distance();
    lensSizePerDistance =
        lens != nullptr && lens->orthographic && distance > 0.0f ? lens->orthographicSize / distance : 0.0f;
    UpdateZoomRate();
}

float CameraZoomProcess::Distance() const {
    const Vector3 anchorPosition =
        touchCameraObject != nullptr ? touchCameraObject->CameraPosition() : Vector3::zero;
    return Vector3::Distance(anchorPosition, transform()->position());
}

void CameraZoomProcess::UpdateZoomRate() {
    const float distance = Distance();
    // Runs from 1 at MinDistance down to MinDistance / MaxDistance at the far limit, which is 0.03
    // with the defaults.
    if (MaxDistance != 0.0f) currentZoomRate = MinDistance / MaxDistance + 1.0f - distance / MaxDistance;
    if (lens != nullptr && lens->orthographic && lensSizePerDistance > 0.0f)
        lens->orthographicSize = lensSizePerDistance * distance;
}

bool CameraZoomProcess::Zoom() {
    if (TutorialRunning && TutorialRunning()) return false;
    if (touchCameraObject == nullptr || IsEffectZooming) return false;
    float s = TouchAssist::GetDistanceDelta();
    const float d = Distance();
    isSuppressing = false;
    // With two fingers resting, the flag stays set and the settling below waits until one is
    // lifted.
    if (TouchAssist::GetTouchCount() <= 1) isZoomming = false;
    Motor::Transform* me = transform();
    const Vector3 anchorPosition = touchCameraObject->CameraPosition();
    if (std::abs(s) > 1.5f && d >= MinDistance && d <= MaxDistance) {
        // Positive s moves closer, negative away. At distance 4980 with the defaults, s = -10 is
        // halved to -5 (20 of 40 units left), and the camera moves out by 12.5.
        if (s < 0.0f && d >= MaxDistance - SuppressLength)
            s *= std::min((MaxDistance - d) / SuppressLength, 1.0f);
        else if (s > 0.0f && d <= MinDistance + SuppressLength)
            s *= std::min((d - MinDistance) / SuppressLength, 1.0f);
        me->SetPosition(me->position() - Axis() * (s * ScrollSensitivity * 0.005f));
        const Vector3 o = me->position() - anchorPosition;
        if (o.sqrMagnitude() >= MaxDistance * MaxDistance)
            me->SetPosition(anchorPosition + _maxTarget);
        else if (o.sqrMagnitude() <= MinDistance * MinDistance)
            me->SetPosition(anchorPosition + _minTarget);
        isZoomming = true;
        isSuppressing = false;
    } else if (!isZoomming) {
        const float t = Motor::Time::deltaTime() * 4.0f;
        // The 0.01 margin lets the settling end, as a Lerp only approaches its target.
        if (d >= MaxDistance - SuppressLength + 0.01f) {
            isSuppressing = true;
            me->SetPosition(Vector3::Lerp(me->position(), anchorPosition + _suppressedMaxTarget, t));
        } else if (d <= MinDistance + SuppressLength - 0.01f) {
            isSuppressing = true;
            me->SetPosition(Vector3::Lerp(me->position(), anchorPosition + _suppressedMinTarget, t));
        } else {
            isSuppressing = false;
        }
    }
    UpdateZoomRate();
    return isZoomming;
}

void CameraZoomProcess::ZoomDistance(float targetDistance, std::int32_t& frameCount) {
    // Two glides at once would pull the camera towards different targets.
    if (effectZoomWorking.IsRunning()) StopCoroutine(effectZoomWorking);
    IsEffectZooming = true;
    const float c = std::clamp(targetDistance, MinDistance, MaxDistance);
    const Vector3 target = Axis() * c;
    const Vector3 anchorPosition =
        touchCameraObject != nullptr ? touchCameraObject->CameraPosition() : Vector3::zero;
    const Vector3 destination = anchorPosition + target;
    frameCount = 0;
    // Uses the same rate and stop range (5) as the glide below; change them together so the
    // reported count still fits.
    MathHelper::CalcCompletedLerpFrameCount(Vector3::Distance(transform()->position(), destination),
                                            effectZoomingLerpRate, 5.0f, frameCount);
    effectTarget = target;
    effectZoomWorking = StartCoroutine(ZoomDistanceWork(target, 5.0f));
    if (!effectZoomWorking) IsEffectZooming = false; // an inactive rig cannot glide
}

void CameraZoomProcess::FollowPlacedAnchor() {
    if (!effectZoomWorking.IsRunning()) return;
    StopCoroutine(effectZoomWorking);
    const Vector3 anchorPosition =
        touchCameraObject != nullptr ? touchCameraObject->CameraPosition() : Vector3::zero;
    transform()->SetPosition(anchorPosition + effectTarget);
    // The stopped coroutine can no longer clear this flag, and Zoom would stay blocked.
    IsEffectZooming = false;
    UpdateZoomRate();
}

std::int32_t CameraZoomProcess::ProcessMaxZoom() {
    std::int32_t frames = 0;
    ZoomDistance(MaxDistance, frames);
    return frames;
}

Motor::Routine CameraZoomProcess::ZoomDistanceWork(Vector3 target, float range) {
    const Vector3 anchorPosition =
        touchCameraObject != nullptr ? touchCameraObject->CameraPosition() : Vector3::zero;
    // Computed once at the start, so a later anchor move is not followed; FollowPlacedAnchor
    // handles that case.
    const Vector3 destination = anchorPosition + target;
    Motor::Transform* me = transform();
    while (Vector3::Distance(me->position(), destination) > range) {
        // Covers a tenth of the remaining way per frame at the default rate: 1000 units become
        // 900, then 810. The glide ends within range of the destination, without a final snap.
        me->SetPosition(Vector3::Lerp(me->position(), destination, effectZoomingLerpRate));
        UpdateZoomRate();
        co_await Motor::WaitForNextFrame{};
    }
    IsEffectZooming = false;
}

} // namespace Tarnwick::Skarvo::Client
