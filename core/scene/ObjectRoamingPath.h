#pragma once

#include <cstdint>
#include <memory>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/BaseTimer.h"
#include "core/scene/MonoObject.h"
#include "core/scene/RoamingPath.h"
#include "core/scene/RoamingState.h"
#include "engine/Animator.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Tarnwick::Skarvo::Client {

// Walks an object back and forth along the points of the RoamingPath on the same object (0, 1, ..., last,
// last - 1, ..., 0 and again), alternating between walking and staying with the animation triggers "Move"
// and "Idle". The city's roaming figures use it. Settings come from the scene: configure the component on an
// inactive object, then activate it (the creation hook enters the first state).
class ObjectRoamingPath : public MonoObject {
public:
    ObjectRoamingPath();
    // Copies the settings and the roaming object; the copy starts afresh (own stay timer, walking, no
    // target).
    ObjectRoamingPath(const ObjectRoamingPath& other);

    Motor::Transform* RoamingObject() const noexcept { return roamingObject.Get(); }
    // Stores the object and takes the animator on it, setting "Move" while walking and "Idle" otherwise.
    void SetRoamingObject(Motor::Transform* value);

    // Takes (or adds) the RoamingPath of the own object, then either stays at the first point
    // (UseStartingPointIdle) or advances to the first target (the point with index 1).
    void Awake() override;
    // Once per frame after the other updates: walk toward the target, or wait out the stay.
    void LateUpdate() override;
    // A green wire sphere of radius 1 at each child of the own object.
    void OnDrawGizmos() override;

    // Enters the stay ("Idle" set, "Move" reset, stay timer played, Stay raised) unless already staying.
    void ChangeStay();
    // Starts walking ("Move" set, "Idle" reset, stay timer stopped, Walk raised) unless already walking.
    void ChangeWork();
    // Advances the target to the next point, turning at both ends. A path of fewer than two points has no
    // valid target: the target is cleared and the count stays.
    void IncleaseRoamingCount();

    int32_t CurrentRoamingCount() const noexcept { return currentRoamingCount; }
    RoamingState GetRoamingState() const noexcept { return roamingState; }
    // +1 on the way up the path, -1 on the way down.
    int32_t Direction() const noexcept { return flag; }
    const BaseTimer& StayTimer() const noexcept { return *stayTimer; }

    bool UseStartingPointIdle = false;
    float StayTime = 1.0f;
    // Units per second, also the turning factor.
    float MoveSpeed = 1.0f;
    EventHandler<> Stay;
    EventHandler<> Walk;
    Motor::Ref<Client::RoamingPath> RoamingPath;
    // The point being walked to.
    Motor::Ref<Motor::Transform> CurrentRoamingPath;
    Motor::Ref<Motor::Animator> RoamingAnimatorAssist;

private:
    void RefreshAnimator();

    Motor::Ref<Motor::Transform> roamingObject;
    std::unique_ptr<BaseTimer> stayTimer;
    RoamingState roamingState = RoamingState::Walk;
    int32_t currentRoamingCount = 0;
    int32_t flag = 1;
};

} // namespace Tarnwick::Skarvo::Client
