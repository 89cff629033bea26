/*
 * Flies a dragon model along a Bezier curve, one segment at a time. PlayDirection resets the
 * state, clones the model if needed and calls ChangePoint, which loads the current pair of points
 * and applies the settings found on the first of them. LateUpdate then moves the model along that
 * pair and calls ChangePoint again on arrival, until no segment is left and the end handler is
 * raised. A burning point runs its own delay in VelkaranPathModel and reports back through
 * OnArrivedBreath, independently of how far the flight has gone.
 */
#include "city/actors/VelkaranDirection.h"

#include "app/assets/AssetAssist.h"
#include "engine/Object.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"

namespace Tarnwick::Skarvo::Client {

using Motor::Quaternion;
using Motor::Vector3;

// ---- the dragon model ----

void VelkaranModel::Awake() {
    Client::Scenes::Model::Awake();
    // Both effects are optional: a child that is not found leaves its reference empty, and the
    // setters below then do nothing.
    if (Motor::Transform* breath = AssetAssist::FindObject("breath", transform()))
        breathFx = breath->gameObject();
    if (Motor::Transform* burn = AssetAssist::FindObject("Particle System", transform()))
        burnFx = burn->gameObject();
    animationHelper = gameObject()->GetOrAddComponent<AnimationAssist>();
    // The effects are switched off only after the lookups, since the setters work on the
    // references found above.
    SetActiveBreath(false);
    SetActiveBurnFX(false);
}

void VelkaranModel::SetTrigger(const std::string& triggerName) {
    if (AnimationAssist* animation = animationHelper.Get()) animation->SetTrigger(triggerName);
}

void VelkaranModel::SetActiveBreath(bool isActive) {
    if (Motor::GameObject* fx = breathFx.Get()) fx->SetActive(isActive);
}

void VelkaranModel::SetActiveBurnFX(bool isActive) {
    if (Motor::GameObject* fx = burnFx.Get()) fx->SetActive(isActive);
}

// ---- a point's settings ----

void VelkaranPathModel::PlayBreath(Handler onArriveBreathEvent) {
    runTime = 0.0f;
    timerRunning = true;
    startedFrame = Motor::Time::frameCount();
    arraiveBreathEvent = std::move(onArriveBreathEvent);
}

void VelkaranPathModel::LateUpdate() {
    // The delay counts from the frame after the point was reached.
    if (!timerRunning || Motor::Time::frameCount() == startedFrame) return;
    runTime += Motor::Time::deltaTime();
    if (runTime < delayTime) return;
    timerRunning = false;
    if (arraiveBreathEvent) arraiveBreathEvent(this);
}

// ---- the flight ----

void VelkaranDirection::Awake() {
    MonoObject::Awake();
    curve = GetComponent<BezierCurve>();
}

void VelkaranDirection::PlayDirection(BurningHandler startBurningEvent, EndHandler endDirectionEvent) {
    OnStartBurningEvent = std::move(startBurningEvent);
    OnEndDirection = std::move(endDirectionEvent);
    PlayDirection();
}

void VelkaranDirection::PlayDirection() {
    accumulateTime = 0.0f;
    currentIndex = 0;
    if (!Lord && DragonTemplate) {
        if (Motor::GameObject* copy = Motor::Object::Instantiate(DragonTemplate.Get()))
            Lord = copy->GetOrAddComponent<VelkaranModel>();
    }
    if (!Lord) return;
    ChangePoint();
    if (!currentPoint) return;
    Lord->transform()->SetPosition(currentPoint->position());
    Lord->gameObject()->SetActive(true);
}

void VelkaranDirection::ChangePoint() {
    BezierCurve* path = curve.Get();
    const int32_t count = path != nullptr ? path->pointCount() : 0;
    if (currentIndex + 1 >= count) {
        currentPoint.reset();
        nextPoint.reset();
        if (VelkaranModel* lord = Lord.Get()) lord->gameObject()->SetActive(false);
        currentIndex = 0;
        nextIndex = 0;
        if (OnEndDirection) {
            auto handler = OnEndDirection;
            handler(this);
        }
        return;
    }
    currentPoint = path->GetPoint(currentIndex);
    nextIndex = currentIndex + 1;
    nextPoint = path->GetPoint(nextIndex);
    Motor::Transform* at = currentPoint->point.Get();
    VelkaranPathModel* settings =
        at != nullptr ? at->gameObject()->GetComponent<VelkaranPathModel>() : nullptr;
    VelkaranModel* lord = Lord.Get();
    if (settings == nullptr) {
        if (lord != nullptr) lord->SetActiveBreath(false);
        return;
    }
    if (lord != nullptr) {
        lord->SetTrigger(settings->AnimationTriggerName);
        lord->SetActiveBreath(settings->UseBreath);
    }
    if (settings->IsBurning()) {
        Motor::Ref<VelkaranDirection> self(this);
        settings->PlayBreath([self](VelkaranPathModel* sender) {
            if (VelkaranDirection* direction = self.Get()) direction->OnArrivedBreath(sender);
        });
    }
}

void VelkaranDirection::OnArrivedBreath(VelkaranPathModel* model) {
    if (OnStartBurningEvent) {
        auto handler = OnStartBurningEvent;
        handler(model);
    }
}

void VelkaranDirection::LateUpdate() {
    VelkaranModel* lord = Lord.Get();
    BezierCurve* path = curve.Get();
    if (lord == nullptr || path == nullptr || !currentPoint || !nextPoint || nextIndex >= path->pointCount())
        return;
    const float dt = Motor::Time::deltaTime();
    const float t = accumulateTime;
    const Vector3 to = BezierCurve::GetPosition(*currentPoint, *nextPoint, t);
    const Vector3 end = nextPoint->position();
    Motor::Transform* model = lord->transform();
    const Vector3 heading = end - model->position();
    if (heading != Vector3::zero)
        model->SetRotation(Quaternion::Slerp(model->rotation(), Quaternion::LookRotation(heading), dt));
    model->SetPosition(to);
    accumulateTime += totalTime > 0.0f ? dt / totalTime : 1.0f;
    // The segment's parameter stops at its end: standing there is an arrival, however long the frame.
    if (t >= 1.0f || Vector3::Distance(model->position(), end) < 1.0f) {
        currentIndex += 1;
        accumulateTime = 0.0f;
        ChangePoint();
    }
}

} // namespace Tarnwick::Skarvo::Client
