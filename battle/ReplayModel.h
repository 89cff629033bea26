#pragma once

// The models of the replay battlefield. A model is an invisible anchor on a tile of the battle grid (tile
// pitch 10 world units, tile (1, 1) at the origin, X toward -x, Y toward +z); its figures follow it. It walks
// from tile to tile, keeps the number of troops (or a monster's health) it stands for, which may fall below
// 0 and counts as dead below 1, and announces every gain and loss through IncleaseCountEvent and
// DecleaseCountEvent, which its mark listens to. BaseTroopModel is the base of the models made from a troop
// row (formations, dragon, golem); HeroFactor is the record queued for each arriving hero with skill
// actions. Main thread only.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenes/Model.h"
#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/scene/BaseTimer.h"
#include "data/Troop.h"
#include "data/TroopCategory.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "hud/fx/FxDirection.h"
#include "model/world/BattleLog.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Client {

// The rules namespace under a name that the models (which derive from Client::Scenes::Model) can see.
namespace Rules = ::Tarnwick::Skarvo::Model;
using Rules::World::Coordinate;

// The effect `name` (under "3D_Effect_Prefab/") as a timed effect of `seconds` under `parent`; null for an
// empty name or a missing asset.
FxDirection* SpawnFx(const std::string& name, Motor::Transform* parent, float seconds);

class ReplayModel : public Client::Scenes::Model {
public:
    using Client::Scenes::Model::SetPosition;
    static const std::array<std::string_view, 10> HitFxMagicValueKeys;

    float moveAccumulateTime = 0;
    float ModelHeight = 0;
    bool IsMove = false;
    bool IsOffense = false;
    int32_t TroopsCount = 0;
    Coordinate Location;
    int32_t TurnNo = 0;
    Motor::Ref<Client::Scenes::Model> HitModel;
    int32_t AdditionalTroopsCount = 0;
    Motor::Vector3 TargetPosition;
    Motor::Vector3 OriginalPosition;
    EventHandler<EventArgs<int>> IncleaseCountEvent;
    EventHandler<EventArgs<int>> DecleaseCountEvent;
    int32_t distance = 0;

    // ---- what the subclasses tell ----
    virtual std::string ParentName() const = 0;
    virtual int32_t ID() const = 0;
    virtual std::string HitFXName() const = 0;
    virtual bool IsArrive() const;
    virtual bool IsAttackComplet() = 0;
    virtual int32_t MoveSpeed() const = 0;
    virtual std::string PrefabName() const = 0;
    virtual int32_t Tier() const = 0;
    virtual std::string IconName() const { return {}; }
    virtual Motor::Vector3 MarkingPosition() const;
    virtual Rules::TroopCategory Category() const = 0;
    virtual Motor::Vector3 HitPosition() const;
    // Builds (or rebuilds, for a new count) the visible figures.
    virtual void Create() = 0;

    virtual void Initialize(Coordinate location, bool isOffense);
    virtual void Move(Coordinate location);
    virtual void MoveUpdate();
    virtual void MoveComplete();
    // False without a target; otherwise the move ends and true.
    virtual bool Attack(ReplayModel* targetModel, int32_t hitCount);
    // The loss event; subclasses lower the count after it. Hero skills call this overload.
    virtual void Hit(int32_t hitCount);
    // Hit by `targetModel` (the attacker).
    virtual void Hit(ReplayModel* targetModel, int32_t hitCount) = 0;
    virtual void End() {}
    virtual bool Equals(Coordinate location, const Rules::Troop& troop) const { return Location == location; }

    void SetPosition(Coordinate location);
    static Motor::Vector3 ConvertCoordinateToPosition(Coordinate location);
    void SetLocation(Coordinate location);
    void UpdateUnitCount(int32_t addedUnitCount) { TroopsCount += addedUnitCount; }
    void IncleaseUnitDirectionCount(int32_t addedUnitCount) { AdditionalTroopsCount += addedUnitCount; }
    void PlayIncleaseDirection();
    void ClearIncleaseDirection() { AdditionalTroopsCount = 0; }
    bool Annihilate() const { return TroopsCount < 1; }

    void LateUpdate() override;

protected:
    // The hit effect named `fxName` under this model for one second (nothing for an empty name or a
    // missing asset); the effect leaves `fxDirections` when it expires.
    void ShowHitEffect(const std::string& fxName);
    void ExpireFX(FxDirection* fx);

public:
    std::vector<Motor::Ref<FxDirection>> fxDirections;
};

class BaseTroopModel : public ReplayModel {
public:
    static constexpr int32_t tireTraitCount = 2;
    static constexpr std::string_view CharacterPrefabPath = "character_prefab/troop/{0}";
    static constexpr std::string_view HellgateCharacterPrefabPath = "character_prefab/troop_demon/{0}";
    static constexpr float dieEventTime = 5.0f;

    BaseTimer dieEventDelayTimer;
    std::string CurrentAnimationName;
    Motor::Ref<ReplayModel> TargetModel;
    BaseTimer attackDelayTimer;
    std::shared_ptr<const Rules::Troop> TroopData;
    bool isHellgateModel = false;

    void SetTroopData(std::shared_ptr<const Rules::Troop> troop) { TroopData = std::move(troop); }
    virtual void SetIsHellgateModel(bool flag) { isHellgateModel = flag; }

    std::string ParentName() const override { return {}; }
    int32_t ID() const override { return TroopData ? TroopData->ID() : 0; }
    std::string HitFXName() const override;
    bool IsAttackComplet() override;
    int32_t MoveSpeed() const override { return TroopData ? TroopData->BattleMoveSpeed() : 0; }
    std::string PrefabName() const override {
        return TroopData ? TroopData->CharacterPrefab() : std::string();
    }
    int32_t Tier() const override { return TroopData ? TroopData->Tier() : 0; }
    std::string IconName() const override { return TroopData ? TroopData->IconName() : std::string(); }
    Rules::TroopCategory Category() const override {
        return TroopData ? TroopData->Category() : Rules::TroopCategory::Invalid;
    }
    void Create() override {}
    void Move(Coordinate location) override;
    bool Attack(ReplayModel* hitModel, int32_t hitCount) override;
    void Hit(int32_t hitCount) override;
    void Hit(ReplayModel* attacker, int32_t hitCount) override;
    void End() override;
    bool Equals(Coordinate location, const Rules::Troop& troop) const override;

    virtual void ChangeAnimation(const std::string& trigerName) { CurrentAnimationName = trigerName; }
    virtual void HitProcess(ReplayModel* hitModel, int32_t hitCount);

    // The vertical size of `target`'s figure: its vertical local scale (the sample figures carry no mesh
    // bounds); 1 without a target.
    static float GetModelHeight(Motor::Transform* target);
    // The figure's asset path: the hell-gate folder for hell-gate troops.
    std::string FigurePath(const std::string& figureName) const;

    void LateUpdate() override;
};

// One arriving hero with skill actions, queued by the scene for its skill playback.
class HeroFactor {
public:
    HeroFactor(bool offense, std::string ownerName, std::string ownerAllianceName,
               std::shared_ptr<Rules::World::BattleLog::HeroArrival> arrival)
        : isOffense(offense), ownerName(std::move(ownerName)),
          ownerAllianceName(std::move(ownerAllianceName)), arrival(std::move(arrival)) {}
    bool IsOffense() const { return isOffense; }
    const std::string& OwnerName() const { return ownerName; }
    const std::string& OwnerAllianceName() const { return ownerAllianceName; }
    const std::shared_ptr<Rules::World::BattleLog::HeroArrival>& Arrival() const { return arrival; }
    bool HasAlliance() const { return !ownerAllianceName.empty(); }

private:
    bool isOffense;
    std::string ownerName;
    std::string ownerAllianceName;
    std::shared_ptr<Rules::World::BattleLog::HeroArrival> arrival;
};

// One step of a shown count toward its target (the marks' and the situation board's counting): the fraction
// `rate` of the remaining way, truncated, but always at least one troop while the target is not reached, so
// a rising count lands on its target instead of stopping a few troops short of it.
int32_t StepCountToward(int32_t shown, int32_t target, float rate);

// The replay's attack cadence in ticks (the named constant "magic.InitValue.TroopAttackCoolDownTick"), set
// by the replay scene when it starts.
struct ReplayAttackSpeed {
    static int32_t& Value() {
        static int32_t value = 0;
        return value;
    }
};

} // namespace Tarnwick::Skarvo::Client
