#pragma once

// The view of one object standing on the world map (a castle, a site, a monster, the throne ...): a scene
// object made from an asset, bound to one tile record and placed over the tiles it covers. The world model
// hands tile objects out of its pools and binds them again and again; `Tile` and `Location` always tell
// the latest binding. This file also holds the map geometry every world view uses: one world unit per tile,
// the map's middle at the origin, tile (x, y) centred at (x - 599.5, 0, y - 599.5). Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/Model.h"
#include "app/scenes/ModelAnchor.h"
#include "data/TileFamily.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model::World {
class Tile;
}

namespace Tarnwick::Skarvo::Client {

enum class TileModelAnchorTrait : int32_t { Name = 0, Bubble = 1, Throne = 2 };

class TileModel : public Client::Scenes::Model {
public:
    using Coordinate = Skarvo::Model::World::Coordinate;
    using TilePtr = std::shared_ptr<Skarvo::Model::World::Tile>;

    TileModel() = default;
    // A copy is unbound and makes its own anchor nodes in its creation hook.
    TileModel(const TileModel& other) : Client::Scenes::Model(other) {}

    // ---- the base object's hooks ----
    void Awake() override;
    const std::string& Name() const override;
    const ModelAnchor* GetModelAnchor() const override { return &modelAnchor; }

    // ---- what every kind answers (the kinds override some) ----
    virtual bool PossibleRally() const { return false; }
    virtual int32_t ID() const;
    virtual int32_t Level() const;
    // The tile family's asset name; empty without tile or family.
    virtual std::string PrefabName() const;
    virtual std::string ResourcePath() const { return PrefabName(); }
    // Percent; 100 without tile or family.
    virtual int32_t TileHudSize() const;
    // Binds the object to the tile record at `coordinate` and places it there.
    virtual void InitializeTile(Coordinate coordinate, TilePtr tileData);
    virtual bool IsIncludeTile(Coordinate location, int32_t size);
    virtual void SetTileIndex(int32_t x, int32_t y);
    void SetTileIndex(Coordinate location) { SetTileIndex(location.X, location.Y); }
    // Whether a changed record of the same tile needs another asset; never in the base.
    virtual bool CheckChangedAsset(const TilePtr& tile) { return false; }

    // ---- plain reads ----
    const TilePtr& Tile() const { return tile; }
    Coordinate Location() const { return location; }
    void SetLocation(Coordinate value) { location = value; }
    int32_t UserID() const;
    // Tiles per side; 2 without tile.
    int32_t Size() const;
    // UserCity without tile.
    Skarvo::Model::TileTrait Trait() const;
    bool HasBattle() const;
    // The world positions of "[HUD_Bottom]" and "[HUD_Top]"; far off the map without the node.
    Motor::Vector3 HudBottomPosition() const;
    Motor::Vector3 HudTopPosition() const;
    Motor::Vector3 GetAnchorWorldPosition(TileModelAnchorTrait trait) const;
    bool EqualTile(const TilePtr& other) const { return tile == other; }
    bool Include() const { return include; }
    // The asset path of the pool the object belongs to (set by the world model when it is made).
    const std::string& PoolPath() const { return poolPath; }
    void SetPoolPath(std::string path) { poolPath = std::move(path); }

    // ---- map geometry ----
    static constexpr float FarAway = 10000.0f;
    // The centre of tile (x, y).
    static Motor::Vector3 ConvertTileIndexToWorldPosition(int32_t x, int32_t y);
    // The centre of the size x size footprint whose lowest tile is (x, y).
    static Motor::Vector3 ConvertTileIndexToWorldCenterPosition(int32_t x, int32_t y, int32_t size);
    static Motor::Vector3 ConvertTileIndexToWorldCenterPosition(float x, float y, int32_t size);
    // The whole part, toward zero, of worldPos + 600.5: not the inverse of the centre formula (the centre
    // of tile x converts to x + 1), so callers offset input or result and clamp.
    static int32_t ConvertTileIndexX(float worldPos);
    static int32_t ConvertTileIndexY(float worldPos) { return ConvertTileIndexX(worldPos); }
    // The asset path of a tile kind's asset name.
    static std::string GetFullPath(const std::string& assetName, Skarvo::Model::TileTrait trait);
    // The click box height of castles, capitals and flags: 1.5 with the lord's world-layer setting on
    // (never written counts as on), else 0.1.
    static float WorldLayerColliderHeight();

protected:
    // Keeps the width and depth of the object's box and sets its height by the world-layer setting.
    void ApplyWorldLayerCollider();

    TilePtr tile;
    Coordinate location;
    Motor::Ref<Motor::Transform> hudBottomObject;
    Motor::Ref<Motor::Transform> hudTopObject;
    ModelAnchor modelAnchor;
    bool include = false;

private:
    mutable std::string name;
    std::string poolPath;
};

// Which tile kinds carry a bubble tag: the resource sites and dungeons.
struct TileExtensions {
    static bool NeedBubbleTag(Skarvo::Model::TileTrait trait);
};

// The explosion over a castle or alliance building whose new record shows fresh damage: shown for 10 s.
class TileModelExplosionFX : public MonoObject {
public:
    static constexpr const char* AssetPath = "3D_Effect_Prefab/explo_attack";
    static constexpr float RunSeconds = 10.0f;

    static TileModelExplosionFX* Create(Motor::Transform* parent);
    bool Useable() const { return !ActiveSelf(); }
    void Run(Motor::Vector3 targetWorldPosition);

private:
    Motor::Routine Hide();
};

// The explosions made so far, handed out when inactive; the list only grows.
class TileModelExplosionFXPool : public MonoObject {
public:
    static constexpr int32_t BufferCount = 2;

    void Awake() override;
    void RunExplosion(Motor::Vector3 worldPostion);
    const std::vector<Motor::Ref<TileModelExplosionFX>>& UserCastleExplosionFxPools() const { return pool; }

private:
    std::vector<Motor::Ref<TileModelExplosionFX>> pool;
};

} // namespace Tarnwick::Skarvo::Client
