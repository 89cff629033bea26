#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/Cost.h"
#include "data/GameData.h"

namespace Tarnwick::Skarvo::Model {

// The kinds of alliance territory buildings.
enum class AllianceBuildingTrait : int32_t {
    Invalid = 0,
    Capital = 1,
    Addon = 2,
    Flag = 3,
};

// One level of an alliance territory building (id = family id + level), as far as the player's own
// alliance state reads it: its trait and its cost. The territory tables fill the rest.
class AllianceBuilding : public GameData<AllianceBuilding> {
public:
    static constexpr std::string_view TypeName = "AllianceBuilding";

    static std::shared_ptr<const AllianceBuilding> Get(int32_t id) {
        return GameData<AllianceBuilding>::Get(id);
    }
    static int32_t GetFamilyID(int32_t id) { return id / 100 * 100; }
    static int32_t GetLevel(int32_t id) { return id % 100; }
    // The family ids of the capital and of the flag, taken from the first row of each trait at load; 0
    // before a load or when no row has the trait.
    static int32_t CapitalFamilyID() { return FamilyIDs().capital; }
    static int32_t FlagFamilyID() { return FamilyIDs().flag; }

    // Installs the rows (keyed by id) and derives the family ids; a failure keeps the previous table.
    static void LoadRows(std::vector<std::shared_ptr<AllianceBuilding>> rows);

    int32_t ID() const { return id; }
    AllianceBuildingTrait Trait() const { return trait; }
    // Null when the row carries none.
    const std::shared_ptr<const Model::Cost>& Cost() const { return cost; }

    int32_t id = 0;
    // Set from the family row at load; not part of the level record.
    AllianceBuildingTrait trait = AllianceBuildingTrait::Invalid;
    std::shared_ptr<const Model::Cost> cost;

private:
    struct Families {
        int32_t capital = 0;
        int32_t flag = 0;
    };
    static Families& FamilyIDs();
};

} // namespace Tarnwick::Skarvo::Model
