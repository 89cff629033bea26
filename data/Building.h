#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "data/BinaryReader.h"
#include "data/BuildingSlotCategory.h"
#include "data/BuildingTrait.h"
#include "data/Cost.h"
#include "data/GameData.h"
#include "data/LevelledId.h"
#include "data/ModifierEffects.h"
#include "data/ModifierTrait.h"
#include "data/ModifierValue.h"
#include "data/Prerequisite.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

class BuildingFamily;

// One level of a building family ("Building" table; the file holds BuildingFamily records with their levels
// nested). Besides the level rows of the file, the load adds a level-0 row per family under the family's
// own id: no cost, no prerequisite, no effects, power 0. That is the row a city holds while a new building
// is under construction.
//
// A row links back to its family (not in the file; set by the load). The link is weak so the family does
// not own itself through its levels; the table keeps every family alive, so the family properties are
// defined for every loaded row (and give 0 / "" / nothing for a row the load did not link).
class Building : public GameData<Building> {
public:
    static constexpr std::string_view TypeName = "Building";
    static constexpr std::string_view FileName = "Building";
    // The named constant that divides a level's cost time into its demolition time.
    static constexpr std::string_view DemolishTimeRateKey = "magic.InitValue.DemolishTimeRate";
    // One slot per BuildingTrait value.
    static constexpr int32_t TraitCount = 13;

    // Reads the families, links their levels, adds the level-0 rows and builds the indexes; a failure keeps
    // the previous table. Failures: an absent family or level record (InvalidDataException), a family trait
    // outside 0..12 (InvalidDataException), a repeated family or building id (ApplicationException
    // "Data id {0} in type {1} duplicated!").
    static void LoadData(std::string_view fileName);

    // The row of a building id (the level-0 row for a family id), or null.
    static std::shared_ptr<const Building> Get(int32_t id) { return GameData<Building>::Get(id); }
    // The family record of a family id, or null.
    static std::shared_ptr<const BuildingFamily> GetFamily(int32_t familyID);
    // Every family in file order.
    static const std::vector<std::shared_ptr<const BuildingFamily>>& Families();

    // The family id of the last family with that trait; 0 when none has it.
    static int32_t GetFamilyID(BuildingTrait trait);
    static int32_t GetFamilyID(int32_t id) { return LevelledId::FamilyOf(id); }
    static int32_t GetLevel(int32_t id) { return LevelledId::LevelOf(id); }
    static int32_t GetID(BuildingTrait trait, int32_t level) {
        return LevelledId::Compose(GetFamilyID(trait), level);
    }
    static int32_t GetID(int32_t familyID, int32_t level) { return LevelledId::Compose(familyID, level); }
    // The family's first level, or its level-0 row when it has no levels; null when there is no row of that
    // id. An id whose row is not a family's own row fails with ArgumentException
    // "Invalid family id (Parameter 'familyID')".
    static std::shared_ptr<const Building> GetFirstLevel(int32_t familyID);
    // The slot category of the building's family; Invalid (0) when the family is absent.
    static BuildingSlotCategory GetSlotCategory(int32_t buildingID);
    // The level-0 rows of the families of a City or Resource category, in file order; a view over no list
    // for Invalid, Default and any other value.
    static ReadOnlyList<std::shared_ptr<const Building>> GetBuildings(BuildingSlotCategory category);
    // The position of the building's family in GetBuildings of its slot category; 0 when the family, the
    // list or the entry is missing.
    static int32_t GetContructionUIIndex(int32_t buildingID);
    // The three digits above the level digits: familyID / 100 - familyID / 100000 x 1000.
    static int32_t Classify(int32_t familyID) { return familyID / 100 - familyID / 100000 * 1000; }
    // The Level of the first level of the trait's family (file order) with an effect of `modifier` whose
    // value is at least `value`; 0 when none or when no family has the trait.
    static int32_t GetModifierSatisfiedLevel(BuildingTrait trait, Model::ModifierTrait modifier,
                                             int32_t value);
    // The named constant "magic.InitValue.DemolishTimeRate", read on first use after each load of this
    // table (so it must not be asked before the constants are loaded).
    static int32_t DemolitionTimeRate();

    static std::shared_ptr<Building> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Level", self.level);
        v("Cost", self.cost);
        v("Prerequisite", self.prerequisite);
        v("InfoDesc", self.infoDesc);
        v("Modifier01", self.modifier01);
        v("Modifier01Value", self.modifier01Value);
        v("Modifier02", self.modifier02);
        v("Modifier02Value", self.modifier02Value);
        v("Modifier03", self.modifier03);
        v("Modifier03Value", self.modifier03Value);
        v("Modifier04", self.modifier04);
        v("Modifier04Value", self.modifier04Value);
        v("Modifier05", self.modifier05);
        v("Modifier05Value", self.modifier05Value);
        v("Power", self.power);
    }

    int32_t ID() const { return id; }
    int32_t Level() const { return level; }
    // Null for the level-0 rows (and wherever the file marks it absent).
    const std::shared_ptr<const Model::Cost>& Cost() const { return cost; }
    const std::shared_ptr<const Model::Prerequisite>& Prerequisite() const { return prerequisite; }
    TextView InfoDesc() const { return TextOrEmpty(infoDesc); }
    Model::ModifierTrait Modifier01() const { return modifier01; }
    int32_t Modifier01Value() const { return modifier01Value; }
    Model::ModifierTrait Modifier02() const { return modifier02; }
    int32_t Modifier02Value() const { return modifier02Value; }
    Model::ModifierTrait Modifier03() const { return modifier03; }
    int32_t Modifier03Value() const { return modifier03Value; }
    Model::ModifierTrait Modifier04() const { return modifier04; }
    int32_t Modifier04Value() const { return modifier04Value; }
    Model::ModifierTrait Modifier05() const { return modifier05; }
    int32_t Modifier05Value() const { return modifier05Value; }
    int32_t Power() const { return power; }

    // The family link set by the load (null for a row the load did not link).
    std::shared_ptr<const BuildingFamily> Family() const { return family.lock(); }

    // The number of levels of the family: the length of its level list, 1 when it has none.
    int32_t MaxLevel() const;
    // Whether the family has at least one level.
    bool CanUpgrade() const;
    // The next level: level 1 for the level-0 row, level L + 1 for level L; null at the highest level.
    std::shared_ptr<const Building> NextBuilding() const;
    // NextBuilding's cost; null when there is no next level.
    std::shared_ptr<const Model::Cost> UpgradeCost() const;
    // The family's level `level` (from 1); null outside 1..levels.
    std::shared_ptr<const Building> GetOtherLevel(int32_t level) const;
    // For Modifier01 .. Modifier05 in that order, each pair whose trait is not None, as the trait's Modifier
    // row with the value. Built on first read and kept once every trait has found its Modifier row (until
    // then a pair without a row has no modifier).
    ReadOnlyList<ModifierValue> Effects() const;
    // The five modifier slots, in column order (empty ones included).
    std::array<ModifierSlot, 5> ModifierSlots() const;
    // The value of the first of the five pairs with that trait; 0 when none.
    int32_t GetModifierValue(Model::ModifierTrait trait) const;
    // The cost time divided by DemolitionTimeRate (a rate of 0 gives 0; no cost counts as time 0), at least
    // 1 second.
    int32_t DemolitionTime() const;

    // Read through the family link.
    int32_t FamilyID() const;
    std::string Name() const;
    BuildingSlotCategory SlotCategory() const;
    BuildingTrait Trait() const;
    std::string PrefabName() const;
    std::string IconName() const;
    std::string FrameIconName() const;
    std::string UpgradeScaffold() const;
    std::string QueueEmptyEffect() const;
    std::string QueueProgressEffect() const;
    std::string QueueCompleteEffect() const;
    std::string ReadyHarvest() const;
    Model::ModifierTrait Queue() const;
    int32_t DefaultContextID() const;
    int32_t UpgradeContextID() const;
    int32_t QueueContextID() const;
    std::string UpgradeEffectCategory() const;
    std::string SelectSound() const;
    int32_t DetailURL() const;
    int32_t UnlockCityLevel() const;
    int32_t UnlockDialogue() const;
    std::string Description() const;
    // The family's levels; nothing when the family has no level list or the row is not linked.
    std::optional<std::vector<std::shared_ptr<const Building>>> LevelInfo() const;

    int32_t id = 0;
    int32_t level = 0;
    std::shared_ptr<const Model::Cost> cost;
    std::shared_ptr<const Model::Prerequisite> prerequisite;
    TableText infoDesc;
    Model::ModifierTrait modifier01 = Model::ModifierTrait::None;
    int32_t modifier01Value = 0;
    Model::ModifierTrait modifier02 = Model::ModifierTrait::None;
    int32_t modifier02Value = 0;
    Model::ModifierTrait modifier03 = Model::ModifierTrait::None;
    int32_t modifier03Value = 0;
    Model::ModifierTrait modifier04 = Model::ModifierTrait::None;
    int32_t modifier04Value = 0;
    Model::ModifierTrait modifier05 = Model::ModifierTrait::None;
    int32_t modifier05Value = 0;
    int32_t power = 0;

    std::weak_ptr<const BuildingFamily> family;

private:
    mutable std::shared_ptr<List<ModifierValue>> effects_;
};

} // namespace Tarnwick::Skarvo::Model
