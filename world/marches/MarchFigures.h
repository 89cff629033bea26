#pragma once

// What a player sees of a march on the map: rows of troop figures (flat sprites facing the camera, whose
// sheet frames are animated by one shared animation per sheet, direction and status), a dragon, a spy or
// hero figure, or the golem carrying the throne flag. The march view owns one group, slides it along the
// path, rebuilds it on every status change and sends it to attack when the march enters battle.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/animation/MaterialAnimation.h"
#include "app/scenes/Model.h"
#include "core/DateTime.h"
#include "engine/Ref.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Motor {
class BoxCollider;
class Material;
} // namespace Motor
namespace Tarnwick::Skarvo::Model {
class Troop;
}
namespace Tarnwick::Skarvo::Model::World {
class MarchAppearance;
}

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;
class MarchingSpriteAnimation;
struct TutorialMarchAppearance;

// One troop figure: a quad of BoardSize standing on its base point, showing one frame of its sheet.
class MarchMarkerBillboader final : public MonoObject {
public:
    static constexpr float upOffset = 1.5f;
    static constexpr float ShotInterval = 0.8f;

    MarchMarkerBillboader() = default;
    MarchMarkerBillboader(const MarchMarkerBillboader& other);

    // Direction from origin to destination in steps of 45 degrees from +z: 0 is +z, 4 is -z, positive
    // toward +x, negative toward -x (-3..4).
    static int32_t GetDirection(Motor::Vector3 origin, Motor::Vector3 destination);
    void SetFactor(int32_t direction, int32_t status) {
        Direction = direction;
        Status = status;
    }
    bool EqualMaterial(const MaterialAnimation& animation) const;
    // The attack effect by the lower-cased template name: mage projectiles, gunner muzzle flashes.
    void SetProjectile(const std::string& templateName);
    void Attack(Motor::Vector3 target);
    // The effect step with an explicit frame time (LateUpdate uses the engine's).
    void StepEffects(float deltaTime);
    void LateUpdate() override { StepEffects(FrameTime()); }

    // The quad's corners in the object's space (the sheet's u axis runs from +x to -x).
    std::vector<Motor::Vector3> QuadVertices() const;

    Motor::Vector2 BoardSize{0.5f, 0.5f};
    int32_t columns = 5;
    int32_t rows = 5;
    float framesPerSecond = 10.0f;
    float padding = 0.1f;
    int32_t Direction = 0;
    int32_t Status = 5;
    std::string ProjectileName;
    std::string ShotFxName;
    // The sheet material shared by every figure of this template.
    std::shared_ptr<Motor::Material> SheetMaterial;
    // The material copy the figure shows (its shared animation's).
    std::shared_ptr<Motor::Material> SharedMaterial;

    bool HasProjectile() const { return projectile.Get() != nullptr; }
    Motor::Transform* Projectile() const { return projectile.Get(); }
    Motor::Transform* ShotFx() const { return shotFx.Get(); }
    Motor::Vector3 TargetPosition() const { return targetPositon; }
    bool ShotTimerRunning() const { return shotTimerRunning; }
    float ShotTimer() const { return shotTimer; }

private:
    static float FrameTime();

    Motor::Ref<Motor::Transform> projectile;
    Motor::Ref<Motor::Transform> shotFx;
    Motor::Vector3 targetPositon;
    Motor::Vector3 heighAngleGuide;
    bool shotTimerRunning = false;
    float shotTimer = 0.0f;
};

// The frames of one sheet for one direction and status, shared by every figure showing them.
class MarchingSpriteAnimation final : public MaterialAnimation {
public:
    explicit MarchingSpriteAnimation(std::shared_ptr<Motor::Material> material);
    MarchingSpriteAnimation(std::shared_ptr<Motor::Material> material, int32_t columns, int32_t rows,
                            float framesPerSecond, int32_t direction, int32_t status);

    void UpdateAnimation() override;
    // Advances by one frame time: at most one column per call however long the frame was.
    void Advance(float deltaTime);
    bool EqualMaterial(int32_t direction, int32_t status) const {
        return Direction == direction && Status == status;
    }

    int32_t Direction = 0;
    int32_t Status = 0;
    int32_t Columns = 5;
    int32_t Rows = 5;
    float FramesPerSecond = 10.0f;
    int32_t CurrentColumn() const { return currentColumn; }
    int32_t CurrentRow() const { return currentRow; }
    Motor::Vector2 Offset() const { return offset; }

private:
    float updateTime = 0.1f;
    int32_t currentColumn = 0;
    int32_t currentRow = 0;
    Motor::Vector2 offset{0.0f, 0.0f};
    float timer = 0.0f;
    bool timerRunning = false;
};

// A 3-D figure (dragon, golem): scaled on creation, it walks or, once sent to attack, moves onto its
// attack point facing the target within a second.
class MarchMarkerModel final : public MonoObject {
public:
    static constexpr float markerScale = 0.25f;

    MarchMarkerModel() = default;
    MarchMarkerModel(const MarchMarkerModel& other) : MonoObject(other) {}

    // Attaches the animation assistant that plays the model's walk and attack.
    void Awake() override;
    void Initialize(float scaleFactor);
    void Attack(Motor::Vector3 attackPosition, Motor::Vector3 targetPosition);
    void SetActive(bool active) override;
    void LateUpdate() override;
    bool IsAttack() const { return isAttack; }
    AnimationAssist* Animator() const { return animationAssist.Get(); }
    // "Attack" or "Move": the trigger the last show set.
    const std::string& LastTrigger() const { return lastTrigger; }

private:
    Motor::Ref<AnimationAssist> animationAssist;
    bool isAttack = false;
    Motor::Vector3 attackPosition;
    Motor::Vector3 targetPosition;
    float attackDirectionTime = 0.0f;
    std::string lastTrigger;
};

// One troop kind of an incoming march as the watchtower reveals it: the troop's design row (none for an id
// the table does not know) and the count the alert carries.
class MarchAlertTroopFactor {
public:
    MarchAlertTroopFactor(int32_t troopID, int32_t count);
    int32_t ID() const { return troopID; }
    int32_t Count() const { return count; }
    const std::shared_ptr<const Skarvo::Model::Troop>& TroopRow() const { return troopData; }

private:
    int32_t troopID = 0;
    int32_t count = 0;
    std::shared_ptr<const Skarvo::Model::Troop> troopData;
};

// The golem that carries the throne's flag: it walks whenever it is shown.
class GolemWorldModel final : public MonoObject {
public:
    GolemWorldModel() = default;
    GolemWorldModel(const GolemWorldModel& other) : MonoObject(other) {}

    void Awake() override;
    void OnEnable() override;
    AnimationAssist* Animator() const { return animatorAssist.Get(); }

private:
    Motor::Ref<AnimationAssist> animatorAssist;
};

class MarchMarkersModel final : public Client::Scenes::Model {
public:
    using AppearancePtr = std::shared_ptr<Skarvo::Model::World::MarchAppearance>;
    static constexpr int32_t horizontalMax = 4;
    static constexpr const char* BillboardPath = "character_prefab/troop_billboard/{0}_world_marching";
    static constexpr const char* ModelPath = "character_prefab/troop/{0}";

    MarchMarkersModel() = default;
    MarchMarkersModel(const MarchMarkersModel& other) : Client::Scenes::Model(other) {}

    void Awake() override;
    void LateUpdate() override { RevealNext(); }
    Motor::Vector3 Position() const override;
    void SetPosition(Motor::Vector3 position) override;

    void SetFlagModels(const AppearancePtr& appearance);
    // The tutorial's scripted march: the same rows and dragon from its counts, facing `target` from where
    // the group stands; the collider and the rows' centring stay as they are.
    void SetTutorialFlag(const TutorialMarchAppearance& look, Motor::Vector3 target);
    void UpdateVisible(Motor::Vector3 start, Motor::Vector3 target);
    void AttackDestination(Motor::Vector3 target, float angle);
    void ClearTroops();
    // Shows the first hidden figure that is more than half a unit nearer the target than the start was.
    void RevealNext();

    // The troop template names of the eight kinds (magic values; these names when the table lacks them).
    static std::string TemplateName(int32_t kind);
    static std::string DragonName();

    AppearancePtr MarchAppearance;
    Motor::BoxCollider* Collider() const { return collider; }
    const std::vector<Motor::Ref<MonoObject>>& Markers() const { return markers; }
    Motor::Vector3 TargetPosistion() const { return targetPosistion; }
    float OrginDistance() const { return orginDistance; }
    float TroopBillboardWithUnit() const { return troopBillboardWithUnit; }
    // Figure rows built by the last troop build.
    int32_t RowCount() const { return rowCount; }

private:
    float BuildRows(const std::string& name, int32_t count, float depth, int32_t direction);
    MarchMarkerBillboader* CreateFigure(const std::string& name, Motor::Transform* parent, int32_t direction);
    MarchMarkerModel* CreateModel(const std::string& name, Motor::Transform* parent, Motor::Vector3 local,
                                  float scale);
    void BuildDragon(float depth);
    void BuildDragon(float depth, int32_t dragons);

    Motor::BoxCollider* collider = nullptr;
    std::vector<Motor::Ref<MonoObject>> markers;
    Motor::Vector3 targetPosistion;
    float orginDistance = 0.0f;
    float troopBillboardWithUnit = 0.0f;
    int32_t rowCount = 0;
};

} // namespace Tarnwick::Skarvo::Client
