#pragma once

// A collected resource's flying icon: it bursts out of the building's place on the screen, spinning and
// growing in, then flies into the resource button's icon, where it reports its arrival once and stops.
// It animates itself once per frame, after the other per-frame work. UIDirectionReleaser destroys a
// finished effect object it owns. Main thread only.

#include <cstdint>
#include <functional>

#include "core/scene/BaseTimer.h"
#include "core/scene/UIMonoObject.h"
#include "engine/Vector3.h"

namespace Tarnwick::Skarvo::Client {

class UICollectDirectionModel : public UIMonoObject {
public:
    // The speed factor of every interpolation and of the burst's spin.
    static constexpr float directionSpeed = 3.0f;

    UICollectDirectionModel() = default;
    UICollectDirectionModel(const UICollectDirectionModel& other) : UIMonoObject(other) {}

    // Starts the burst's timer.
    void Awake() override;
    void LateUpdate() override;

    // Places the icon at the origin's reasonable centre (as a UI position under the icon's parent) and sets
    // what it flies to.
    void SetTarget(const Motor::Component* origin, Motor::Transform* target);
    // The burst's delay step (delay + 1) and the grow-in scale (1 / (delay + 1)).
    void SetDelayTime(int32_t delay);
    // True when `distance` is below half the arrival size.
    bool CheckArrival(float distance) const { return distance < Size * 0.5f; }

    bool Playing = false;
    Motor::Vector3 OriginPosition;
    int32_t DelayTime = 0;
    float AccumulateTime = 0.0f;
    Motor::Vector3 DirectionTarget;
    float Size = 0.0f;
    std::function<void(UICollectDirectionModel&)> CollectEndAction;
    Motor::Ref<Motor::Transform> Icon;

    Motor::Transform* Target() const { return target.Get(); }
    bool Arrived() const { return arrived; }
    float scaleTimeFlag() const { return scaleTimeFlag_; }
    const BaseTimer* DirectionTimer() const { return directionTimer.get(); }

private:
    Motor::Ref<Motor::Transform> target;
    std::unique_ptr<BaseTimer> directionTimer = std::make_unique<BaseTimer>();
    float scaleTimeFlag_ = 1.0f;
    bool arrived = false;
};

class UIDirectionReleaser {
public:
    explicit UIDirectionReleaser(Motor::GameObject* directionObject)
        : DirectionObject(directionObject), isAlive(true) {}

    // Destroys the object once; afterwards IsAlive is false.
    void EndDirection();
    bool IsAlive() const { return isAlive; }

    Motor::Ref<Motor::GameObject> DirectionObject;

private:
    bool isAlive;
};

} // namespace Tarnwick::Skarvo::Client
