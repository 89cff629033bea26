#pragma once

// A battle that plays by itself instead of from a recorded log: troop units of both sides stand on a board
// of 10 x 10 tiles; every unit looks for the nearest enemy, steps tile by tile toward it, attacks it when it
// is in range and dies when its count falls below 1. Nothing in the client starts this scene (it is no part
// of any release scene list); it runs once a BattleFactor is given and the scene is entered.

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/scenes/Model.h"
#include "app/scenes/Scene.h"
#include "core/scene/BaseTimer.h"
#include "data/Troop.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "hud/fx/FxDirection.h"
#include "hud/fx/TroopPlacementFactor.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Client {
class AnimationAssist;
class UIBattleReplay;
} // namespace Tarnwick::Skarvo::Client

namespace Tarnwick::Skarvo::Client::Battle {

namespace Rules = ::Tarnwick::Skarvo::Model;
using Rules::World::Coordinate;

class BattleFactor {
public:
    std::vector<TroopPlacementFactor> TroopPlacement;
    void AddTroopPlacement(int32_t id, int32_t count, bool isAttacker) {
        TroopPlacement.emplace_back(id, count, isAttacker);
    }
};

class BattleTileModel : public Client::Scenes::Model {
public:
    bool IsOpen = true;
    Rules::World::Coordinate Coordinate;
    using Client::Scenes::Model::SetPosition;
    void SetPosition(Rules::World::Coordinate coordinate);
};

enum class BattleState { Search = 0, Move = 1, Attack = 2, Die = 3 };

class BattleModel : public Client::Scenes::Model {
public:
    static const std::array<std::string_view, 10> HitFxMagicValueKeys;

    BattleState State = BattleState::Search;
    bool IsOffense = false;
    int32_t UnitCount = 0;
    Rules::World::Coordinate Coordinate;
    Motor::Vector3 TargetPosition;
    Motor::Ref<BattleModel> TargetModel;
    Motor::Ref<BattleTileModel> MoveTargetTile;
    Motor::Ref<BattleTileModel> CurrentTile;

    bool Annihilate() const { return UnitCount < 1; }
    static int32_t GetDistance(Rules::World::Coordinate source, Rules::World::Coordinate destination);
    void UpdateCurrentTile(BattleTileModel* tile);
    void AddMovePath(BattleTileModel* tile);
    void UnderAttack(BattleModel* model);

    virtual int32_t ID() const = 0;
    virtual std::string HitFXName() const = 0;
    virtual bool IsArrive() const = 0;
    virtual bool IsAttackComplet() = 0;
    virtual void InitAnimation() = 0;
    virtual int32_t AttackRange() const = 0;
    virtual int32_t Damage() const = 0;
    virtual bool IsMoveable(const BattleModel* model) const = 0;
    virtual bool IsAttackable(const BattleModel* model) const = 0;
    virtual void Hit(int32_t hitCount) = 0;
    virtual void Hit(BattleModel* targetModel, int32_t hitCount) = 0;
    virtual void SetTarget(BattleModel* targetModel) = 0;
    virtual void Move() = 0;
    virtual void Attack() = 0;
};

class TroopsBattleModel : public BattleModel {
public:
    static constexpr int32_t troopRowCountMax = 4;

    std::function<void(TroopsBattleModel*)> CallMovePathUpdate;
    BaseTimer attackDelayTimer;
    std::string CurrentAnimationName;
    Motor::Ref<Motor::Transform> Projectile;
    std::shared_ptr<const Rules::Troop> Troop;
    int32_t LineCount = 0;
    std::vector<Motor::Ref<AnimationAssist>> modelsAnimator;
    std::vector<Motor::Ref<FxDirection>> FxDirections;

    void Initialize(std::shared_ptr<const Rules::Troop> troop, Rules::World::Coordinate location,
                    bool isOffense);
    void Create(int32_t realCount, Motor::Transform* templ);
    void MakeTroops(int32_t lineCount, Motor::Transform* templ);
    using Client::Scenes::Model::SetPosition;
    void SetPosition(Rules::World::Coordinate location);
    void ChangeTroopsAnimation(const std::string& trigerName);
    void AttackComplet();
    void Die();
    void ExpireFX(FxDirection* fx);

    int32_t ID() const override { return Troop ? Troop->ID() : 0; }
    std::string HitFXName() const override;
    bool IsArrive() const override;
    bool IsAttackComplet() override;
    void InitAnimation() override { ChangeTroopsAnimation("Idle"); }
    int32_t AttackRange() const override { return Troop ? Troop->MaxAttackRange() : 0; }
    int32_t Damage() const override { return Troop ? Troop->AttackPower() : 0; }
    bool IsMoveable(const BattleModel* model) const override;
    bool IsAttackable(const BattleModel* model) const override;
    void Hit(int32_t) override {}
    void Hit(BattleModel* attackModel, int32_t hitCount) override;
    void SetTarget(BattleModel* targetModel) override { TargetModel = targetModel; }
    void Move() override;
    void Attack() override;
    void LateUpdate() override;
};

class BattleScene : public Scene {
public:
    static constexpr uint8_t AttackPositionIndex = 9;
    static constexpr uint8_t DragonPositonIndex = 8;
    static constexpr std::string_view CharacterPrefabPath = "character_prefab/troop/{0}";
    static constexpr std::string_view BattleReplayUIPath = "UI_Prefabs/Replay/Battle_Replay";
    static const std::array<Coordinate, 19> readyCoordinates;

    static std::shared_ptr<BattleFactor>& Factor();

    // The start place of a troop of `category` and `tier` on its side; none (logged) past the table.
    static std::optional<Coordinate> StartPlace(Rules::TroopCategory category, int32_t tier, bool isAttacker);

    Motor::Ref<UIBattleReplay> HUD;
    Motor::Ref<Motor::Transform> PrefabParent;
    Motor::Ref<Motor::Transform> BattleField;
    std::vector<Motor::Ref<BattleModel>> models;
    std::map<std::string, Motor::Ref<Motor::Transform>> Prefabs;
    std::array<std::array<Motor::Ref<BattleTileModel>, 10>, 10> tileModels;

    Motor::Routine StartSequence() override;
    // Builds the board and places the factor's troops (the start without the scenery and the HUD).
    void SetUpBoard();
    void AddTroop(std::shared_ptr<const Rules::Troop> troop, int32_t count, bool isAttacker);
    Motor::Transform* GetTroopPrefab(const std::string& name, int32_t tier);
    void MovePathUpdate(TroopsBattleModel* model);
    BattleModel* FindTarget(BattleModel* model);
    void SearchOpenList(BattleModel* objectModel, int32_t y, int32_t x, BattleModel* targetModel);
    BattleTileModel* Check(BattleModel* objectModel, int32_t y, int32_t x, BattleModel* targetObject);
    BattleTileModel* Tile(Rules::World::Coordinate c) const;
};

} // namespace Tarnwick::Skarvo::Client::Battle
