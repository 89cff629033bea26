#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"
#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/ModifierTrait.h"
#include "data/PlantationTrait.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// The kind of a world tile.
#define SKARVO_TILE_TRAIT_MEMBERS(X)                                                                         \
    X(Invalid, 0)                                                                                            \
    X(UserCity, 1)                                                                                           \
    X(NormalResource, 2)                                                                                     \
    X(EliteResource, 3)                                                                                      \
    X(NormalMonster, 4)                                                                                      \
    X(HellGate, 5)                                                                                           \
    X(Dungeon, 6)                                                                                            \
    X(Throne, 7)                                                                                             \
    X(ThronePost, 8)                                                                                         \
    X(TerritoryMarker, 9)

enum class TileTrait : int32_t { SKARVO_TILE_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(TileTrait, SKARVO_TILE_TRAIT_MEMBERS)

// The trait's name, or its number when it has none.
std::string ToString(TileTrait value);

// The kind of world object a player searches for.
enum class WorldObjectTrait : int32_t {
    Invalid = 0,
    Gold = 1,
    Dungeon = 2,
    Monster = 3,
    HellGate = 4,
    Food = 5,
    Wood = 6,
    Iron = 7,
    Mana = 8,
};

// What may be done at a tile of each kind. Values outside the enumeration answer no to everything.
class TileTraitExtension {
public:
    TileTraitExtension() = delete;

    static bool IsLocationFixed(TileTrait trait);
    static bool CanMarch(TileTrait trait);
    static bool CanRally(TileTrait trait);
    static bool CanStartBattle(TileTrait trait);
    static bool CanJoinBattle(TileTrait trait);
    static bool CanStay(TileTrait trait);
};

// The family of a spawned or fixed world object ("Tile" table): its kind, level, size, the design rows it
// points to and how it looks. Player cities and alliance buildings have none (family id 0).
class TileFamily : public GameData<TileFamily> {
public:
    static constexpr std::string_view TypeName = "TileFamily";
    static constexpr std::string_view FileName = "Tile";

    // The id index, then the highest level per searchable kind. Absent rows are dropped; a repeated id
    // fails with ApplicationException and keeps the previous table.
    static void LoadData(std::string_view fileName);
    static std::shared_ptr<const TileFamily> Get(int32_t id) { return GameData<TileFamily>::Get(id); }
    // The first row in table order of that kind and level; null when none. Resource kinds match by the
    // row's plantation alone (elite sites included), the others by the tile kind.
    static std::shared_ptr<const TileFamily> Get(WorldObjectTrait trait, int32_t level);
    // The highest level of that kind among normal resource sites, monsters, hell gates and dungeons; 0
    // when none.
    static int32_t GetMaxLevel(WorldObjectTrait trait);

    static std::shared_ptr<TileFamily> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("ModelName", self.modelName);
        v("Desc", self.desc);
        v("Level", self.level);
        v("Size", self.size);
        v("Trait", self.trait);
        v("HellGateID", self.hellGateID);
        v("MonsterID", self.monsterID);
        v("DungeonID", self.dungeonID);
        v("PlantationTrait", self.plantationTrait);
        v("ResourceAmount", self.resourceAmount);
        v("GatheringSpeed", self.gatheringSpeed);
        v("ResetCooltime", self.resetCooltime);
        v("RecoverTime", self.recoverTime);
        v("HudSizeRate", self.hudSizeRate);
        v("ModifierTrait", self.modifierTrait);
        v("ModifierValue", self.modifierValue);
        v("SelectSound", self.selectSound);
        v("Icon", self.icon);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    const TableText& ModelName() const { return modelName; }
    TextView Desc() const { return desc.Text(); }
    int32_t Level() const { return level; }
    // Side of the square the tile covers, in cells.
    int32_t Size() const { return size; }
    TileTrait Trait() const { return trait; }
    int32_t HellGateID() const { return hellGateID; }
    int32_t MonsterID() const { return monsterID; }
    int32_t DungeonID() const { return dungeonID; }
    Model::PlantationTrait PlantationTrait() const { return plantationTrait; }
    int32_t ResourceAmount() const { return resourceAmount; }
    int32_t GatheringSpeed() const { return gatheringSpeed; }
    // The load weight of one unit of the row's plantation kind.
    int32_t ResourceLoad() const;
    // Time a spawned site or monster starts with before it vanishes or resets; 0 = without limit.
    int32_t ResetCooltime() const { return resetCooltime; }
    // Seconds a broken hell gate needs to recover.
    int32_t RecoverTime() const { return recoverTime; }
    int32_t HudSizeRate() const { return hudSizeRate; }
    // Granted while the tile is held.
    Model::ModifierTrait ModifierTrait() const { return modifierTrait; }
    int32_t ModifierValue() const { return modifierValue; }
    const TableText& SelectSound() const { return selectSound; }
    const TableText& Icon() const { return icon; }

    int32_t id = 0;
    TranslatedText name;
    TableText modelName;
    TranslatedText desc;
    int32_t level = 0;
    int32_t size = 0;
    TileTrait trait = TileTrait::Invalid;
    int32_t hellGateID = 0;
    int32_t monsterID = 0;
    int32_t dungeonID = 0;
    Model::PlantationTrait plantationTrait = Model::PlantationTrait::Invalid;
    int32_t resourceAmount = 0;
    int32_t gatheringSpeed = 0;
    int32_t resetCooltime = 0;
    int32_t recoverTime = 0;
    int32_t hudSizeRate = 0;
    Model::ModifierTrait modifierTrait = Model::ModifierTrait::None;
    int32_t modifierValue = 0;
    TableText selectSound;
    TableText icon;
};

} // namespace Tarnwick::Skarvo::Model
