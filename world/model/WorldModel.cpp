/*
 * Keeps the map's objects in step with the game's data: tile models in a window around the view
 * centre, a view for each march, and an overlay shading restricted tiles. A view position drives
 * UpdateCurrentCenterCoordinate, which creates, rebuilds or releases models through
 * UpdateTileModel and CreateTileModel; UpdateMarches does the like for marches by walking two
 * id-ordered lists. Both collect what must go and remove it after their loops. Data comes in
 * through the Sources callbacks, and a missing callback or map counts as nothing to show. Awake
 * must run first, as it makes the march parent and the ground.
 */
#include "world/model/WorldModel.h"

#include <algorithm>
#include <set>
#include <string>

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "controllers/ThroneController.h"
#include "controllers/WorldController.h"
#include "core/LogAssist.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/CastleSkin.h"
#include "data/CityProperty.h"
#include "data/Monster.h"
#include "data/WorldMapRestriction.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/SpriteRenderer.h"
#include "hud/fx/FxDirection.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/world/MarchAppearance.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"
#include "model/world/WorldMap.h"
#include "world/marches/MarchAppearanceModel.h"
#include "world/model/PutDownModel.h"
#include "world/objects/AllianceBuildingModels.h"
#include "world/objects/SiteModels.h"
#include "world/objects/UserCastleModel.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Pulls an index onto the map: -3 becomes 0, and MapSize becomes MapSize - 1.
int32_t Clamp(int32_t value) {
    return std::clamp(value, 0, WorldModel::MapSize - 1);
}

// The castle's asset name and whether it is a skin: the king's castle, an active skin, else the level's.
std::string CastleAssetName(const Skarvo::Model::World::Tile& tile, bool& skin) {
    // Cleared first because only the skin branch sets it. The king's castle wins over a skin and
    // returns with the flag still false.
    skin = false;
    auto settler = tile.Settler();
    Controller::GameController* game = Controller::RunningGame();
    if (settler && game != nullptr && game->WarOfThrone().IsKing(settler->UserID())) return "cityking";
    // A skin counts only while its end time lies ahead. An expired skin, an unknown family or an
    // empty prefab name falls through to the level's castle.
    if (settler && settler->CastleSkinID() != 0 && settler->CastleSkinEndTime() > TimeHelper::Now()) {
        auto family = Skarvo::Model::CastleSkin::GetFamily(
            Skarvo::Model::CastleSkin::GetFamilyID(settler->CastleSkinID()));
        if (family && !family->WorldPrefab().empty()) {
            skin = true;
            return family->WorldPrefab();
        }
    }
    const DateTime now = game != nullptr && game->CurrentUser() ? game->CurrentUser()->Now() : DateTime();
    int32_t level = settler ? settler->GetCastleLevel(now) : 1;
    auto row = Skarvo::Model::CityProperty::Get(level);
    // A castle past the table's last level is drawn as its highest castle, not left off the map.
    while (!row && level > 1)
        row = Skarvo::Model::CityProperty::Get(--level);
    return row ? row->PrefabName() : std::string();
}

} // namespace

Motor::Transform* InstantiateTileAsset(const std::string& path, Motor::Transform* parent) {
    return AssetAssist::Instantiate(path, parent);
}

// Each callback looks up the running game when it is called and keeps no pointer, so a change of
// game takes effect at the next call. Without a game the map and the marches are null, the time is
// a default DateTime, and the two callbacks that write do nothing.
WorldModel::Sources WorldModel::GameSources() {
    Sources s;
    s.Map = []() -> Skarvo::Model::World::WorldMap* {
        Controller::GameController* game = Controller::RunningGame();
        return game != nullptr ? &game->World().Map() : nullptr;
    };
    s.SetWorldCenter = [](int32_t x, int32_t y) {
        if (Controller::GameController* game = Controller::RunningGame()) game->World().SetWorldCenter(x, y);
    };
    s.ShowingMarches = []() -> Marches {
        Controller::GameController* game = Controller::RunningGame();
        return game != nullptr ? game->World().ShowingMarches() : Marches(nullptr);
    };
    s.RemoveMarchApearance = [](int64_t marchID) {
        if (Controller::GameController* game = Controller::RunningGame())
            game->World().RemoveMarchApearance(marchID);
    };
    s.Now = []() -> DateTime {
        Controller::GameController* game = Controller::RunningGame();
        return game != nullptr && game->CurrentUser() ? game->CurrentUser()->Now() : DateTime();
    };
    return s;
}

// Built once, on the first call. TerritoryMarker and UserCity have no entry, so a lookup must
// allow for a miss. CreateTileModel does not read this table: a new kind needs its own case there
// as well.
const std::map<Skarvo::Model::TileTrait, std::string>& WorldModel::TileTraitClassType() {
    static const std::map<Skarvo::Model::TileTrait, std::string> classes{
        {Skarvo::Model::TileTrait::NormalMonster, "NormalMonsterModel"},
        {Skarvo::Model::TileTrait::NormalResource, "NormalResourceModel"},
        {Skarvo::Model::TileTrait::Dungeon, "DungeonModel"},
        {Skarvo::Model::TileTrait::HellGate, "HellGateModel"},
        {Skarvo::Model::TileTrait::EliteResource, "EliteResourceModel"},
        {Skarvo::Model::TileTrait::Throne, "ThroneModel"},
        {Skarvo::Model::TileTrait::ThronePost, "ThronePostModel"}};
    return classes;
}

void WorldModel::Awake() {
    Client::Scenes::Model::Awake();
    // Holds the offsets of a 3 x 3 block, (0, 0) included, for IsIncludeAllDirection. Clearing
    // first keeps a second Awake from doubling them.
    allDirections.clear();
    for (int32_t x = -1; x <= 1; ++x)
        for (int32_t y = -1; y <= 1; ++y)
            allDirections.emplace_back(x, y);
    Motor::GameObject* marches = Motor::GameObject::Create("[MarchingModelsParent]");
    marches->transform()->SetParent(transform(), false);
    marchingModelsParent = marches->transform();
    Motor::GameObject* pool = Motor::GameObject::Create("[TileModelExplosionFXPool]");
    pool->transform()->SetParent(transform(), false);
    explosionPool = pool->AddComponent<TileModelExplosionFXPool>();
    // The ground over the whole map, one texel a tile, a hair above the ground.
    Motor::GameObject* plane = Motor::GameObject::Create("[Ground]");
    plane->transform()->SetParent(transform(), false);
    plane->transform()->SetLocalPosition(Motor::Vector3(0.0f, 0.001f, 0.0f));
    auto* image = plane->AddComponent<Motor::SpriteRenderer>();
    image->facing = Motor::SpriteRenderer::Facing::Lying;
    image->size = Motor::Vector2(static_cast<float>(MapSize), static_cast<float>(MapSize));
    image->pivot = Motor::Vector2(0.5f, 0.5f);
    image->SetSharedMaterial(std::make_shared<Motor::Material>(Motor::Shader::Find("Custom/WorldTile")));
    // Stays off until UpdateReservedTilesMaskTexture finds a restricted tile. That call comes last
    // because it fills the renderer held in ground.
    image->enabled = false;
    ground = image;
    UpdateReservedTilesMaskTexture();
}

// A wave value of 0 gives an alpha of 0.3, and a value of 1 gives 0.55.
float WorldModel::GroundPulseAlpha(float seconds) {
    return TriangleWave(seconds, 4.0f) * 0.25f + 0.3f;
}

void WorldModel::LateUpdate() {
    if (Motor::SpriteRenderer* image = ground.Get(); image != nullptr && image->enabled)
        if (const auto& material = image->material())
            material->color.a = GroundPulseAlpha(Motor::Time::realtimeSinceStartup());
}

DateTime WorldModel::Now() const {
    return sources.Now ? sources.Now() : DateTime();
}

Skarvo::Model::World::WorldMap* WorldModel::WorldMapInstance() const {
    return sources.Map ? sources.Map() : nullptr;
}

// Reads and clears the flag in one step, so of two callers only the first after a change gets
// true. CreateTileModel sets it; releasing a model does not.
bool WorldModel::IsUpdate() {
    const bool was = isUpdate;
    isUpdate = false;
    return was;
}

// ---- the visible window ----

void WorldModel::UpdateCurrentCenterCoordinate(float worldPosX, float worldPosY) {
    // A view position beyond the edge of the map is served from the nearest edge tile, and the
    // source learns the centre before any tile is read. The centre tile is updated first, and
    // creating it does not count against the budget below.
    currentViewPosition = Motor::Vector3(worldPosX, 0.0f, worldPosY);
    const int32_t cx = Clamp(TileModel::ConvertTileIndexX(worldPosX));
    const int32_t cy = Clamp(TileModel::ConvertTileIndexY(worldPosY));
    if (sources.SetWorldCenter) sources.SetWorldCenter(cx, cy);
    bool created = false;
    UpdateTileModel(cx, cy, created);

    int32_t count = 0;
    // Walks outwards in diamond rings: ring r holds the 4r tiles that lie r steps away along x and
    // y together, up to MaxSyncRadius - 1. Creation stops at the budget, so a fresh view fills
    // from the centre over several calls. Tiles already up to date use none of the budget, which
    // lets later calls reach further out.
    for (int32_t r = 1; r < MaxSyncRadius && count < MaxModelCreationCntPerFrame; ++r) {
        for (int32_t n = 0; n < r && count < MaxModelCreationCntPerFrame; ++n) {
            int32_t a = r - n;
            int32_t b = n;
            // Four quarter turns, each taking (a, b) to (-b, a). With r = 2 and n = 1 the pair
            // goes (1, 1), (-1, 1), (-1, -1), (1, -1). As b is subtracted from cy, the tiles
            // visited are (cx+1, cy-1), (cx-1, cy-1), (cx-1, cy+1) and (cx+1, cy+1).
            for (int32_t turn = 0; turn < 4; ++turn) {
                UpdateTileModel(Clamp(cx + a), Clamp(cy - b), created);
                if (created) ++count;
                if (count >= MaxModelCreationCntPerFrame) break;
                const int32_t nextA = -b;
                b = a;
                a = nextA;
            }
        }
    }

    // The window that models may stay in is a square cut off at the map's edges, unlike the
    // diamond above. With cx = 3, a radius of 10 would give x from 0 to 13.
    const int32_t minX = std::max(cx - WindowRadius, 0), maxX = std::min(cx + WindowRadius, MapSize - 1);
    const int32_t minY = std::max(cy - WindowRadius, 0), maxY = std::min(cy + WindowRadius, MapSize - 1);
    for (auto& [key, ref] : tileModels) {
        TileModel* model = ref.Get();
        // An empty reference means that the object is already gone; its key is dropped below
        // without an event.
        if (model == nullptr) {
            removedTileIds.push_back(key);
            continue;
        }
        const Coordinate at = model->Location();
        const bool inside = at.X >= minX && at.X <= maxX && at.Y >= minY && at.Y <= maxY;
        // Work is needed only where being in the window and being active disagree. Keys are
        // collected rather than erased here, because erasing the current entry would break the
        // range loop.
        if (inside != model->ActiveSelf()) {
            if (inside) {
                model->gameObject()->SetActive(true);
            } else {
                Release(model);
                removedTileIds.push_back(key);
            }
        }
    }
    for (int64_t key : removedTileIds) {
        auto found = tileModels.find(key);
        if (found == tileModels.end()) continue;
        TileModel* model = found->second.Get();
        tileModels.erase(found);
        if (model == nullptr) continue;
        RemoveTileModel(model);
        EnteredPool.Invoke(model, EventArgs<>::Empty);
    }
    removedTileIds.clear();
}

// Brings the model of one tile in line with the map's record: creates, keeps, rebuilds or removes
// it. modelCreated is reset at the start, so it stays false on the paths that make nothing, and
// the caller's budget relies on that.
void WorldModel::UpdateTileModel(int32_t x, int32_t y, bool& modelCreated) {
    modelCreated = false;
    Skarvo::Model::World::WorldMap* map = WorldMapInstance();
    if (map == nullptr || !ContainsLocation(x, y)) return;
    // The map is indexed row first, (y, x), while Coordinate takes (x, y).
    const TilePtr& tile = (*map)(y, x);
    const Coordinate at(x, y);
    const int64_t key = KeyOf(at);
    auto found = tileModels.find(key);
    if (found != tileModels.end()) {
        TileModel* model = found->second.Get();
        // A dead reference is dropped and control goes on to the creation at the end, so the tile
        // can get a new model in this same call.
        if (model == nullptr) {
            tileModels.erase(found);
        } else if (!tile) {
            RemoveTileModel(model);
            Release(model);
            tileModels.erase(found);
            return;
        } else if (model->EqualTile(tile)) {
            // For an equal tile the model stays as it is unless it now needs another asset. Then
            // it is announced and released before its replacement is asked for.
            if (!model->CheckChangedAsset(tile)) return;
            EnteredPool.Invoke(model, EventArgs<>::Empty);
            Release(model);
            ReCreateTileModel(at, tile, modelCreated);
            return;
        } else {
            if (model->Location() == tile->Coordinate()) {
                EnteredPool.Invoke(model, EventArgs<>::Empty);
                Release(model);
            }
            ReCreateTileModel(at, tile, modelCreated);
            return;
        }
    }
    if (tile) CreateTileModel(at, tile, transform(), modelCreated);
}

// Hides the model and files it under its pool path. The active check matters: an inactive model
// may already be on the free list and must not be listed there twice. tileModels is left alone, so
// a caller whose model has an entry there erases it itself.
void WorldModel::Release(TileModel* model) {
    if (model->ActiveSelf()) {
        model->gameObject()->SetActive(false);
        freeModels[model->PoolPath()].emplace_back(model);
    }
}

void WorldModel::ReCreateTileModel(Coordinate coord, const TilePtr& tile, bool& modelCreated) {
    // The old entry goes first. If creation then yields no model, the key is left empty and the
    // next UpdateTileModel for this tile tries again.
    tileModels.erase(KeyOf(coord));
    CreateTileModel(coord, tile, transform(), modelCreated);
}

// Only announces the removal through EnteredPool; hiding, pooling and erasing the entry are left
// to the caller.
void WorldModel::RemoveTileModel(Client::Scenes::Model* target) {
    if (target == nullptr) return;
    if (dynamic_cast<PutDownModel*>(target) != nullptr) return; // territories come with alliance territory
    if (auto* model = dynamic_cast<TileModel*>(target)) EnteredPool.Invoke(model, EventArgs<>::Empty);
}

// Answers false for no model, for a restricted tile under the s x s footprint, or for a shown
// model over it. A restricted tile blocks even inside exceptRect, which lifts only the check
// against models.
bool WorldModel::IsEmptyArea(const PutDownModel* model, Motor::Rect exceptRect) const {
    if (model == nullptr) return false;
    const Coordinate at = model->Location;
    const int32_t s = model->Size;
    // Half-open on both axes: a rect at x = 10 with width 2 contains 10 and 11 but not 12, so a
    // neighbour that merely touches the footprint does not block it.
    auto contains = [](const Motor::Rect& r, float px, float py) {
        return r.x <= px && px < r.x + r.width && r.y <= py && py < r.y + r.height;
    };
    for (int32_t i = at.X; i < at.X + s; ++i)
        for (int32_t j = at.Y; j < at.Y + s; ++j)
            if (Skarvo::Model::WorldMapRestriction::Marked(i, j)) return false;
    // Only the models held in tileModels are tested, so something outside the shown window does
    // not count as occupying a tile.
    for (const auto& [key, ref] : tileModels) {
        const TileModel* shown = ref.Get();
        if (shown == nullptr) continue;
        const Motor::Rect rect(static_cast<float>(shown->Location().X),
                               static_cast<float>(shown->Location().Y), static_cast<float>(shown->Size()),
                               static_cast<float>(shown->Size()));
        for (int32_t i = at.X; i < at.X + s; ++i)
            for (int32_t j = at.Y; j < at.Y + s; ++j) {
                const float px = static_cast<float>(i), py = static_cast<float>(j);
                if (contains(exceptRect, px, py)) continue;
                if (contains(rect, px, py)) return false;
            }
    }
    return true;
}

TileModel* WorldModel::GetShowingTile(Coordinate target) const {
    auto found = tileModels.find(KeyOf(target));
    return found != tileModels.end() ? found->second.Get() : nullptr;
}

// Tries the tile's own key first, then scans for a larger model whose footprint reaches it. A
// model of size 2 at (10, 10) answers for (11, 11) although its key is that of (10, 10). Models
// hidden by themselves or by a parent are passed over.
TileModel* WorldModel::ShownOver(Coordinate tile) const {
    if (TileModel* at = GetShowingTile(tile); at != nullptr && at->gameObject()->activeInHierarchy())
        return at;
    for (const auto& [key, ref] : tileModels) {
        TileModel* model = ref.Get();
        if (model == nullptr || !model->gameObject()->activeInHierarchy()) continue;
        const Coordinate at = model->Location();
        const int32_t size = model->Size();
        if (tile.X >= at.X && tile.X < at.X + size && tile.Y >= at.Y && tile.Y < at.Y + size) return model;
    }
    return nullptr;
}

// The callback must not add or remove tile models, because the loop runs over tileModels itself.
void WorldModel::ForeachModels(const std::function<void(TileModel&)>& loopEvent) const {
    if (!loopEvent) return;
    for (const auto& [key, ref] : tileModels)
        if (TileModel* model = ref.Get()) loopEvent(*model);
}

// True for the tile itself and its eight neighbours: a flag at (10, 10) includes (11, 9) but not
// (12, 10). Before Awake has filled the offsets it is false for any target.
bool WorldModel::IsIncludeAllDirection(Coordinate flagLocation, Coordinate target) const {
    for (const Coordinate& d : allDirections)
        if (flagLocation + d == target) return true;
    return false;
}

// Coordinate 3 with a flag of 5 gives -2, which a min of 0 raises to 0. GetMaxCoordinate mirrors
// this at the upper end.
int32_t WorldModel::GetMinCoordinate(int32_t coordinate, int32_t min, int32_t flag) {
    return std::max(coordinate - flag, min);
}

int32_t WorldModel::GetMaxCoordinate(int32_t coordinate, int32_t max, int32_t flag) {
    return std::min(coordinate + flag, max);
}

std::size_t WorldModel::PoolSize(const std::string& path) const {
    auto found = tileModelPool.find(path);
    return found != tileModelPool.end() ? found->second.size() : 0;
}

// ---- creating by kind ----

void WorldModel::CacheMonsterModel() {
    // Makes a model ahead of time for each distinct prefab name and puts it straight on the free
    // list. Monsters can share a prefab, and the set keeps a shared one from being handled twice.
    std::set<std::string, std::less<>> seen;
    for (const auto& monster : Skarvo::Model::Monster::All()) {
        if (!monster || !seen.emplace(monster->PrefabName()).second) continue;
        bool newlyCreated = false;
        const std::string path = TileModel::GetFullPath(std::string(monster->PrefabName()),
                                                        Skarvo::Model::TileTrait::NormalMonster);
        if (auto* model = GetTileModel<NormalMonsterModel>(path, transform(), newlyCreated)) Release(model);
    }
}

// Chooses the class and the asset path by the tile's trait, gets the model from GetTileModel and
// binds it to the tile. A case that ends with a null model still reaches the end of the method:
// nothing is registered, so a later UpdateTileModel tries again, but the update flag is set.
void WorldModel::CreateTileModel(Coordinate coordinate, const TilePtr& tile, Motor::Transform* parent,
                                 bool& newlyCreated) {
    newlyCreated = false;
    if (!tile) {
        isUpdate = true;
        return;
    }
    TileModel* model = nullptr;
    // Empty when the tile has no family or the family names no model. Alliance buildings and
    // castles do not use it; they choose their asset in their own cases.
    const std::string familyAsset = [&] {
        auto family = tile->Family();
        return family && family->ModelName() ? *family->ModelName() : std::string();
    }();
    switch (tile->Trait()) {
    case Skarvo::Model::TileTrait::TerritoryMarker: {
        const auto& detail = tile->Territory();
        auto building = detail ? Skarvo::Model::AllianceBuilding::Get(detail->BuildingID()) : nullptr;
        // A missing detail and an unknown building both end here. Past this check detail is known
        // to be set, and the lines below use it without asking again. The return also leaves the
        // update flag as it was.
        if (!building) {
            LogAssist::Error("Create TileModel :: TerritoryMarker Had Inavlid Building ID");
            return;
        }
        const std::string path = TileModel::GetFullPath(building->ModelName(), tile->Trait());
        AllianceBuildingModel* site = nullptr;
        if (building->Trait() == Skarvo::Model::AllianceBuildingTrait::Capital)
            site = GetTileModel<AllianceCapitalModel>(path, parent, newlyCreated);
        else if (building->Trait() == Skarvo::Model::AllianceBuildingTrait::Flag)
            site = GetTileModel<AllianceFlagModel>(path, parent, newlyCreated);
        // A building that is neither a capital nor a flag is shown as a plain TileModel, without
        // explosion, add-ons or flag materials.
        if (site == nullptr) {
            model = GetTileModel<TileModel>(path, parent, newlyCreated);
            break;
        }
        // Asked before the object takes the new record: a hit in battle plays an explosion.
        if (site->Tile() && site->NeedExplosion(detail->Durability()) && explosionPool)
            explosionPool->RunExplosion(site->Position());
        // A capital carries its add-on buildings, as the record has them now, in the order of their ids.
        if (auto* capital = dynamic_cast<AllianceCapitalModel*>(site)) {
            // A reused capital may still carry the add-ons of an earlier record, so they go before
            // the present ones are attached. An add-on without a building row is skipped.
            capital->ClearAddons();
            for (const auto& [addonID, level] : detail->Addons()) {
                const auto addon = Skarvo::Model::AllianceBuilding::Get(addonID, level);
                if (!addon) continue;
                const std::string addonPath = TileModel::GetFullPath(addon->ModelName(), tile->Trait());
                if (Motor::Transform* made = InstantiateTileAsset(addonPath, capital->transform()))
                    capital->AddAddon(made);
            }
        }
        // Every flag of an alliance draws with the alliance's one pair of materials.
        if (auto* flag = dynamic_cast<AllianceFlagModel*>(site)) {
            const FlagMaterials& pair = GetFlagMaterial(detail->AllianceID(), *flag);
            if (Motor::SpriteRenderer* shape = flag->ShapeRenderer()) shape->SetSharedMaterial(pair.Shape);
            if (Motor::SpriteRenderer* mark = flag->MarkRenderer()) mark->SetSharedMaterial(pair.Mark);
        }
        model = site;
        break;
    }
    case Skarvo::Model::TileTrait::UserCity: {
        // A city that is not settled gets no model, though the update flag is still set at the
        // end.
        if (!tile->Settled()) break;
        bool skin = false;
        const std::string asset = CastleAssetName(*tile, skin);
        auto* castle =
            GetTileModel<UserCastleModel>(TileModel::GetFullPath(asset, tile->Trait()), parent, newlyCreated);
        if (castle != nullptr) {
            castle->SetPrefabName(asset);
            castle->HasSkin = skin;
            // Has to stay ahead of InitializeTile at the end of the method, for the same reason as
            // the explosion of the alliance buildings above.
            if (castle->NeedExplosion(tile) && explosionPool) explosionPool->RunExplosion(castle->Position());
        }
        model = castle;
        break;
    }
    case Skarvo::Model::TileTrait::NormalMonster:
        model = GetTileModel<NormalMonsterModel>(TileModel::GetFullPath(familyAsset, tile->Trait()), parent,
                                                 newlyCreated);
        break;
    case Skarvo::Model::TileTrait::NormalResource:
        model = GetTileModel<NormalResourceModel>(TileModel::GetFullPath(familyAsset, tile->Trait()), parent,
                                                  newlyCreated);
        break;
    case Skarvo::Model::TileTrait::EliteResource:
        model = GetTileModel<EliteResourceModel>(TileModel::GetFullPath(familyAsset, tile->Trait()), parent,
                                                 newlyCreated);
        break;
    case Skarvo::Model::TileTrait::HellGate:
        model = GetTileModel<HellGateModel>(TileModel::GetFullPath(familyAsset, tile->Trait()), parent,
                                            newlyCreated);
        break;
    case Skarvo::Model::TileTrait::Dungeon:
        model = GetTileModel<DungeonModel>(TileModel::GetFullPath(familyAsset, tile->Trait()), parent,
                                           newlyCreated);
        break;
    case Skarvo::Model::TileTrait::Throne:
        model = GetTileModel<ThroneModel>(TileModel::GetFullPath(familyAsset, tile->Trait()), parent,
                                          newlyCreated);
        break;
    case Skarvo::Model::TileTrait::ThronePost:
        model = GetTileModel<ThronePostModel>(TileModel::GetFullPath(familyAsset, tile->Trait()), parent,
                                              newlyCreated);
        break;
    default:
        model =
            GetTileModel<TileModel>(TileModel::GetFullPath(familyAsset, tile->Trait()), parent, newlyCreated);
        break;
    }
    if (model != nullptr) {
        // The tile is bound before the event, so listeners receive a model that already has its
        // record. The table entry comes last: a listener that looks up the coordinate does not
        // find this model there yet.
        model->InitializeTile(coordinate, tile);
        BoundTileData.Invoke(model, EventArgs<>::Empty);
        tileModels[KeyOf(coordinate)] = model;
    }
    isUpdate = true;
}

// ---- marches ----

std::size_t WorldModel::MarchLowerBound(int64_t id, std::size_t hint) const {
    // Gives the index of the first entry whose id is not below the one asked for, or the size if
    // there is none. marchingModels must stay sorted by id. The hint narrows the search to one
    // side. With ids 3, 7, 9: id 9 with hint 1 sees 3 before it and searches from index 1, giving
    // 2; id 5 with hint 2 sees 7 before it and searches the first two entries, giving 1.
    const std::size_t size = marchingModels.size();
    hint = std::min(hint, size);
    if (hint < size && marchingModels[hint].id == id) return hint;
    auto before = [](const MarchEntry& entry, int64_t value) { return entry.id < value; };
    const auto first = marchingModels.begin();
    if (hint == 0 || marchingModels[hint - 1].id < id)
        return static_cast<std::size_t>(
            std::lower_bound(first + static_cast<std::ptrdiff_t>(hint), marchingModels.end(), id, before) -
            first);
    return static_cast<std::size_t>(
        std::lower_bound(first, first + static_cast<std::ptrdiff_t>(hint), id, before) - first);
}

// Works in three steps: it creates or refreshes a view for each showing march still under way,
// then places the views for the current time and looks for finished ones, and last removes the ids
// that both loops collected.
void WorldModel::UpdateMarches() {
    const DateTime now = Now();
    const Marches showing = sources.ShowingMarches ? sources.ShowingMarches() : Marches(nullptr);
    // Asked only once the end time has passed. A withdrawing march then goes at once, the others
    // after MarchGraceTicks more. In between, an existing view is still placed but its data is no
    // longer refreshed, and a march without a view gets none.
    auto ended = [now](const Skarvo::Model::World::MarchAppearance& appearance) {
        return now.Ticks() >= appearance.EndTime.Ticks() + MarchGraceTicks ||
               appearance.Status == Skarvo::Model::World::MarchStatus::Withdrawing;
    };
    if (showing != nullptr) {
        // Both sides ascend by id, so each march's view is found where the last one was left.
        std::size_t cursor = 0;
        for (const auto& [key, appearance] : showing) {
            if (!appearance) continue;
            if (now < appearance->EndTime) {
                const std::size_t at = MarchLowerBound(appearance->ID, cursor);
                const bool held = at < marchingModels.size() && marchingModels[at].id == appearance->ID;
                MarchAppearanceModel* view = held ? marchingModels[at].view.Get() : nullptr;
                if (view == nullptr) {
                    Motor::GameObject* object =
                        Motor::GameObject::Create("Marching" + std::to_string(marchingModels.size()));
                    object->transform()->SetParent(marchingModelsParent.Get(), false);
                    view = object->AddComponent<MarchAppearanceModel>();
                    // An entry whose view is gone takes the new view in its old slot, which avoids
                    // a second entry for the id. Otherwise the insertion at the lower bound keeps
                    // the vector sorted, as the searches need.
                    if (held)
                        marchingModels[at].view = view;
                    else
                        marchingModels.insert(marchingModels.begin() + static_cast<std::ptrdiff_t>(at),
                                              MarchEntry{appearance->ID, view});
                }
                // Moves past the entry just used; with ascending ids the next one belongs here or
                // later.
                cursor = at + 1;
                // The first two calls run only when the view asks for them at this status, while
                // UpdateData runs on each pass until the end time.
                if (view->NeedUpdate(appearance->Status)) {
                    view->Initialize(appearance);
                    view->UpdateModel(appearance);
                }
                view->UpdateData(appearance);
            } else if (ended(*appearance)) {
                removedMarchIds.push_back(key);
            }
        }
    }
    // The set is walked beside the views to tell which of them it still holds.
    auto listed = showing != nullptr ? showing.begin() : Marches::const_iterator();
    const auto listedEnd = showing != nullptr ? showing.end() : Marches::const_iterator();
    for (std::size_t i = 0; i < marchingModels.size(); ++i) {
        const int64_t key = marchingModels[i].id;
        MarchAppearanceModel* view = marchingModels[i].view.Get();
        if (view == nullptr) {
            removedMarchIds.push_back(key);
            continue;
        }
        view->Place(now);
        if (showing != nullptr) {
            // Both sides ascend, so listed only moves forward and the whole walk takes a single
            // pass. With views 3, 7, 9 and listed ids 7, 9, view 3 stops at 7 and counts as not
            // held; views 7 and 9 match and are skipped.
            while (listed != listedEnd && listed->first < key)
                ++listed;
            if (listed != listedEnd && listed->first == key) continue;
        }
        // Reached by views that the set does not hold; the first loop has already judged the
        // others. Such a view stays until its own appearance has ended, and it stays as well if it
        // has no appearance.
        const auto& appearance = view->MarchAppearance();
        if (!appearance || now < appearance->EndTime) continue;
        if (ended(*appearance)) removedMarchIds.push_back(key);
    }
    // Removal waits until here because erasing during the index walk would shift the entries
    // behind the current one. The ids of the two loops are mixed and so not in order, hence a
    // search from 0 for each. An id collected twice simply finds no entry the second time.
    for (int64_t id : removedMarchIds) {
        const std::size_t at = MarchLowerBound(id, 0);
        if (at < marchingModels.size() && marchingModels[at].id == id) {
            if (MarchAppearanceModel* view = marchingModels[at].view.Get()) {
                FinishMarching(view, false);
            } else {
                marchingModels.erase(marchingModels.begin() + static_cast<std::ptrdiff_t>(at));
            }
        }
        if (sources.RemoveMarchApearance) sources.RemoveMarchApearance(id);
    }
    removedMarchIds.clear();
}

// Ends one view: tells the source, drops the table entry, destroys the object and raises
// FinishedMarch. As the entry goes before the event, a handler can no longer reach this view
// through GetMarchAppearanceModel. The unnamed flag has no effect.
void WorldModel::FinishMarching(MarchAppearanceModel* model, bool) {
    if (model == nullptr) return;
    const int64_t id = model->MarchID();
    if (sources.RemoveMarchApearance) sources.RemoveMarchApearance(id);
    auto same = [model](const MarchEntry& entry) { return entry.view.Get() == model; };
    // Normally found under its own march id; a view whose appearance changed id is looked for everywhere.
    auto found = marchingModels.begin() + static_cast<std::ptrdiff_t>(MarchLowerBound(id, 0));
    if (found == marchingModels.end() || !same(*found))
        found = std::find_if(marchingModels.begin(), marchingModels.end(), same);
    if (found != marchingModels.end()) marchingModels.erase(found);
    Motor::Object::Destroy(model->gameObject());
    FinishedMarch.Invoke(model, EventArgs<>::Empty);
}

void WorldModel::FinishMarching(int64_t marchID, bool) {
    if (MarchAppearanceModel* view = GetMarchAppearanceModel(marchID)) FinishMarching(view, false);
}

MarchAppearanceModel* WorldModel::GetMarchAppearanceModel(int64_t marchID) const {
    const std::size_t at = MarchLowerBound(marchID, 0);
    return at < marchingModels.size() && marchingModels[at].id == marchID ? marchingModels[at].view.Get()
                                                                          : nullptr;
}

// ---- the restricted-tile overlay ----

void WorldModel::UpdateReservedTilesMaskTexture() {
    // Builds two images from the same list: the mask, whose first row is the map's first row, and
    // the shading, which is flipped vertically. With an empty list the mask stays as it was and
    // the ground is switched off. If the ground does not exist yet, only the mask is made.
    constexpr int side = MapSize;
    std::vector<std::uint8_t> pixels;
    std::size_t count = 0;
    for (const auto& reserved : Skarvo::Model::WorldMapRestriction::WholeList()) {
        // The buffer is made at the first restricted tile, so an empty list allocates nothing.
        if (pixels.empty()) {
            pixels =
                texture ? texture->pixels() : std::vector<std::uint8_t>(std::size_t{side} * side * 4, 0xFF);
        }
        // White with alpha 0: the ground shader lets the restricted tiles show through.
        const std::size_t at = (static_cast<std::size_t>(reserved.y) * side + reserved.x) * 4;
        // Each tile takes four bytes. On a map with a side of 100, tile x = 2, y = 1 would start
        // at (1 * 100 + 2) * 4 = 408.
        pixels[at] = pixels[at + 1] = pixels[at + 2] = 0xFF;
        pixels[at + 3] = 0;
        ++count;
    }
    // Counts list entries, so a tile listed twice counts twice.
    reservedTileCount = count;
    if (!pixels.empty()) {
        texture = std::make_shared<Motor::Texture2D>("ReservedTilesMask", side, side, std::move(pixels));
    }
    // What the ground draws: the restricted tiles shaded, the others clear. The image's bottom row is the
    // map's first row of tiles.
    Motor::SpriteRenderer* image = ground.Get();
    if (image == nullptr) return;
    image->enabled = count > 0;
    if (count == 0) return;
    std::vector<std::uint8_t> shade(std::size_t{side} * side * 4, 0);
    for (const auto& reserved : Skarvo::Model::WorldMapRestriction::WholeList()) {
        // The row is mirrored: with a side of 100, y = 0 would go to row 99 and y = 99 to row 0.
        const std::size_t at = (static_cast<std::size_t>(side - 1 - reserved.y) * side + reserved.x) * 4;
        shade[at] = 0x30;
        shade[at + 1] = 0x18;
        shade[at + 2] = 0x18;
        shade[at + 3] = 0x90;
    }
    auto overlay = std::make_shared<Motor::Texture2D>("ReservedTilesGround", side, side, std::move(shade));
    image->SetSprite(std::make_shared<Motor::Sprite>(
        "ReservedTilesGround", overlay,
        Motor::Rect(0.0f, 0.0f, static_cast<float>(side), static_cast<float>(side))));
    if (const auto& material = image->material()) material->SetTexture("_MaskTex", texture);
}

// ---- alliance buildings ----

const WorldModel::FlagMaterials& WorldModel::GetFlagMaterial(int32_t allianceID,
                                                             AllianceFlagModel& flagModel) {
    // The pair is copied from the first flag asked about for this alliance and then kept. Later
    // flags get the same objects, so a change to one of the materials shows on all flags that use
    // the pair. A flag without a renderer or material contributes a default material.
    auto found = flagMaterials.find(allianceID);
    if (found != flagMaterials.end()) return found->second;
    auto copy = [](Motor::SpriteRenderer* image) {
        const std::shared_ptr<Motor::Material>& current =
            image != nullptr ? image->sharedMaterial() : nullptr;
        return current ? std::make_shared<Motor::Material>(*current) : std::make_shared<Motor::Material>();
    };
    FlagMaterials pair{copy(flagModel.ShapeRenderer()), copy(flagModel.MarkRenderer())};
    return flagMaterials.emplace(allianceID, std::move(pair)).first->second;
}

// Searches the held models one by one, so a building outside the window gives null even if the map
// has it. Models of other kinds, and sites without a tile or territory record, are passed over.
AllianceBuildingModel* WorldModel::GetAllianceBuildingModelBySiteKey(int32_t siteKey) const {
    for (const auto& [key, held] : tileModels) {
        auto* building = dynamic_cast<AllianceBuildingModel*>(held.Get());
        if (building == nullptr || !building->Tile()) continue;
        const auto& detail = building->Tile()->Territory();
        if (detail && detail->SiteKey() == siteKey) return building;
    }
    return nullptr;
}

// ---- placement ----

void WorldModel::MoveCityDirection(Coordinate target) {
    // Only plays the landing effect at the target; no tile model is moved. If the asset cannot be
    // made, nothing happens. An FxDirection already on the copy is reused, otherwise one is added.
    Motor::Transform* copy = AssetAssist::Instantiate(FxDirection::EffectPathOf("CityLanding"), transform());
    if (copy == nullptr) return;
    auto* fx = copy->gameObject()->GetOrAddComponent<FxDirection>();
    copy->SetPosition(TileModel::ConvertTileIndexToWorldCenterPosition(target.X, target.Y, 2));
    fx->FxTime = 3.0f;
}

} // namespace Tarnwick::Skarvo::Client
