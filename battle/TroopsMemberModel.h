#pragma once

// The figures of a replay model: animated objects that follow an anchor of their model while it walks,
// stand and strike when it attacks, and sink into the ground when they die. ProjectileHasMemeberModel also
// shoots projectiles from its shoot point toward the target's hit point on a randomly bent path; its
// projectiles are pooled (reused once inactive, never destroyed).
//
// A figure is drawn flat: its look is the first image (SpriteRenderer) under it, standing towards the
// camera. The member poses that image for what it does: a stride's bob while it walks, a lunge toward its
// target when it strikes, a cheer's hop when its side has won, and when it dies the figure falls (the image
// lies down on the ground, darkened) and fades as it sinks. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Model.h"
#include "core/scene/BaseTimer.h"
#include "engine/Color.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Vector3.h"

namespace Motor {
class SpriteRenderer;
}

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

    // ---- the drawn figure ----
    static constexpr float StrideHeight = 0.25f; // world units of a walking figure's bob
    static constexpr float StrideRate = 9.0f;    // bobs a second, in radians of the bob's sine
    static constexpr float LungeTime = 0.45f;    // seconds of a blow's lunge
    static constexpr float LungeLength = 1.2f;   // world units the figure lunges toward its target
    static constexpr float SinkDepth = 3.0f;     // the depth at which a sinking figure is gone

    Motor::Ref<Motor::SpriteRenderer> Look;
    // Seconds (game time) since the figure was made, and since its last blow began (negative: none yet).
    float poseTime = 0;
    float blowStart = -1;
    // The figure's look now: whether it is lying (fallen), and how far its image stands off its rest.
    bool IsFallen() const;
    Motor::Vector3 PoseOffset() const { return poseOffset; }

protected:
    void Follow();
    void Sink();
    // Poses the look for the frame (after the member's own step).
    void Pose();

private:
    Motor::Vector3 lookRest;
    Motor::Vector3 poseOffset;
    Motor::Vector3 lastPosition;
    Motor::Color lookColor;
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
