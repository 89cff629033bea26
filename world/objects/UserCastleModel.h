#pragma once

// The world-map view of one player's city: the castle at the art that fits its owner (the king's castle, a
// castle skin or the castle level), the caption "[tag] name", and the peace-shield, fog and burning effects
// sized after the castle's art. It tells the world model when its art must be rebuilt and whether a freshly
// bound record calls for an explosion. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Model {
class UserAppearance;
}

namespace Tarnwick::Skarvo::Client {

class UserCastleModel : public TileModel {
public:
    static constexpr int32_t citySmallSizeMaxLevel = 9;
    static constexpr int32_t cityMediumSizeMaxLevel = 24;
    static constexpr const char* ShieldPath = "3D_Effect_Prefab/CityShield{0}";
    static constexpr const char* FogPath = "3D_Effect_Prefab/CityFog{0}";
    static constexpr const char* FirePath = "3D_Effect_Prefab/CityFire{0}";

    UserCastleModel() = default;
    UserCastleModel(const UserCastleModel& other) : TileModel(other) {}

    void Awake() override;
    const std::string& Name() const override { return castleName; }
    bool PossibleRally() const override { return true; }
    int32_t Level() const override;
    std::string PrefabName() const override;
    int32_t TileHudSize() const override;
    void InitializeTile(Coordinate coordinate, TilePtr tileData) override;
    bool CheckChangedAsset(const TilePtr& tile) override;

    int32_t AllianceID() const;
    std::shared_ptr<Skarvo::Model::UserAppearance> GetUserAppearance() const;
    bool Appointed() const;
    void SetPrefabName(std::string value) { prefabName = std::move(value); }
    void SetCastleName(const std::string& allianceShortName, const std::string& userName);
    // Height 1.5 while the world layer preference is on (the default), else 0.1.
    void RefreshBoxCollider();
    int32_t GetContextID() const;
    bool NeedExplosion(const TilePtr& newTile) const;
    void InitializeEffect();
    // "_Small", "_Medium" or "_Large".
    std::string FxSizeTag() const;
    static std::string FxSizeTag(int32_t castleLevel, bool hasSkin, bool king);

    bool HasSkin = false;
    bool IsKingCastle = false;

    // The effects as they stand (null until first needed).
    Motor::GameObject* ShieldEffect() const { return shieldEffect.Get(); }
    Motor::GameObject* FogEffect() const { return fogEffect.Get(); }
    Motor::GameObject* BleedingEffect() const { return bleedingEffect.Get(); }

private:
    Motor::GameObject* ShowEffect(Motor::Ref<Motor::GameObject>& slot, const char* pattern);
    Motor::Routine WatchEnd(Motor::Ref<Motor::GameObject> effect, DateTime end);
    Motor::Routine WatchSkin(DateTime end);
    bool OwnerIsKing() const;

    int32_t oldLevel = 0;
    std::string prefabName;
    std::string castleName;
    Motor::Ref<Motor::GameObject> shieldEffect;
    Motor::Ref<Motor::GameObject> fogEffect;
    Motor::Ref<Motor::GameObject> bleedingEffect;
    // Bumped on every binding, so a caption answer for an earlier binding is dropped.
    uint64_t binding = 0;
};

// What tells the world scene to refresh one tile (the castle's skin ran out); installed by the scene.
struct WorldTileRefresh {
    static std::function<void(const std::shared_ptr<Skarvo::Model::World::Tile>&)>& Hook();
};

} // namespace Tarnwick::Skarvo::Client
