/*
 * Animates one figure of a replay model and, for shooters, its projectiles. Move, Attack and Die
 * set an animation trigger and choose the step kept in Updater: following, nothing, or sinking
 * once the death clip ends. LateUpdate runs that step and then Pose, which shifts and tints the
 * child sprite from its stored rest state. Shooters add a pool of projectiles: the attack routine
 * arms a timer, and the next LateUpdate fires one shot and moves those in flight.
 */
#include "battle/TroopsMemberModel.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "app/animation/AnimationAssist.h"
#include "app/assets/AssetAssist.h"
#include "app/sound/SoundManager.h"
#include "battle/ReplayModel.h"
#include "core/LogAssist.h"
#include "core/StringFormat.h"
#include "data/MagicValue.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Quaternion.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "hud/fx/FxDirection.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// One generator with a fixed seed serves all figures, so the numbers drawn depend on the order in
// which figures fire.
std::mt19937& ReplayRandom() {
    static std::mt19937 random(20'261'229u);
    return random;
}

Motor::Vector3 OnUnitSphere() {
    std::normal_distribution<float> normal(0.0f, 1.0f);
    // Three normal values scaled to length 1 give a direction with no preferred axis. A zero
    // vector cannot be scaled, so it becomes straight up.
    Motor::Vector3 v(normal(ReplayRandom()), normal(ReplayRandom()), normal(ReplayRandom()));
    const float length = Motor::Vector3::Distance(v, Motor::Vector3());
    return length > 0 ? v * (1.0f / length) : Motor::Vector3(0, 1, 0);
}

float RandomRange(float min, float max) {
    return std::uniform_real_distribution<float>(min, max)(ReplayRandom());
}

} // namespace

// ---- TroopsMemberModel ----

void TroopsMemberModel::Awake() {
    Client::Scenes::Model::Awake();
    AnimationTrigger = gameObject()->GetOrAddComponent<AnimationAssist>();
    // Place and colour are saved before Pose first changes them. Pose starts from these values
    // each frame, so its offsets and darkening do not add up.
    if (auto* look = gameObject()->GetComponentInChildren<Motor::SpriteRenderer>(true)) {
        Look = look;
        lookRest = look->transform()->localPosition();
        lookColor = look->color;
    }
    lastPosition = transform()->position();
}

// Snaps the figure to its follower at once. Passing null only detaches it and leaves it where it
// stands.
void TroopsMemberModel::SetFollower(Motor::Transform* follower) {
    Follower = follower;
    if (follower == nullptr) return;
    transform()->SetRotation(follower->rotation());
    transform()->SetPosition(follower->position());
}

void TroopsMemberModel::ChangeAnimation(const std::string& trigerName) {
    if (AnimationAssist* animation = AnimationTrigger.Get()) {
        // Clears the previous trigger first, so that an unused one cannot fire after the new one.
        if (!CurrnetAnimationState.empty()) animation->ResetTrigger(CurrnetAnimationState);
        animation->SetTrigger(trigerName);
    }
    CurrnetAnimationState = trigerName;
    // Pose plays its lunge from this moment, measured on poseTime and not on the game clock.
    if (trigerName == "Attack") blowStart = poseTime;
}

void TroopsMemberModel::Move() {
    ChangeAnimation("Move");
    Updater = [this] { Follow(); };
}

// A dead figure ignores the order. Otherwise it stops following at once, even though the blow
// itself waits for the delay.
void TroopsMemberModel::Attack(ReplayModel* target, float delayTime) {
    if (isDie) return;
    if (gameObject()->activeInHierarchy()) StartCoroutine(AttackEnumerator(delayTime));
    Target = target;
    Updater = nullptr;
}

Motor::Routine TroopsMemberModel::AttackEnumerator(float delayTime) {
    co_await Motor::WaitForSeconds(delayTime);
    ChangeAnimation("Attack");
}

void TroopsMemberModel::Die() {
    isDie = true;
    ChangeAnimation("Die");
    if (AnimationAssist* animation = AnimationTrigger.Get()) {
        // The end event is registered under both spellings, so either one starts the sinking; if
        // both arrive, the second merely installs the same step again.
        animation->RegisterEndEvent("die", [this] { DieAnimationEnd(); });
        animation->RegisterEndEvent("Die", [this] { DieAnimationEnd(); });
    }
}

void TroopsMemberModel::DieAnimationEnd() {
    Updater = [this] { Sink(); };
}

void TroopsMemberModel::AttackSound() {
    if (soundname.empty()) {
        LogAssist::Error(StringFormat::Format("Error => Sound Name is Null and Empty. (object name : {0})",
                                              {gameObject()->name()}));
        return;
    }
    if (SoundManager* sound = SoundManager::Verify() ? SoundManager::Instance() : nullptr) {
        Motor::Transform* parent = transform()->parent();
        sound->Play3DBattleSound(soundname, parent != nullptr ? parent->gameObject() : gameObject(),
                                 transform(), 1000.0f, 0.0f, 1.0f);
    }
}

void TroopsMemberModel::Follow() {
    Motor::Transform* follower = Follower.Get();
    if (follower == nullptr) return;
    Motor::Transform* self = transform();
    // The pull grows with distance: at 4 units and a frame of 0.02 s, t is 0.16 and the step 0.64;
    // at 0.5 units the step is only 0.01. The turn shares t, so a figure standing on its slot does
    // not rotate.
    const float t =
        Motor::Time::deltaTime() * Motor::Vector3::Distance(self->position(), follower->position()) * 2.0f;
    self->SetPosition(Motor::Vector3::Lerp(self->position(), follower->position(), t));
    self->SetRotation(
        Motor::Quaternion::Lerp(self->rotation(), follower->rotation(), Motor::Mathf::Clamp01(t)));
}

void TroopsMemberModel::Sink() {
    Motor::Transform* self = transform();
    const Motor::Vector3 here = self->position();
    // Falls about 5 units a second, so from local height 0 it passes -3 after roughly 0.6 s and is
    // then hidden.
    self->SetPosition(
        Motor::Vector3::Lerp(here, here + Motor::Vector3(0, -1, 0), Motor::Time::deltaTime() * 5.0f));
    if (self->localPosition().y < -3.0f) {
        Updater = nullptr;
        gameObject()->SetActive(false);
    }
}

// Pose runs last because it compares this frame's position with the previous one to tell whether
// the figure walks.
void TroopsMemberModel::LateUpdate() {
    if (Updater) {
        auto step = Updater; // the step may replace the updater
        step();
    }
    Pose();
}

// Reads the sprite and not isDie, so it turns true with the first Pose after death and stays false
// for a figure without a sprite.
bool TroopsMemberModel::IsFallen() const {
    const Motor::SpriteRenderer* look = Look.Get();
    return look != nullptr && look->facing == Motor::SpriteRenderer::Facing::Lying;
}

// The cases are ordered by priority: death hides everything else, a running blow beats the victory
// hop, and the walking bob comes last.
void TroopsMemberModel::Pose() {
    Motor::SpriteRenderer* look = Look.Get();
    Motor::Transform* self = transform();
    const Motor::Vector3 here = self->position();
    const bool walking = Motor::Vector3::Distance(here, lastPosition) > 0.001f;
    lastPosition = here;
    if (look == nullptr) return;
    poseTime += Motor::Time::deltaTime();
    Motor::Vector3 offset;
    if (isDie) {
        // Fallen: lying on the ground, darkened, fading as it sinks.
        look->facing = Motor::SpriteRenderer::Facing::Lying;
        const float depth = std::max(0.0f, -self->localPosition().y);
        // Opacity falls in step with depth: halfway to SinkDepth the sprite keeps half of its
        // original alpha. Heights above zero count as depth 0.
        const float left = Motor::Mathf::Clamp01(1.0f - depth / SinkDepth);
        look->color =
            Motor::Color(lookColor.r * 0.6f, lookColor.g * 0.55f, lookColor.b * 0.55f, lookColor.a * left);
    } else if (blowStart >= 0 && poseTime - blowStart < LungeTime) {
        // The blow: out toward the target and back.
        Motor::Vector3 toward;
        if (ReplayModel* target = Target.Get()) {
            toward = target->transform()->position() - here;
            toward.y = 0;
            const float length = Motor::Vector3::Distance(toward, Motor::Vector3());
            // Normalised only when there is a real distance, which avoids dividing by zero.
            // Without a target the direction stays zero and the blow is just a small hop.
            toward = length > 0.001f ? toward * (1.0f / length) : Motor::Vector3();
        }
        // Half a sine wave: 0 at the start, 1 at half of LungeTime, 0 again at the end, so the
        // sprite returns to rest without a jump.
        const float swing = std::sin(Motor::Mathf::PI * (poseTime - blowStart) / LungeTime);
        offset = toward * (LungeLength * swing) + Motor::Vector3(0, 0.3f * swing, 0);
    } else if (CurrnetAnimationState == "Win") {
        offset.y = std::fabs(std::sin(poseTime * StrideRate * 0.7f)) * StrideHeight * 2.0f;
    } else if (walking) {
        offset.y = std::fabs(std::sin(poseTime * StrideRate)) * StrideHeight;
    }
    poseOffset = offset;
    Motor::Transform* body = look->transform();
    if (body == self) return; // an image on the member itself keeps its place
    Motor::Transform* parent = body->parent() != nullptr ? body->parent() : self;
    // Computed afresh from the rest position, with the offset in world space, so the lunge points
    // at the target however the figure is turned.
    body->SetPosition(parent->TransformPoint(lookRest) + offset);
}

// ---- ProjectileHasMemeberModel ----

float ProjectileHasMemeberModel::ProjectileFactor::PlayTime() const {
    return Motor::Time::time() - FireTime;
}

void ProjectileHasMemeberModel::ProjectileFactor::SetActive(bool isActive) {
    if (Motor::Transform* p = Projectile.Get()) p->gameObject()->SetActive(isActive);
}

// Looks through the direct children, then FindChild, then the object itself. Without a match it
// takes the first child, or the object itself if it has none, so Shoot is set in every case.
void ProjectileHasMemeberModel::SetShootPoint(const std::string& pointName) {
    Motor::Transform* self = transform();
    Motor::Transform* found = nullptr;
    if (!pointName.empty()) {
        for (int i = 0; i < self->childCount() && found == nullptr; ++i)
            if (self->GetChild(i)->gameObject()->name() == pointName) found = self->GetChild(i);
        if (found == nullptr) found = FindChild(pointName, self);
        if (found == nullptr && self->gameObject()->name() == pointName) found = self;
    }
    if (found == nullptr) found = self->childCount() > 0 ? self->GetChild(0) : self;
    Shoot = found;
}

void ProjectileHasMemeberModel::SetProjectileName(const std::string& magicValueName) {
    ProjectilePrefabName = Rules::MagicValue::GetConstantString(magicValueName);
}

Motor::Routine ProjectileHasMemeberModel::AttackEnumerator(float delayTime) {
    co_await TroopsMemberModel::AttackEnumerator(delayTime);
    // Armed only after the base routine has waited and triggered the animation, so the shot does
    // not leave before the blow.
    FireDelayTiemr.Play();
}

void ProjectileHasMemeberModel::FireAttackEffect() {
    ProjectileFactor* factor = nullptr;
    // Reuses a projectile that has finished and was hidden; a new one is loaded only when none is
    // free.
    for (ProjectileFactor& p : projectTileBuffer)
        if (p.Projectile.Get() != nullptr && !p.Projectile.Get()->gameObject()->activeSelf()) {
            factor = &p;
            break;
        }
    if (factor == nullptr) {
        Motor::Transform* copy =
            ProjectilePrefabName.empty()
                ? nullptr
                : AssetAssist::Instantiate(FxDirection::EffectPathOf(ProjectilePrefabName), transform());
        projectTileBuffer.push_back(ProjectileFactor{});
        // Taken after push_back, which may move the elements; the pointer is used only within this
        // call.
        factor = &projectTileBuffer.back();
        factor->Projectile = copy;
    }
    heighAngleGuide = OnUnitSphere() * RandomRange(-0.75f, 0.75f);
    // The bend is at most 0.75 long, and its y is made positive so that the path curves upward and
    // not into the ground.
    heighAngleGuide.y = std::fabs(heighAngleGuide.y);
    Motor::Transform* shoot = Shoot.Get() != nullptr ? Shoot.Get() : transform();
    factor->FirePosition = shoot->position();
    factor->TargetPosition = Target.Get() != nullptr ? Target.Get()->HitPosition() : shoot->position();
    factor->FireTime = Motor::Time::time();
    if (Motor::Transform* p = factor->Projectile.Get()) {
        p->gameObject()->SetActive(true);
        p->SetPosition(shoot->position());
    }
}

void ProjectileHasMemeberModel::LateUpdate() {
    TroopsMemberModel::LateUpdate();
    if (FireDelayTiemr.IsPlaying()) {
        FireAttackEffect();
        // Stopping the timer at once makes it a one-shot signal: one projectile per attack.
        FireDelayTiemr.Stop();
    }
    Motor::Transform* shoot = Shoot.Get() != nullptr ? Shoot.Get() : transform();
    for (ProjectileFactor& p : projectTileBuffer) {
        Motor::Transform* projectile = p.Projectile.Get();
        if (projectile == nullptr || !projectile->gameObject()->activeSelf()) continue;
        const Motor::Vector3 targetNow =
            Target.Get() != nullptr ? Target.Get()->transform()->position() : p.TargetPosition;
        const float reach = Motor::Vector3::Distance(shoot->position(), targetNow);
        const float t = p.PlayTime();
        const float rest = Motor::Vector3::Distance(projectile->position(), p.TargetPosition);
        // The bend is scaled by the distance left, so it is wide at launch and fades out as the
        // projectile nears the target.
        const Motor::Vector3 aim = p.TargetPosition + heighAngleGuide * rest;
        // The distance is measured from the firing point and grows with the square of time: with a
        // reach of 20 it is 5 units after 0.5 s and 20 after 1 s. The projectile is hidden at
        // about 1.05 s, just after it has covered the full reach.
        if (t * t < 1.1f)
            projectile->SetPosition(Motor::Vector3::MoveTowards(p.FirePosition, aim, t * t * reach));
        else
            p.SetActive(false);
    }
}

} // namespace Tarnwick::Skarvo::Client
