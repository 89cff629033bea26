#pragma once

// The scene object that shows the part of the 1200 x 1200 world map around the camera. Each frame the scene
// hands it the camera's ground position: it moves the server-side area subscription there, brings the tile
// objects of the tiles near the centre in line with the world map (a ring search out to Manhattan distance
// 19 that instantiates at most one new object per frame; reuse from the pools is free), and releases the
// objects whose tiles left the 81 x 81 window around the centre. Tile objects are never destroyed while the
// world model lives: released ones wait inactive in the pool of their asset path. It also owns the march
// views (one per march under way, destroyed when its march ends) and the overlay of restricted tiles.
// Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "app/scenes/Model.h"
#include "core/DateTime.h"
#include "core/EventHandler.h"
#include "core/ReadOnlySortedDictionary.h"
#include "data/TileFamily.h"
#include "engine/Rect.h"
#include "engine/Ref.h"
#include "engine/Texture2D.h"
#include "engine/Vector3.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/SpriteRenderer.h"
#include "model/world/Coordinate.h"
#include "world/model/TileModel.h"

namespace Tarnwick::Skarvo::Model::World {
class MarchAppearance;
class Tile;
class WorldMap;
} // namespace Tarnwick::Skarvo::Model::World

namespace Tarnwick::Skarvo::Client {

class AllianceBuildingModel;
class AllianceFlagModel;
class MarchAppearanceModel;
class PutDownModel;

class WorldModel : public Client::Scenes::Model {
public:
    using Coordinate = Skarvo::Model::World::Coordinate;
    using TilePtr = std::shared_ptr<Skarvo::Model::World::Tile>;
    using Marches = ReadOnlySortedDictionary<int64_t, std::shared_ptr<Skarvo::Model::World::MarchAppearance>>;

    static constexpr int32_t HalfWidth = 600;
    static constexpr int32_t HalfHeight = 600;
    static constexpr int32_t MaxSyncRadius = 20;
    static constexpr int32_t MaxModelCreationCntPerFrame = 1;
    // Tiles on each side of the centre that stay shown.
    static constexpr int32_t WindowRadius = 40;
    static constexpr int32_t MapSize = 1200;
    // Seconds a march's view outlives its end time, unless it is withdrawing.
    static constexpr int64_t MarchGraceTicks = 10'000'000;

    // What the world model reads and tells outside the scene: by default the game's world controller and
    // the current user's model clock; tests and benchmarks install their own.
    struct Sources {
        std::function<Skarvo::Model::World::WorldMap*()> Map;
        std::function<void(int32_t x, int32_t y)> SetWorldCenter;
        std::function<Marches()> ShowingMarches;
        std::function<void(int64_t marchID)> RemoveMarchApearance;
        std::function<DateTime()> Now;
    };
    static Sources GameSources();

    WorldModel() = default;
    WorldModel(const WorldModel&) = delete;
    ~WorldModel() override = default;

    // ---- events: sender the object, empty arguments ----
    // A tile object was newly instantiated (not when one is reused).
    EventHandler<> Created;
    // A tile object was bound to its tile.
    EventHandler<> BoundTileData;
    // A tile object left the visible set or was replaced; may come twice for one object in a frame.
    EventHandler<> EnteredPool;
    // A march view was destroyed (sender: the view, valid until the end of the frame).
    EventHandler<> FinishedMarch;

    void SetSources(Sources value) { sources = std::move(value); }
    const Sources& GetSources() const { return sources; }

    // ---- set-up ----
    void Awake() override;
    void LateUpdate() override;

    // ---- the visible window ----
    void UpdateCurrentCenterCoordinate(float worldPosX, float worldPosY);
    void UpdateTileModel(int32_t x, int32_t y, bool& modelCreated);
    void ReCreateTileModel(Coordinate coord, const TilePtr& tile, bool& modelCreated);
    void RemoveTileModel(Client::Scenes::Model* target);
    // A free pooled object of class T for the asset path, or a new instance; null when none can be made.
    template <class T> T* GetTileModel(const std::string& path, Motor::Transform* parent, bool& newlyCreated);
    bool IsEmptyArea(const PutDownModel* model, Motor::Rect exceptRect) const;
    TileModel* GetShowingTile(Coordinate target) const;
    // The shown object whose footprint holds the tile (a dungeon's two by two tiles, not only its corner),
    // else null.
    TileModel* ShownOver(Coordinate tile) const;
    void ForeachModels(const std::function<void(TileModel&)>& loopEvent) const;
    std::size_t ShowingCount() const { return tileModels.size(); }
    bool ContainsLocation(int32_t x, int32_t y) const {
        return x >= 0 && x < MapSize && y >= 0 && y < MapSize;
    }
    // Read and clear: whether tile objects were created or rebound since the last read.
    bool IsUpdate();
    Skarvo::Model::World::WorldMap* WorldMapInstance() const;
    Motor::Vector3 CurrentViewPosition() const { return currentViewPosition; }
    const Motor::Rect& WorldRect() const { return worldRect; }
    const std::vector<Coordinate>& AllDirections() const { return allDirections; }
    bool IsIncludeAllDirection(Coordinate flagLocation, Coordinate target) const;
    static int32_t GetMinCoordinate(int32_t coordinate, int32_t min, int32_t flag);
    static int32_t GetMaxCoordinate(int32_t coordinate, int32_t max, int32_t flag);
    TileModelExplosionFXPool* ExplosionFXPool() const { return explosionPool.Get(); }
    // Every pooled object of an asset path (shown and free).
    std::size_t PoolSize(const std::string& path) const;
    // The view class of the generic tile kinds.
    static const std::map<Skarvo::Model::TileTrait, std::string>& TileTraitClassType();

    // ---- creating by kind ----
    void CreateTileModel(Coordinate coordinate, const TilePtr& tile, Motor::Transform* parent,
                         bool& newlyCreated);
    // Warms the monster pool: one free object of every distinct monster asset of the monster table (in
    // table order), taken from the pool or made, under this model and put back at once.
    void CacheMonsterModel();

    // ---- marches ----
    void UpdateMarches();
    void FinishMarching(MarchAppearanceModel* model, bool isInstant);
    void FinishMarching(int64_t marchID, bool instant);
    MarchAppearanceModel* GetMarchAppearanceModel(int64_t marchID) const;
    std::size_t MarchingCount() const { return marchingModels.size(); }

    // ---- the restricted-tile overlay ----
    // Paints every restricted tile into the overlay; the overlay is made on the first call.
    void UpdateReservedTilesMaskTexture();
    const std::shared_ptr<Motor::Texture2D>& ReservedTilesTexture() const { return texture; }
    // Tiles painted by the last update of the overlay.
    std::size_t ReservedTileCount() const { return reservedTileCount; }
    // The ground image over the whole map that shows the restricted tiles, pulsing; drawn only while some
    // tile is restricted.
    Motor::SpriteRenderer* Ground() const { return ground.Get(); }
    // The ground's pulse at a time: its alpha between 0.3 and 1.3 over 8 s.
    static float GroundPulseAlpha(float seconds);

    // ---- placement ----
    // The landing effect of a moved castle: three seconds over the new place.
    void MoveCityDirection(Coordinate targetCoordinate);

    // ---- alliance buildings ----
    // The shape and mark materials every flag of an alliance shares.
    struct FlagMaterials {
        std::shared_ptr<Motor::Material> Shape;
        std::shared_ptr<Motor::Material> Mark;
    };
    // The alliance's pair; the first request copies the flag's own shape and mark materials.
    const FlagMaterials& GetFlagMaterial(int32_t allianceID, AllianceFlagModel& flagModel);
    // Drops every alliance's pair (the scene does as it is left).
    void ClearFlagMaterials() { flagMaterials.clear(); }
    std::size_t FlagMaterialCount() const { return flagMaterials.size(); }
    // The first shown capital or flag whose territory detail has that site key; null when none.
    AllianceBuildingModel* GetAllianceBuildingModelBySiteKey(int32_t siteKey) const;

    static int64_t KeyOf(Coordinate location) { return static_cast<int64_t>(location.ToInt()); }

private:
    // Deactivates a tile object and remembers it as free in its pool, so that handing it out again does not
    // walk the pool.
    void Release(TileModel* model);

    DateTime Now() const;
    // The first entry of marchingModels whose id is not below `id`; `hint` is where the search starts
    // when the ids asked for ascend.
    std::size_t MarchLowerBound(int64_t id, std::size_t hint) const;

    Sources sources = GameSources();
    Motor::Rect worldRect{0.0f, 0.0f, 1200.0f, 1200.0f};
    std::vector<Coordinate> allDirections;
    bool isUpdate = false;
    Motor::Vector3 currentViewPosition;
    std::unordered_map<int64_t, Motor::Ref<TileModel>> tileModels;
    // The march views in ascending march id: a contiguous run that the per-frame pass walks beside the
    // controller's sorted set instead of looking every march up.
    struct MarchEntry {
        int64_t id;
        Motor::Ref<MarchAppearanceModel> view;
    };
    std::vector<MarchEntry> marchingModels;
    std::unordered_map<std::string, std::vector<Motor::Ref<TileModel>>> tileModelPool;
    // The objects released by this model, by pool: the first place GetTileModel looks.
    std::unordered_map<std::string, std::vector<Motor::Ref<TileModel>>> freeModels;
    std::vector<int64_t> removedMarchIds;
    std::vector<int64_t> removedTileIds;
    Motor::Ref<Motor::Transform> marchingModelsParent;
    Motor::Ref<TileModelExplosionFXPool> explosionPool;
    std::shared_ptr<Motor::Texture2D> texture;
    std::size_t reservedTileCount = 0;
    Motor::Ref<Motor::SpriteRenderer> ground;
    std::map<int32_t, FlagMaterials> flagMaterials;
};

// ---- templates ----

Motor::Transform* InstantiateTileAsset(const std::string& path, Motor::Transform* parent);

template <class T>
T* WorldModel::GetTileModel(const std::string& path, Motor::Transform* parent, bool& newlyCreated) {
    static_assert(std::is_base_of_v<TileModel, T>);
    newlyCreated = false;
    auto take = [](T* typed) {
        typed->gameObject()->SetActive(true);
        return typed;
    };
    if (auto found = freeModels.find(path); found != freeModels.end()) {
        auto& free = found->second;
        for (std::size_t i = free.size(); i-- > 0;) {
            TileModel* candidate = free[i].Get();
            if (candidate == nullptr || candidate->ActiveInHierarchy()) {
                free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (T* typed = dynamic_cast<T*>(candidate)) {
                free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
                return take(typed);
            }
        }
    }
    // Objects someone else deactivated are free too.
    auto& list = tileModelPool[path];
    for (auto& pooled : list) {
        TileModel* candidate = pooled.Get();
        if (candidate == nullptr || candidate->ActiveInHierarchy()) continue;
        if (T* typed = dynamic_cast<T*>(candidate)) return take(typed);
    }
    Motor::Transform* copy = InstantiateTileAsset(path, parent);
    if (copy == nullptr) return nullptr;
    T* model = copy->gameObject()->GetOrAddComponent<T>();
    model->SetPoolPath(path);
    newlyCreated = true;
    list.emplace_back(model);
    Created.Invoke(model, EventArgs<>::Empty);
    return model;
}

} // namespace Tarnwick::Skarvo::Client
