/*
 * Moves one object along a cached list of points and switches it between walking and staying.
 * Awake fetches the path and picks the first state; LateUpdate then drives everything, moving
 * toward CurrentRoamingPath, calling IncleaseRoamingCount on arrival, or waiting for the stay
 * timer. The index and flag together encode where the figure is on its way there and back, so they
 * change only in IncleaseRoamingCount.
 */
#include "core/scene/ObjectRoamingPath.h"

#include "core/EventExtension.h"
#include "core/scene/AnimatorTriggers.h"
#include "engine/Gizmos.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Vector3.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Quaternion;
using Motor::Vector3;

ObjectRoamingPath::ObjectRoamingPath() : stayTimer(std::make_unique<BaseTimer>()) {}

// Subscribers of Stay and Walk, the path and the animator are not carried over; Awake looks up the
// last two for the copy.
ObjectRoamingPath::ObjectRoamingPath(const ObjectRoamingPath& other)
    : MonoObject(other), UseStartingPointIdle(other.UseStartingPointIdle), StayTime(other.StayTime),
      MoveSpeed(other.MoveSpeed), roamingObject(other.roamingObject),
      stayTimer(std::make_unique<BaseTimer>()) {}

void ObjectRoamingPath::SetRoamingObject(Motor::Transform* value) {
    roamingObject = value;
    RefreshAnimator();
}

void ObjectRoamingPath::RefreshAnimator() {
    Motor::Transform* object = roamingObject.Get();
    RoamingAnimatorAssist = object != nullptr ? object->GetComponent<Motor::Animator>() : nullptr;
    AnimatorTriggers::Set(RoamingAnimatorAssist.Get(), roamingState == RoamingState::Walk ? "Move" : "Idle");
}

void ObjectRoamingPath::Awake() {
    MonoObject::Awake();
    RoamingPath = AttachComponent<Client::RoamingPath>();
    // A copied object reference never went through SetRoamingObject, so its animator is still
    // missing here. This has to precede ChangeStay, which resets the "Move" trigger set by this
    // call.
    if (roamingObject) RefreshAnimator();
    if (UseStartingPointIdle) {
        ChangeStay();
    } else {
        IncleaseRoamingCount();
    }
}

void ObjectRoamingPath::LateUpdate() {
    Motor::Transform* object = roamingObject.Get();
    if (object == nullptr) return;

    if (roamingState == RoamingState::Walk) {
        if (!CurrentRoamingPath) IncleaseRoamingCount();
        Motor::Transform* target = CurrentRoamingPath.Get();
        if (target == nullptr) return; // a path too short to walk
        // One value serves as distance and as turning fraction: at MoveSpeed 2 and a 0.02 s frame,
        // the object moves up to 0.04 units and turns with a blend factor of 0.04.
        const float step = Motor::Time::deltaTime() * MoveSpeed;
        const Vector3 targetPosition = target->position();
        object->SetPosition(Vector3::MoveTowards(object->position(), targetPosition, step));
        const Vector3 position = object->position();
        // The target is taken at the object's own height, so a higher or lower point does not tilt
        // the figure.
        const Vector3 heading = Vector3(targetPosition.x, position.y, targetPosition.z) - position;
        // Standing on the target there is no heading; keep the present one rather than snap to identity.
        if (heading != Vector3::zero)
            object->SetLocalRotation(
                Quaternion::Lerp(object->localRotation(), Quaternion::LookRotation(heading), step));
        if (Vector3::Distance(position, targetPosition) < 1.0f) {
            // Tested before advancing, because the next call turns flag back to 1. That call
            // selects point 0 again, and since flag is then positive, the second arrival there
            // does not start another stay.
            if (UseStartingPointIdle && currentRoamingCount == 0 && flag < 0) ChangeStay();
            IncleaseRoamingCount();
        }
    } else if (stayTimer->IsExpire(StayTime)) {
        ChangeWork();
    }
}

void ObjectRoamingPath::OnDrawGizmos() {
    Motor::Transform* own = transform();
    Motor::Gizmos::color = Motor::Color::green;
    for (int i = 0; i < own->childCount(); ++i)
        Motor::Gizmos::DrawWireSphere(own->GetChild(i)->position(), 1.0f);
}

void ObjectRoamingPath::ChangeStay() {
    if (roamingState == RoamingState::Stay) return;
    // State, triggers and timer are settled before the event, so a listener sees the new state and
    // a nested ChangeStay returns at once.
    roamingState = RoamingState::Stay;
    AnimatorTriggers::Set(RoamingAnimatorAssist.Get(), "Idle");
    AnimatorTriggers::Reset(RoamingAnimatorAssist.Get(), "Move");
    stayTimer->Play();
    EventExtension::SafeInvoke(Stay, this, EventArgs<>::Empty);
}

void ObjectRoamingPath::ChangeWork() {
    if (roamingState == RoamingState::Walk) return;
    roamingState = RoamingState::Walk;
    AnimatorTriggers::Set(RoamingAnimatorAssist.Get(), "Move");
    AnimatorTriggers::Reset(RoamingAnimatorAssist.Get(), "Idle");
    stayTimer->Stop();
    EventExtension::SafeInvoke(Walk, this, EventArgs<>::Empty);
}

// Needs RoamingPath, which Awake sets. With three points the index runs 1, 2, 1, 0, 0, 1: flag
// turns to -1 on reaching 2, and the step to -1 is put back to 0 with flag 1.
void ObjectRoamingPath::IncleaseRoamingCount() {
    const auto& path = RoamingPath->Path();
    if (path.size() < 2) {
        CurrentRoamingPath.Reset();
        return;
    }
    const int32_t last = static_cast<int32_t>(path.size()) - 1;
    currentRoamingCount += flag;
    if (currentRoamingCount == last) {
        flag = -flag;
    } else if (currentRoamingCount == -1) {
        currentRoamingCount = 0;
        flag = -flag;
    }
    CurrentRoamingPath = path[static_cast<std::size_t>(currentRoamingCount)];
}

} // namespace Tarnwick::Skarvo::Client
