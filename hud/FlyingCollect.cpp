/*
 * Moves an icon in two phases: it bursts out from its origin while growing, then homes in on a
 * target and reports its arrival. Awake starts the timer, SetTarget puts the icon at the origin
 * with scale zero, and LateUpdate does nothing until there is a target. AccumulateTime drives both
 * phases. Separately, UIDirectionReleaser destroys its object at most once.
 */
#include "hud/FlyingCollect.h"

#include <algorithm>
#include <cmath>

#include "core/MathHelper.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/ui/RectTransformUtility.h"
#include "ui/effects/UIHelper.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// The clamp keeps a fraction that grows with time from overshooting the end point.
Motor::Vector3 Towards(Motor::Vector3 from, Motor::Vector3 to, float fraction) {
    return Motor::Vector3::Lerp(from, to, std::clamp(fraction, 0.0f, 1.0f));
}

void Spin(Motor::Transform* icon, float degrees) {
    if (icon == nullptr) return;
    Motor::Vector3 euler = icon->localEulerAngles();
    euler.z += degrees;
    icon->SetLocalEulerAngles(euler);
}

} // namespace

void UICollectDirectionModel::Awake() {
    UIMonoObject::Awake();
    Playing = false;
    directionTimer->Play();
}

void UICollectDirectionModel::SetTarget(const Motor::Component* origin, Motor::Transform* to) {
    target = to;
    AccumulateTime = 0.0f;
    transform()->SetLocalScale(Motor::Vector3(0.0f, 0.0f, 0.0f));
    const Motor::Vector3 world = UI::UIHelper::GetWorldPositionOfReasonableCenter(origin);
    Motor::Vector3 position;
    UIManager* ui = UIManager::Instance();
    auto* parent = dynamic_cast<Motor::RectTransform*>(transform()->parent());
    if (parent != nullptr) {
        position = ui->GetWorldToScreenPostion(world, Motor::RectTransformUtility::Size(*parent));
    } else {
        const Motor::Vector2 flat = ui->GetWorldToScreenPostion(world);
        position = Motor::Vector3(flat.x, flat.y, 0.0f);
    }
    OriginPosition = position;
    if (Motor::RectTransform* rect = RectTransform())
        rect->SetAnchoredPosition(Motor::Vector2(position.x, position.y));
}

void UICollectDirectionModel::SetDelayTime(int32_t delay) {
    // The added 1 keeps the divisor away from 0 when the delay is 0. A delay of 3 gives DelayTime
    // 4, and LateUpdate then tests the timer against sqrt(0.4), about 0.63.
    DelayTime = delay + 1;
    scaleTimeFlag_ = MathHelper::Ratio(1, delay + 1);
}

void UICollectDirectionModel::LateUpdate() {
    Motor::Transform* to = target.Get();
    if (to == nullptr || arrived) return;
    const float frame = Motor::Time::deltaTime();
    if (!Playing) {
        const Motor::Vector3 burstEnd = OriginPosition + DirectionTarget;
        if (directionTimer != nullptr && directionTimer->IsPlaying() &&
            directionTimer->IsExpire(std::sqrt(static_cast<float>(DelayTime) * 0.1f))) {
            directionTimer->Stop();
            // Homing counts from 0 again; with the burst's time kept, its first step would be a
            // jump.
            AccumulateTime = 0.0f;
            Playing = true;
        }
        transform()->SetLocalScale(Towards(transform()->localScale(), Motor::Vector3(1.0f, 1.0f, 1.0f),
                                           AccumulateTime * scaleTimeFlag_ * directionSpeed));
        Spin(Icon.Get(), frame * 180.0f * directionSpeed);
        if (Motor::RectTransform* rect = RectTransform()) {
            const Motor::Vector2 current = rect->anchoredPosition();
            // The fraction applies to the distance still left, not to the whole path: at 0.25 a
            // gap of 100 shrinks to 75, and the next frame starts from 75.
            const Motor::Vector3 next = Towards(Motor::Vector3(current.x, current.y, 0.0f), burstEnd,
                                                std::pow(AccumulateTime, 1.5f) * directionSpeed);
            rect->SetAnchoredPosition(Motor::Vector2(next.x, next.y));
        }
    } else {
        const float distance = Motor::Vector3::Distance(transform()->position(), to->position());
        if (CheckArrival(distance)) {
            // Set before the action receives this object, so the action runs once and later frames
            // stop at the top.
            arrived = true;
            directionTimer.reset();
            if (CollectEndAction) CollectEndAction(*this);
            return;
        }
        transform()->SetPosition(
            Towards(transform()->position(), to->position(), AccumulateTime * 0.1f * directionSpeed));
        Spin(Icon.Get(), frame * 180.0f * 10.0f);
    }
    AccumulateTime += frame;
}

void UIDirectionReleaser::EndDirection() {
    // A second call does nothing, and the flag is cleared even if the object is already gone.
    if (!isAlive) return;
    if (Motor::GameObject* object = DirectionObject.Get()) Motor::Object::Destroy(object);
    isAlive = false;
}

} // namespace Tarnwick::Skarvo::Client
