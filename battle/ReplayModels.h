#pragma once

// The five models the replay puts on its battlefield: a formation of one troop kind drawn as up to four lines
// of four figures (lines follow the count and fall, front line first, as troops die), the dragon and the
// golem (one large figure each), and the close-range and ranged monsters (a monster's count is its health).
// Figures are separate scene objects that follow slots of the model; fallen figures are hidden, never
// destroyed.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "battle/ReplayModel.h"
#include "battle/TroopsMemberModel.h"
#include "data/Monster.h"

namespace Tarnwick::Skarvo::Client {

class TroopsModel : public BaseTroopModel {
public:
    static constexpr int32_t troopRowCountMax = 4;

    Coordinate TargetLocation;
    int32_t LineCount = 0;
    float maxModelHeight = 1.0f;
    std::deque<std::vector<Motor::Ref<TroopsMemberModel>>> Members;

    // The figure name of a formation of `category` and `tier`: empty outside infantry to mages.
    static std::string GetTroopPrefabName(Rules::TroopCategory category, int32_t tier);

    std::string IconName() const override;
    Motor::Vector3 HitPosition() const override;
    void Create() override;
    void Make(int32_t lineCount);
    void Move(Coordinate location) override;
    bool Attack(ReplayModel* hitModel, int32_t hitCount) override;
    void Hit(int32_t hitCount) override;
    using BaseTroopModel::Hit;
    void ChangeAnimation(const std::string& trigerName) override;
    // Every figure now standing, line by line.
    int32_t FigureCount() const;
};

class DragonModel : public BaseTroopModel {
public:
    Motor::Ref<ProjectileHasMemeberModel> Member;

    Motor::Vector3 HitPosition() const override;
    void Create() override;
    void Move(Coordinate location) override;
    bool Attack(ReplayModel* hitModel, int32_t hitCount) override;
    void Hit(int32_t hitCount) override;
    using BaseTroopModel::Hit;
    void ChangeAnimation(const std::string& trigerName) override;
};

class GolemModel : public BaseTroopModel {
public:
    Motor::Ref<TroopsMemberModel> Member;

    Motor::Vector3 HitPosition() const override;
    void Create() override;
    void Move(Coordinate location) override;
    bool Attack(ReplayModel* hitModel, int32_t hitCount) override;
    void Hit(int32_t hitCount) override;
    using BaseTroopModel::Hit;
    void ChangeAnimation(const std::string& trigerName) override;
};

class MonsterReplayModel : public ReplayModel {
public:
    static constexpr std::string_view CharacterPrefabPath = "character_prefab/monster/{0}";

    Motor::Ref<TroopsMemberModel> memberModel;
    BaseTimer attackDelayTimer;
    std::shared_ptr<const Rules::Monster> Monster;
    int32_t DeathCount = 0;
    Motor::Ref<Motor::Transform> follower;

    std::string ParentName() const override { return {}; }
    int32_t ID() const override { return Monster ? Monster->ID() : 0; }
    std::string HitFXName() const override { return Monster ? Monster->HitEffect() : std::string(); }
    bool IsAttackComplet() override { return false; }
    int32_t MoveSpeed() const override { return Monster ? Monster->BattleMoveSpeed() : 0; }
    std::string PrefabName() const override { return Monster ? Monster->PrefabName() : std::string(); }
    int32_t Tier() const override { return 0; }
    Rules::TroopCategory Category() const override { return Rules::TroopCategory::Monster; }
    void Create() override;
    void Move(Coordinate location) override;
    bool Attack(ReplayModel* targetModel, int32_t hitCount) override;
    void Hit(ReplayModel* targetModel, int32_t hitCount) override;
    void Hit(int32_t hitCount) override;
    void End() override;
    virtual void ChangeAnimation(const std::string& trigetName);
    void LateUpdate() override;

protected:
    // A new figure root "[Monster]", a new follower "[Follower]" under the model and the figure; null when
    // the figure does not load.
    Motor::GameObject* MakeFigure();
    void DriveFigure(TroopsMemberModel* figure);
    std::vector<Motor::Ref<TroopsMemberModel>> figures;
};

class RangeMonsterReplayModel : public MonsterReplayModel {
public:
    Motor::Ref<ProjectileHasMemeberModel> Member;

    Motor::Vector3 HitPosition() const override;
    void Create() override;
    void Move(Coordinate location) override;
    bool Attack(ReplayModel* hitModel, int32_t hitCount) override;
    void ChangeAnimation(const std::string& trigetName) override;
    void LateUpdate() override;
};

} // namespace Tarnwick::Skarvo::Client
