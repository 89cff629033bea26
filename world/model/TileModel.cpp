/*
 * Binds map objects to tile records, converts between tile indexes and world positions, and reuses
 * explosion effects. Awake gives an object its click box and HUD nodes; InitializeTile stores a
 * record with its coordinate and places the object through SetTileIndex. The getters read the
 * bound record at each call and fall back to fixed values without one. The explosion pool keeps no
 * busy list: an effect is free while its object is inactive, and Hide frees it by switching it
 * off.
 */
#include "world/model/TileModel.h"

#include <cmath>

#include "app/assets/AssetAssist.h"
#include "core/scene/PrefsAssistor.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/Waits.h"
#include "engine/physics/BoxCollider.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Client {

namespace {

const std::string InvalidName = "Invalid";

// The pattern must contain {0}: without it, find gives npos and replace throws.
std::string Format(const char* pattern, const std::string& name) {
    std::string path(pattern);
    path.replace(path.find("{0}"), 3, name);
    return path;
}

} // namespace

void TileModel::Awake() {
    Client::Scenes::Model::Awake();
    auto* collider = gameObject()->GetComponent<Motor::BoxCollider>();
    if (collider == nullptr) {
        collider = gameObject()->AddComponent<Motor::BoxCollider>();
        // The default box stands on the ground: 2 high and centred at 1, it spans heights 0 to 2.
        collider->size = Motor::Vector3(1.0f, 2.0f, 1.0f);
        collider->center = Motor::Vector3(0.0f, 1.0f, 0.0f);
    }
    SetTileIndex(location);
    const float height = collider->size.y;
    auto makeNode = [this](const char* nodeName, Motor::Vector3 at) {
        Motor::GameObject* node = Motor::GameObject::Create(nodeName);
        node->transform()->SetParent(transform(), false);
        node->transform()->SetLocalPosition(at);
        return node->transform();
    };
    // Both nodes use the box height as it is now, so a height of 2 puts them at -2 and 4. Resizing
    // the box later does not move them.
    hudBottomObject = makeNode("[HUD_Bottom]", Motor::Vector3(0.0f, -height, 0.0f));
    hudTopObject = makeNode("[HUD_Top]", Motor::Vector3(0.0f, height + 2.0f, 0.0f));
    modelAnchor = ModelAnchor(this);
    modelAnchor.SetDefaultAnchorFunc(ModelAnchorTrait::Name, [this] { return HudBottomPosition(); });
    modelAnchor.SetDefaultAnchorFunc(ModelAnchorTrait::Bubble, [this] { return HudTopPosition(); });
}

// With a family, the result refers to a member that the next call overwrites, so a caller that
// keeps the name must copy it.
const std::string& TileModel::Name() const {
    auto family = tile ? tile->Family() : nullptr;
    if (!family) return InvalidName;
    name = family->Name();
    return name;
}

int32_t TileModel::ID() const {
    return tile ? tile->ID() : 0;
}

int32_t TileModel::Level() const {
    auto family = tile ? tile->Family() : nullptr;
    return family ? family->Level() : 0;
}

std::string TileModel::PrefabName() const {
    auto family = tile ? tile->Family() : nullptr;
    return family && family->ModelName() ? *family->ModelName() : std::string();
}

int32_t TileModel::TileHudSize() const {
    auto family = tile ? tile->Family() : nullptr;
    return family ? family->HudSizeRate() : 100;
}

// The record is stored first because TileHudSize and SetTileIndex read it. The bottom node drops
// 1.5 units per 100 percent, so a rate of 200 puts it at -3.
void TileModel::InitializeTile(Coordinate coordinate, TilePtr tileData) {
    tile = std::move(tileData);
    location = coordinate;
    if (Motor::Transform* bottom = hudBottomObject.Get())
        bottom->SetLocalPosition(
            Motor::Vector3(0.0f, -1.5f * static_cast<float>(TileHudSize()) / 100.0f, 0.0f));
    SetTileIndex(location.X, location.Y);
}

// The ranges are half open, so squares that only touch do not overlap: on an axis, a tile at 10
// with size 2 meets a target at 11 but not one at 12. The result is also kept for Include.
bool TileModel::IsIncludeTile(Coordinate target, int32_t size) {
    const int32_t s = Size();
    // Two squares overlap when they overlap on both axes.
    const bool x = location.X < target.X + size && target.X < location.X + s;
    const bool y = location.Y < target.Y + size && target.Y < location.Y + s;
    include = s > 0 && size > 0 && x && y;
    return include;
}

// Moves and renames the object but leaves location unchanged; InitializeTile sets that beforehand.
void TileModel::SetTileIndex(int32_t x, int32_t y) {
    if (tile) {
        SetPosition(ConvertTileIndexToWorldCenterPosition(x, y, tile->Size()));
    } else {
        // 599 is the offset the other branch gives for size 2 (600 - 2 / 2), the size that Size
        // reports without a tile.
        SetPosition(Motor::Vector3(static_cast<float>(x) - 599.0f, 0.0f, static_cast<float>(y) - 599.0f));
    }
    gameObject()->SetName(Name() + "(" + std::to_string(x) + "," + std::to_string(y) + ")");
}

int32_t TileModel::UserID() const {
    if (!tile) return 0;
    auto settler = tile->Settler();
    return settler ? settler->UserID() : 0;
}

int32_t TileModel::Size() const {
    return tile ? tile->Size() : 2;
}

Skarvo::Model::TileTrait TileModel::Trait() const {
    return tile ? tile->Trait() : Skarvo::Model::TileTrait::UserCity;
}

bool TileModel::HasBattle() const {
    return tile && tile->BattleInfo() != nullptr;
}

Motor::Vector3 TileModel::HudBottomPosition() const {
    const Motor::Transform* node = hudBottomObject.Get();
    return node != nullptr ? node->position() : Motor::Vector3(FarAway, FarAway, FarAway);
}

Motor::Vector3 TileModel::HudTopPosition() const {
    const Motor::Transform* node = hudTopObject.Get();
    return node != nullptr ? node->position() : Motor::Vector3(FarAway, FarAway, FarAway);
}

Motor::Vector3 TileModel::GetAnchorWorldPosition(TileModelAnchorTrait trait) const {
    switch (trait) {
    case TileModelAnchorTrait::Name:
        return modelAnchor[ModelAnchorTrait::Name];
    case TileModelAnchorTrait::Bubble:
        return modelAnchor[ModelAnchorTrait::Bubble];
    case TileModelAnchorTrait::Throne:
        return modelAnchor[ModelAnchorTrait::Throne];
    }
    return HudBottomPosition();
}

Motor::Vector3 TileModel::ConvertTileIndexToWorldPosition(int32_t x, int32_t y) {
    return Motor::Vector3(static_cast<float>(x) - 599.5f, 0.0f, static_cast<float>(y) - 599.5f);
}

Motor::Vector3 TileModel::ConvertTileIndexToWorldCenterPosition(int32_t x, int32_t y, int32_t size) {
    return ConvertTileIndexToWorldCenterPosition(static_cast<float>(x), static_cast<float>(y), size);
}

// Size 1 gives the single-tile offset, 599.5. For x 10 and size 3 the offset is 598.5 and the
// result -588.5, the centre of tile 11, the middle one of the three.
Motor::Vector3 TileModel::ConvertTileIndexToWorldCenterPosition(float x, float y, int32_t size) {
    const float offset = 600.0f - static_cast<float>(size) / 2.0f;
    return Motor::Vector3(x - offset, 0.0f, y - offset);
}

int32_t TileModel::ConvertTileIndexX(float worldPos) {
    const float shifted = worldPos + 0.5f + 600.0f;
    // Non-finite or far-off positions end at the int range instead of undefined behaviour; callers clamp.
    if (!(shifted > -2.0e9f)) return shifted != shifted ? 0 : INT32_MIN + 1;
    // Both cut-offs lie inside the int32 range, so the cast below is defined. It drops the
    // fraction toward zero: a shifted value of -0.4 gives 0, not -1.
    if (shifted > 2.0e9f) return INT32_MAX;
    return static_cast<int32_t>(std::trunc(shifted));
}

// Trait 4 with the name "wolf" gives "character_prefab/monster/wolf_world". Values outside 1 to 9
// fall to the environment folder.
std::string TileModel::GetFullPath(const std::string& assetName, Skarvo::Model::TileTrait trait) {
    switch (static_cast<int32_t>(trait)) {
    case 4:
        return Format("character_prefab/monster/{0}_world", assetName);
    case 1:
    case 2:
    case 3:
    case 5:
    case 6:
    case 7:
    case 8:
    case 9:
        return Format("Building_Prefab/world_building/{0}", assetName);
    default:
        return Format("Environments_prefab/world_object/{0}", assetName);
    }
}

bool TileExtensions::NeedBubbleTag(Skarvo::Model::TileTrait trait) {
    const auto value = static_cast<int32_t>(trait);
    return value == 2 || value == 3 || value == 6;
}

// ---- explosions ----

TileModelExplosionFX* TileModelExplosionFX::Create(Motor::Transform* parent) {
    Motor::Transform* copy = AssetAssist::Instantiate(AssetPath, parent);
    if (copy == nullptr) return nullptr;
    auto* fx = copy->gameObject()->GetOrAddComponent<TileModelExplosionFX>();
    // A new copy starts inactive, which Useable reads as free.
    copy->gameObject()->SetActive(false);
    return fx;
}

// Expects an effect that Useable reports as free: on a busy one, the earlier Hide would still be
// pending and would end the new run early.
void TileModelExplosionFX::Run(Motor::Vector3 targetWorldPosition) {
    SetPosition(targetWorldPosition);
    gameObject()->SetActive(true);
    StartCoroutine(Hide());
}

Motor::Routine TileModelExplosionFX::Hide() {
    co_await Motor::WaitForSeconds(RunSeconds);
    gameObject()->SetActive(false);
}

void TileModelExplosionFXPool::Awake() {
    MonoObject::Awake();
    for (int32_t i = 0; i < BufferCount; ++i)
        if (TileModelExplosionFX* fx = TileModelExplosionFX::Create(transform())) pool.emplace_back(fx);
}

// Entries whose object is gone yield null and are passed over. A third explosion while two effects
// are running makes a third effect, which then stays in the pool. If the asset cannot be
// instantiated, nothing is shown.
void TileModelExplosionFXPool::RunExplosion(Motor::Vector3 worldPostion) {
    for (auto& fx : pool) {
        if (TileModelExplosionFX* live = fx.Get(); live != nullptr && live->Useable()) {
            live->Run(worldPostion);
            return;
        }
    }
    TileModelExplosionFX* made = TileModelExplosionFX::Create(transform());
    if (made == nullptr) return;
    pool.emplace_back(made);
    made->Run(worldPostion);
}

float TileModel::WorldLayerColliderHeight() {
    return PrefsAssistor::ReadSwitch(Prefs::WorldLayer, true) ? 1.5f : 0.1f;
}

// The box keeps its centre, so the default one, centred at 1, spans 0.25 to 1.75 at a height of
// 1.5. An object without a box is left alone.
void TileModel::ApplyWorldLayerCollider() {
    if (auto* collider = gameObject()->GetComponent<Motor::BoxCollider>())
        collider->size.y = WorldLayerColliderHeight();
}

} // namespace Tarnwick::Skarvo::Client
