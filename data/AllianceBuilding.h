#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "data/AllianceBuildingTrait.h"
#include "data/BinaryReader.h"
#include "data/Cost.h"
#include "data/GameData.h"
#include "data/LevelledId.h"
#include "data/ModifierTrait.h"
#include "data/ModifierValue.h"
#include "data/Prerequisite.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

class AllianceBuildingFamily;
class AllianceFlag;

// One level of an alliance territory building ("AllianceBuilding" table; the file holds
// AllianceBuildingFamily records with their levels nested): id = family id + level.
//
// A row links back to its family (not in the file; set by the load). The link is weak so the family does
// not own itself through its levels; the table keeps every family alive, so the family properties are
// defined for every loaded row (and give 0 / "" / Invalid for a row the load did not link).
class AllianceBuilding : public GameData<AllianceBuilding> {
public:
    static constexpr std::string_view TypeName = "AllianceBuilding";
    static constexpr std::string_view FileName = "AllianceBuilding";
    // The execution altar add-on.
    static constexpr int32_t AlterFamilyID = 5600600;

    // Reads the families, links the levels of every family whose trait is not Invalid and indexes them;
    // a failure keeps the previous table. Failures: an absent family or level record
    // (InvalidDataException), a repeated family or building id (ApplicationException "Data id {0} in type
    // {1} duplicated!"), no capital or no flag family (ApplicationException without a message).
    static void LoadData(std::string_view fileName);

    // The row of a building id, or null.
    static std::shared_ptr<const AllianceBuilding> Get(int32_t id) {
        return GameData<AllianceBuilding>::Get(id);
    }
    // The row of `buildingID`'s family at `level`, or null.
    static std::shared_ptr<const AllianceBuilding> Get(int32_t buildingID, int32_t level) {
        return Get(LevelledId::Compose(GetFamilyID(buildingID), level));
    }
    static int32_t GetFamilyID(int32_t id) { return LevelledId::FamilyOf(id); }
    static int32_t GetLevel(int32_t id) { return LevelledId::LevelOf(id); }
    // The family record of a family id (also of an Invalid family), or null.
    static std::shared_ptr<const AllianceBuildingFamily> GetFamily(int32_t familyID);
    // The cost of the alliance's `flagCount`-th flag; null when the flag table has no such row.
    static std::shared_ptr<const Model::Cost> GetFlagCost(int32_t flagCount);
    // Every family in file order.
    static const std::vector<std::shared_ptr<const AllianceBuildingFamily>>& Families();
    // The last capital and the last flag family of the file; 0 before the first load.
    static int32_t CapitalFamilyID();
    static int32_t FlagFamilyID();

    static std::shared_ptr<AllianceBuilding> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Level", self.level);
        v("Durability", self.durability);
        v("Servings", self.servings);
        v("PointMedalReward", self.pointMedalReward);
        v("Prerequisite", self.prerequisite);
        v("Cost", self.cost);
        v("ModelName", self.modelName);
        v("Modifier01", self.modifier01);
        v("Modifier01Value", self.modifier01Value);
        v("Modifier02", self.modifier02);
        v("Modifier02Value", self.modifier02Value);
        v("Modifier03", self.modifier03);
        v("Modifier03Value", self.modifier03Value);
        v("Modifier04", self.modifier04);
        v("Modifier04Value", self.modifier04Value);
        v("ImageKey", self.imageKey);
    }

    int32_t ID() const { return id; }
    int32_t Level() const { return level; }
    // Full durability of a placed building of this level.
    int32_t Durability() const { return durability; }
    // The number of equal donations the construction cost is split into (also divides the repair cost).
    int32_t Servings() const { return servings; }
    // Medals a member receives for one donation or one repair.
    int32_t PointMedalReward() const { return pointMedalReward; }
    // Null wherever the file marks it absent.
    const std::shared_ptr<const Model::Prerequisite>& Prerequisite() const { return prerequisite; }
    const std::shared_ptr<const Model::Cost>& Cost() const { return cost; }
    TextView ModelName() const { return TextOrEmpty(modelName); }
    Model::ModifierTrait Modifier01() const { return modifier01; }
    int32_t Modifier01Value() const { return modifier01Value; }
    Model::ModifierTrait Modifier02() const { return modifier02; }
    int32_t Modifier02Value() const { return modifier02Value; }
    Model::ModifierTrait Modifier03() const { return modifier03; }
    int32_t Modifier03Value() const { return modifier03Value; }
    Model::ModifierTrait Modifier04() const { return modifier04; }
    int32_t Modifier04Value() const { return modifier04Value; }
    TextView ImageKey() const { return TextOrEmpty(imageKey); }

    // The family link set by the load (null for a row the load did not link).
    std::shared_ptr<const AllianceBuildingFamily> Family() const { return family.lock(); }

    // Read through the family link.
    int32_t FamilyID() const;
    std::string Name() const;
    std::string Desc() const;
    AllianceBuildingTrait Trait() const;
    int32_t UnlockCapitalLevel() const;
    int32_t HudSizeRate() const;

    // Side of the footprint in tiles: Capital 4, Flag 1, any other kind 0.
    int32_t TileSize() const;
    // The row's own area: Capital 25, Flag 5, any other kind 1. The territory geometry uses
    // AllianceBuildingTraitExtension::GetAreaSize instead.
    int32_t AreaSize() const;
    // The next level of the family (entry Level of its level list); null at the last level or without a
    // family link.
    std::shared_ptr<const AllianceBuilding> NextBuilding() const;
    // For Modifier01 .. Modifier04 in that order, each pair whose trait is not None, as the trait's Modifier
    // row with the value. Built on first read and kept once every trait has found its Modifier row (until
    // then a pair without a row has no modifier).
    ReadOnlyList<ModifierValue> Effects() const;

    int32_t id = 0;
    int32_t level = 0;
    int32_t durability = 0;
    int32_t servings = 0;
    int32_t pointMedalReward = 0;
    std::shared_ptr<const Model::Prerequisite> prerequisite;
    std::shared_ptr<const Model::Cost> cost;
    TableText modelName;
    Model::ModifierTrait modifier01 = Model::ModifierTrait::None;
    int32_t modifier01Value = 0;
    Model::ModifierTrait modifier02 = Model::ModifierTrait::None;
    int32_t modifier02Value = 0;
    Model::ModifierTrait modifier03 = Model::ModifierTrait::None;
    int32_t modifier03Value = 0;
    Model::ModifierTrait modifier04 = Model::ModifierTrait::None;
    int32_t modifier04Value = 0;
    TableText imageKey;

    std::weak_ptr<const AllianceBuildingFamily> family;

private:
    friend class AllianceFlag;
    // The flag's level-1 row and the flag family, looked up on first use after each load of this table.
    struct FlagRows {
        std::shared_ptr<const AllianceBuilding> building;
        std::shared_ptr<const AllianceBuildingFamily> family;
    };
    static FlagRows Flag();

    mutable std::shared_ptr<List<ModifierValue>> effects_;
};

} // namespace Tarnwick::Skarvo::Model
