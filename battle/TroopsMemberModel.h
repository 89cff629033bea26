#pragma once

// The figures of a replay model: animated objects that follow an anchor of their model while it walks,
// stand and strike when it attacks, and sink into the ground when they die. ProjectileHasMemeberModel also
// shoots projectiles from its shoot point toward the target's hit point on a randomly bent path; its
// projectiles are pooled (reused once inactive, never destroyed). Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Model.h"
#include "core/scene/BaseTimer.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;
class ReplayModel;

class TroopsMemberModel : public Client::Scenes::Model {
public:
    bool isDie = false;
    Motor::Ref<Motor::Transform> Follower;
    std::string CurrnetAnimationState;
    Motor::Ref<AnimationAssist> AnimationTrigger;
    Motor::Ref<ReplayModel> Target;
    std::function<void()> Updater;
    std::string soundname;

    void Awake() override;
    void SetFollower(Motor::Transform* follower);
    void SetSoundName(std::string soundName) { soundname = std::move(soundName); }
    void ChangeAnimation(const std::string& trigerName);
    void Move();
    void Attack(ReplayModel* target, float delayTime);
    virtual Motor::Routine AttackEnumerator(float delayTime);
    virtual void FireAttackEffect() {}
    void Die();
    void DieAnimationEnd();
    void AttackSound();

    void LateUpdate() override;

protected:
    void Follow();
    void Sink();
};

class ProjectileHasMemeberModel : public TroopsMemberModel {
public:
    struct ProjectileFactor {
        Motor::Vector3 FirePosition;
        Motor::Vector3 TargetPosition;
        Motor::Ref<Motor::Transform> Projectile;
        float FireTime = 0;
        float PlayTime() const;
        void SetActive(bool isActive);
    };

    Motor::Ref<Motor::Transform> Shoot;
    Motor::Vector3 heighAngleGuide;
    BaseTimer FireDelayTiemr;
    std::vector<ProjectileFactor> projectTileBuffer;
    std::string ProjectilePrefabName;

    void SetShootPoint(const std::string& pointName);
    void SetProjectileName(const std::string& magicValueName);
    Motor::Routine AttackEnumerator(float delayTime) override;
    void FireAttackEffect() override;
    void LateUpdate() override;
};

} // namespace Tarnwick::Skarvo::Client
