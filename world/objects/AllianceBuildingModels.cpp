/*
 * Binds alliance capitals and flags on the map to the territory detail of their tile and to the
 * building row that detail names. InitializeTile is the entry point: it picks the row, runs the
 * base binding, then sets the smoke, and a flag goes on to dress its sprites from the alliance's
 * preset. The other queries read the bound tile and row afresh, falling back to base values, zero
 * or null when either is absent. Objects are reused for other tiles, so binding has to overwrite
 * what the previous tile left.
 */
#include "world/objects/AllianceBuildingModels.h"

#include "app/assets/AssetAssist.h"
#include "data/AllianceBuilding.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/graphics/SpriteRenderer.h"
#include "hud/widgets/AllianceFlagPreset.h"
#include "model/world/TerritoryMarkerTileDetail.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Client {

namespace {

// Borrowed pointer, valid only while the tile's detail is owned elsewhere; null for a null tile or
// one without territory detail.
const Skarvo::Model::World::TileDetails::TerritoryMarkerTileDetail*
TerritoryOf(const TileModel::TilePtr& tile) {
    return tile ? tile->Territory().get() : nullptr;
}

} // namespace

// Returns a reference, so the row's name is first copied into a member; a later call rewrites the
// text behind references already handed out.
const std::string& AllianceBuildingModel::Name() const {
    if (!building) return TileModel::Name();
    buildingName = building->Name();
    return buildingName;
}

int32_t AllianceBuildingModel::TileHudSize() const {
    return building ? building->HudSizeRate() : TileModel::TileHudSize();
}

int32_t AllianceBuildingModel::MaxDurability() const {
    return building ? building->Durability() : 0;
}

int32_t AllianceBuildingModel::AllianceID() const {
    const auto* detail = TerritoryOf(tile);
    return detail != nullptr ? detail->AllianceID() : 0;
}

void AllianceBuildingModel::InitializeTile(Coordinate coordinate, TilePtr tileData) {
    const auto* detail = TerritoryOf(tileData);
    // Set before anything below uses it, since MaxDurability reads this row; a tile without detail
    // clears the row of the previous binding.
    building = detail != nullptr ? Skarvo::Model::AllianceBuilding::Get(detail->BuildingID()) : nullptr;
    TileModel::InitializeTile(coordinate, tileData);
    RefreshBoxCollider();
    // With a maximum of 1000, durability 400 smokes and 1000 does not. Without a row the maximum
    // is 0, so only a negative durability would.
    ProcessSmokeFX(detail != nullptr && detail->Durability() < MaxDurability());
}

// The effect is instantiated the first time it is needed, then only switched on and off; switching
// off one that was never made does nothing.
void AllianceBuildingModel::ProcessSmokeFX(bool isOn) {
    if (isOn && fxSmoke.Get() == nullptr)
        fxSmoke = AssetAssist::Instantiate("3D_Effect_Prefab/" + FxSmokeName(), transform());
    if (Motor::Transform* smoke = fxSmoke.Get())
        if (smoke->gameObject()->activeSelf() != isOn) smoke->gameObject()->SetActive(isOn);
}

// Compares the durability still bound with the incoming one: 500 against 450 is a loss and
// explodes if there is a battle. Ask before the new tile is bound, or both values are equal and
// the answer is false.
bool AllianceBuildingModel::NeedExplosion(int32_t durability) const {
    const auto* detail = TerritoryOf(tile);
    return HasBattle() && detail != nullptr && detail->Durability() > durability;
}

TerritoryMember AllianceBuildingModel::ToTerritoryMember() const {
    TerritoryMember member;
    member.Object = this;
    member.Trait = building ? building->Trait() : Skarvo::Model::AllianceBuildingTrait::Invalid;
    member.Location = location;
    member.IsTileObject = true;
    if (const auto* detail = TerritoryOf(tile)) {
        member.BuildCompleteTime = detail->BuildCompleteTime();
        member.OnTerritory = detail->OnTerritory();
    }
    return member;
}

int32_t AllianceCapitalModel::Level() const {
    const auto& row = Building();
    return row ? row->Level() : TileModel::Level();
}

// The zero check matters because AllianceID also returns 0 without a detail; a player in no
// alliance would otherwise match.
int32_t AllianceCapitalModel::ContextMenuID(int32_t currentAllianceID) const {
    return tile && currentAllianceID != 0 && AllianceID() == currentAllianceID ? OwnContextMenuID
                                                                               : OtherContextMenuID;
}

int32_t AllianceFlagModel::ContextMenuID(int32_t currentAllianceID) const {
    return tile && currentAllianceID != 0 && AllianceID() == currentAllianceID ? OwnContextMenuID
                                                                               : OtherContextMenuID;
}

void AllianceFlagModel::InitializeTile(Coordinate coordinate, TilePtr tileData) {
    AllianceBuildingModel::InitializeTile(coordinate, tileData);
    // Reads the member rather than the parameter, so it must follow the base call.
    const auto* detail = TerritoryOf(tile);
    Motor::Transform* art = transform()->Find("Art");
    auto* flag = art != nullptr ? art->gameObject()->GetComponent<Motor::SpriteRenderer>() : nullptr;
    if (detail == nullptr || flag == nullptr) return;
    if (auto shape = UIAllianceFlagPreset::ShapeSprite(detail->FlagPresetShapeID()))
        flag->SetSprite(std::move(shape));
    flag->color = UIAllianceFlagPreset::PresetColor(detail->FlagPresetColorID());
    // The mark shows once it has its sprite.
    if (Motor::Transform* mark = art->Find("Mark"))
        if (auto* image = mark->gameObject()->GetComponent<Motor::SpriteRenderer>()) {
            // A mark id without a sprite hides the mark. The null test comes before the move,
            // which empties the pointer.
            auto sprite = UIAllianceFlagPreset::MarkSprite(detail->FlagPresetMarkID());
            mark->gameObject()->SetActive(sprite != nullptr);
            if (sprite) image->SetSprite(std::move(sprite));
        }
}

void AllianceCapitalModel::ClearAddons() {
    for (auto& held : addons)
        if (Motor::Transform* addon = held.Get()) {
            // Destruction waits until the end of the frame; detaching first takes the addon out of
            // this object's children at once.
            addon->SetParent(nullptr, false);
            Motor::Object::Destroy(addon->gameObject());
        }
    addons.clear();
}

void AllianceCapitalModel::AddAddon(Motor::Transform* addon) {
    if (addon != nullptr) addons.emplace_back(addon);
}

Motor::SpriteRenderer* AllianceFlagModel::ShapeRenderer() const {
    Motor::Transform* art = transform()->Find("Art");
    return art != nullptr ? art->gameObject()->GetComponent<Motor::SpriteRenderer>() : nullptr;
}

Motor::SpriteRenderer* AllianceFlagModel::MarkRenderer() const {
    Motor::Transform* mark = transform()->Find("Art/Mark");
    return mark != nullptr ? mark->gameObject()->GetComponent<Motor::SpriteRenderer>() : nullptr;
}

// Two missing details count as unchanged, one missing as changed. Durability is not compared, so
// damage alone never reports a new look.
bool AllianceFlagModel::CheckChangedAsset(const TilePtr& next) {
    const auto* current = TerritoryOf(tile);
    const auto* incoming = TerritoryOf(next);
    if (current == nullptr || incoming == nullptr) return current != incoming;
    return current->AllianceID() != incoming->AllianceID() ||
           current->FlagPresetShapeID() != incoming->FlagPresetShapeID() ||
           current->FlagPresetColorID() != incoming->FlagPresetColorID() ||
           current->FlagPresetMarkID() != incoming->FlagPresetMarkID();
}

} // namespace Tarnwick::Skarvo::Client
