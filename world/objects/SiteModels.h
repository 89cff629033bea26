#pragma once

// The world-map views of the sites players hunt, gather and fight over: monsters (which roam inside their
// own tiles), normal and elite resource sites, the hell gate, dungeons, the throne and its posts. Each is a
// tile object (TileModel) created and bound by the world model. Main thread only.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "model/world/ThroneStateTrait.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Model::World::TileDetails {
class ElitePlantationTileDetail;
class HellGateTileDetail;
} // namespace Tarnwick::Skarvo::Model::World::TileDetails

namespace Tarnwick::Skarvo::Client {

class NormalMonsterModel : public TileModel {
public:
    NormalMonsterModel() = default;
    NormalMonsterModel(const NormalMonsterModel& other) : TileModel(other) {}

    void Awake() override;
    std::string ResourcePath() const override;
    void InitializeTile(Coordinate coordinate, TilePtr tileData) override;
    void LateUpdate() override;

    int32_t MonsterID() const;
    // The tiles of the footprint, row by row: the places the monster may walk to.
    const std::vector<Coordinate>& RoamingCoordinates() const { return rommingCoordinates; }
    void SetRoamingTargetPosition();
    Motor::Vector3 RoamingTargetPosition() const { return roamingTargetPosition; }
    void StartRun();
    void EndRun();
    bool IsRun() const { return isRun; }

private:
    void FillRoaming();

    std::vector<Coordinate> rommingCoordinates;
    Motor::Vector3 roamingTargetPosition;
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

class NormalResourceModel : public ResourceTileModel {
public:
    NormalResourceModel() = default;
    NormalResourceModel(const NormalResourceModel& other) : ResourceTileModel(other) {}
    int32_t RemainingAmount() const override;
    int32_t OccupiedAllianceID() const;
};

class EliteResourceModel : public ResourceTileModel {
public:
    EliteResourceModel() = default;
    EliteResourceModel(const EliteResourceModel& other) : ResourceTileModel(other) {}
    int32_t RemainingAmount() const override;
    std::shared_ptr<Skarvo::Model::World::TileDetails::ElitePlantationTileDetail> Detail() const;
    bool IsIdle() const;
    bool IsFulled() const;
    int32_t GetCurrentAmount(DateTime now) const;
    // Shows or hides the lively look (the "fx" child).
    void SetEnabled(bool enabled);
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
