#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "world/model/TileModel.h"
#include "world/territory/AllianceArea.h"

namespace Motor {
class SpriteRenderer;
class Transform;
} // namespace Motor

namespace Tarnwick::Skarvo::Model {
class AllianceBuilding;
}

namespace Tarnwick::Skarvo::Client {

// An alliance's capital or flag standing on its territory-marker tile: named after its building row,
// smoking while damaged, and handed to its alliance's territory as a member.
class AllianceBuildingModel : public TileModel {
public:
    AllianceBuildingModel() = default;
    AllianceBuildingModel(const AllianceBuildingModel& other) : TileModel(other) {}

    const std::string& Name() const override;
    int32_t TileHudSize() const override;
    bool PossibleRally() const override { return true; }
    void InitializeTile(Coordinate coordinate, TilePtr tileData) override;

    // The smoke effect's asset name ("3D_Effect_Prefab/{0}").
    virtual std::string FxSmokeName() const = 0;
    // The context menu a tap opens, by whether the tile's alliance is the player's.
    virtual int32_t ContextMenuID(int32_t currentAllianceID) const = 0;
    void ProcessSmokeFX(bool isOn);
    // The click box's height by the world-layer setting.
    void RefreshBoxCollider() { ApplyWorldLayerCollider(); }

    const std::shared_ptr<const Skarvo::Model::AllianceBuilding>& Building() const { return building; }
    int32_t MaxDurability() const;
    // The tile's alliance (0 without a territory detail).
    int32_t AllianceID() const;
    // Shown in battle with more durability than the new record's: the world view plays an explosion.
    bool NeedExplosion(int32_t durability) const;
    Motor::Transform* FxSmoke() const { return fxSmoke.Get(); }
    // What the territory reads of this object.
    TerritoryMember ToTerritoryMember() const;

private:
    std::shared_ptr<const Skarvo::Model::AllianceBuilding> building;
    Motor::Ref<Motor::Transform> fxSmoke;
    mutable std::string buildingName;
};

class AllianceCapitalModel : public AllianceBuildingModel {
public:
    static constexpr int32_t OwnContextMenuID = 1320301;
    static constexpr int32_t OtherContextMenuID = 1320303;

    AllianceCapitalModel() = default;
    AllianceCapitalModel(const AllianceCapitalModel& other) : AllianceBuildingModel(other) {}

    int32_t Level() const override;
    std::string FxSmokeName() const override { return "Smoke_Capital"; }
    int32_t ContextMenuID(int32_t currentAllianceID) const override;
    // The add-on buildings standing on the capital: each binding replaces those of the one before.
    void ClearAddons();
    void AddAddon(Motor::Transform* addon);
    const std::vector<Motor::Ref<Motor::Transform>>& Addons() const { return addons; }

private:
    std::vector<Motor::Ref<Motor::Transform>> addons;
};

class AllianceFlagModel : public AllianceBuildingModel {
public:
    static constexpr int32_t OwnContextMenuID = 1320310;
    static constexpr int32_t OtherContextMenuID = 1320303;

    AllianceFlagModel() = default;
    AllianceFlagModel(const AllianceFlagModel& other) : AllianceBuildingModel(other) {}

    std::string FxSmokeName() const override { return "Smoke_Flag"; }
    int32_t ContextMenuID(int32_t currentAllianceID) const override;
    // Another alliance or another flag look on the same tile needs a fresh object.
    bool CheckChangedAsset(const TilePtr& tile) override;
    // Shows the alliance's emblem on the flag: the model's art "Art" takes the shape preset's sprite in the
    // colour preset's tint, its child "Art/Mark" the mark preset's sprite (a model without them keeps its
    // own look).
    void InitializeTile(Coordinate coordinate, TilePtr tileData) override;
    // The images of the flag's shape ("Art") and mark ("Art/Mark"); null in a model without them.
    Motor::SpriteRenderer* ShapeRenderer() const;
    Motor::SpriteRenderer* MarkRenderer() const;
};

} // namespace Tarnwick::Skarvo::Client
