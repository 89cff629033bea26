#pragma once

// A one-shot scripted flight of the lord's dragon over the city: the dragon shows at the first point of
// the curve on the direction's object, flies it point by point with the animation and the fire breath
// each point asks for, reports when the breath of a burning point arrives, and hides at the last point.
// The city's forests play it to burn a patch away; the flight knows nothing of forests. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/animation/AnimationAssist.h"
#include "app/scenes/Model.h"
#include "core/scene/BezierCurve.h"
#include "core/scene/MonoObject.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Tarnwick::Skarvo::Client {

// The flying dragon: its breath ("breath") and burn ("Particle System") effects and its animator.
class VelkaranModel : public Client::Scenes::Model {
public:
    void Awake() override;
    void SetTrigger(const std::string& triggerName);
    void SetActiveBreath(bool isActive);
    void SetActiveBurnFX(bool isActive);
    Motor::GameObject* BreathFx() const { return breathFx.Get(); }
    Motor::GameObject* BurnFx() const { return burnFx.Get(); }
    AnimationAssist* AnimationHelper() const { return animationHelper.Get(); }

private:
    Motor::Ref<Motor::GameObject> breathFx;
    Motor::Ref<Motor::GameObject> burnFx;
    Motor::Ref<AnimationAssist> animationHelper;
};

// The settings of one curve point for the segment that starts there.
class VelkaranPathModel : public Client::Scenes::Model {
public:
    using Handler = std::function<void(VelkaranPathModel*)>;

    bool UseBreath = false;
    std::string AnimationTriggerName;
    int32_t AnimationTriggerIndex = 0;
    bool isBurning = false;
    // Seconds from reaching the point to its burning report.
    float delayTime = 0.5f;

    bool IsBurning() const { return isBurning; }
    // Starts the delay; when it has run, `onArriveBreathEvent` is raised once with this point.
    void PlayBreath(Handler onArriveBreathEvent);
    bool BreathPending() const { return timerRunning; }
    void LateUpdate() override;

private:
    Handler arraiveBreathEvent;
    bool timerRunning = false;
    float runTime = 0.0f;
    std::int64_t startedFrame = -1;
};

class VelkaranDirection : public MonoObject {
public:
    using BurningHandler = std::function<void(VelkaranPathModel*)>;
    using EndHandler = std::function<void(VelkaranDirection*)>;

    // Set in the scene: the model to clone when Lord is not set.
    Motor::Ref<Motor::GameObject> DragonTemplate;
    Motor::Ref<VelkaranModel> Lord;
    // Seconds per segment.
    float totalTime = 1.0f;

    void Awake() override;
    void PlayDirection(BurningHandler startBurningEvent, EndHandler endDirectionEvent);
    void PlayDirection();
    void ChangePoint();
    void OnArrivedBreath(VelkaranPathModel* model);
    void LateUpdate() override;

    BezierCurve* Curve() const { return curve.Get(); }
    int32_t CurrentIndex() const { return currentIndex; }
    int32_t NextIndex() const { return nextIndex; }
    float AccumulateTime() const { return accumulateTime; }
    bool Flying() const { return currentPoint.has_value() && nextPoint.has_value(); }

    BurningHandler OnStartBurningEvent;
    EndHandler OnEndDirection;

private:
    Motor::Ref<BezierCurve> curve;
    int32_t currentIndex = 0;
    int32_t nextIndex = 0;
    float accumulateTime = 0.0f;
    std::optional<BezierPoint> currentPoint;
    std::optional<BezierPoint> nextPoint;
};

} // namespace Tarnwick::Skarvo::Client
