#pragma once

// The world-map views of the sites players hunt, gather and fight over: monsters (which roam inside their
// own tiles), normal and elite resource sites, the hell gate, dungeons, the throne and its posts. Each is a
// tile object (TileModel) created and bound by the world model. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/scene/BaseTimer.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "model/world/ThroneStateTrait.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Model::World {
class MarchGathering;
namespace TileDetails {
class ElitePlantationTileDetail;
class HellGateTileDetail;
} // namespace TileDetails
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;

// A monster wanders inside its own footprint: after an idle spell of 1 to 5 s (drawn at each start of its
// "Idle" clip) it fires "Move" or "Attack"; a "Move" walks it to a tile of its footprint drawn at random.
class NormalMonsterModel : public TileModel {
public:
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Move = "Move";
    static constexpr const char* Attack = "Attack";

    NormalMonsterModel() = default;
    NormalMonsterModel(const NormalMonsterModel& other) : TileModel(other) {}

    void Awake() override;
    std::string ResourcePath() const override;
    void InitializeTile(Coordinate coordinate, TilePtr tileData) override;
    void LateUpdate() override;

    int32_t MonsterID() const;
    // The monster's own name (its popup's), not the tile family's.
    const std::string& Name() const override;
    // The tiles of the footprint, row by row: the places the monster may walk to.
    const std::vector<Coordinate>& RoamingCoordinates() const { return rommingCoordinates; }
    void SetRoamingTargetPosition();
    Motor::Vector3 RoamingTargetPosition() const { return roamingTargetPosition; }
    // The animation callbacks: an idle spell starts, a walk starts, a walk or another clip ends.
    void StartIdle();
    void StartRun();
    void EndRun();
    void EndAnimation();
    void EndIdleEx();
    // Animation-event targets of the art that do nothing.
    void StartAnimation() {}
    void EndIdle() {}
    void StartIdelEx() {}
    void AttackSound() {}
    bool IsRun() const { return isRun; }
    float IdleRate() const { return idleRate; }
    const std::vector<std::string>& Animations() const { return animations; }
    AnimationAssist* Animation() const { return animationAssist.Get(); }
    // The pick among the clips after "Idle" and the idle spell; the map's own draws by default.
    std::function<std::size_t(std::size_t count)> PickAnimation;

private:
    void FillRoaming();
    void Fire(const std::string& trigger);

    std::vector<Coordinate> rommingCoordinates;
    mutable std::string monsterName;
    Motor::Vector3 roamingTargetPosition;
    BaseTimer idleTimer;
    float idleRate = 0.0f;
    Motor::Ref<AnimationAssist> animationAssist;
    std::vector<std::string> animations;
    bool isRun = false;
    std::minstd_rand random{20260};
};

class ResourceTileModel : public TileModel {
public:
    ResourceTileModel() = default;
    ResourceTileModel(const ResourceTileModel& other) : TileModel(other) {}
    virtual int32_t RemainingAmount() const { return 0; }
    int32_t PlantationTrait() const;
};

// A normal site answers who gathers there and how fast, for the menus, popups and the gather action; 0,
// an empty text or false when the tile, its detail or the gathering is missing.
class NormalResourceModel : public ResourceTileModel {
public:
    NormalResourceModel() = default;
    NormalResourceModel(const NormalResourceModel& other) : ResourceTileModel(other) {}
    int32_t RemainingAmount() const override;
    int32_t OccupiedAllianceID() const;
    int32_t StationedUserID() const;
    int32_t StationedAllianceID() const;
    bool IsStationed() const { return StationedUserID() > 0; }
    int64_t StationedMarchID() const;
    std::string StationedUserName() const;
    int32_t ResourceLoad() const;
    int32_t OriginalSpeed() const;
    int32_t GetGatheredAmount(DateTime now) const;
    int32_t GetCurrentAmount(DateTime now) const;
    int32_t GetGatheringSpeed(DateTime now) const;
    // Seconds since the site's update time.
    float Progress(DateTime now) const;

private:
    std::shared_ptr<Skarvo::Model::World::MarchGathering> Gathering() const;
};

// An elite site turns dark while it rests (its art's materials swap to their "_dark" twins, animators and
// the "fx" child stop) and lively again when it wakes.
class EliteResourceModel : public ResourceTileModel {
public:
    static constexpr const char* MaterialPath = "Materials/";

    EliteResourceModel() = default;
    EliteResourceModel(const EliteResourceModel& other) : ResourceTileModel(other) {}
    int32_t RemainingAmount() const override;
    std::shared_ptr<Skarvo::Model::World::TileDetails::ElitePlantationTileDetail> Detail() const;
    bool IsIdle() const;
    bool IsFulled() const;
    int32_t GetCurrentAmount(DateTime now) const;
    int32_t OccupiedAllianceID() const;
    bool IsStationed() const;
    int32_t OriginalSpeed() const;
    int32_t ResourceLoad() const;
    float Progress(DateTime now) const;
    // The lively (true) or the dark look.
    void SetEnabled(bool enabled);
    // The material a renderer takes for a look; empty when the material is not the site's own.
    static std::string MaterialPathFor(const std::string& materialName, bool enabled);
    void LateUpdate() override;

private:
    bool previousIdle = false;
};

class HellGateModel : public TileModel {
public:
    static constexpr const char* AttackedPath = "Building_Prefab/world_building/hellgate_attacked";

    HellGateModel() = default;
    HellGateModel(const HellGateModel& other) : TileModel(other) {}
    std::string ResourcePath() const override;
    void InitializeTile(Coordinate coordinate, TilePtr tileData) override;
    void LateUpdate() override;
    std::shared_ptr<Skarvo::Model::World::TileDetails::HellGateTileDetail> Detail() const;
    Motor::GameObject* AttackedEffect() const { return attackedEffect.Get(); }

private:
    Motor::Ref<Motor::GameObject> attackedEffect;
};

class DungeonModel : public TileModel {
public:
    DungeonModel() = default;
    DungeonModel(const DungeonModel& other) : TileModel(other) {}
    std::string ResourcePath() const override { return "Building_Prefab/world_building/Dungeon_world"; }
};

class ThroneModel : public TileModel {
public:
    static constexpr const char* fxAssetPath = "3D_Effect_Prefab/Wait_HolyPalace";
    static constexpr const char* bahamutPath = "character_prefab/monster/dragon_bahamut_world";

    ThroneModel() = default;
    ThroneModel(const ThroneModel& other) : TileModel(other) {}
    void Awake() override;
    bool PossibleRally() const override { return true; }
    void LateUpdate() override;
    static int32_t GetContextID(Skarvo::Model::World::ThroneStateTrait state);
    int32_t GetContextID() const;
    Motor::GameObject* Fx() const { return fx.Get(); }
    Motor::GameObject* Bahamut() const { return bahamut.Get(); }

private:
    Motor::Ref<Motor::GameObject> fx;
    Motor::Ref<Motor::GameObject> bahamut;
};

class ThronePostModel : public TileModel {
public:
    static constexpr const char* fxAssetPath = "3D_Effect_Prefab/Wait_Symbol";

    ThronePostModel() = default;
    ThronePostModel(const ThronePostModel& other) : TileModel(other) {}
    void Awake() override;
    bool PossibleRally() const override { return true; }
    void LateUpdate() override;
    int32_t GetContextID(int32_t viewerAllianceID) const;
    static int32_t GetContextID(Skarvo::Model::World::ThroneStateTrait state, int32_t conqueredAllianceID,
                                int32_t viewerAllianceID);
    Motor::GameObject* Fx() const { return fx.Get(); }

private:
    Motor::Ref<Motor::GameObject> fx;
};

} // namespace Tarnwick::Skarvo::Client
