#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/Cost.h"
#include "data/GameData.h"

namespace Tarnwick::Skarvo::Model {

class AllianceBuilding;
class AllianceBuildingFamily;

// The cost of an alliance's n-th flag ("AllianceFlag" table), keyed by that count (1 for the first flag).
// What every flag shares (durability, model, icon) is the flag family's level-1 row.
class AllianceFlag : public GameData<AllianceFlag> {
public:
    static constexpr std::string_view TypeName = "AllianceFlag";
    static constexpr std::string_view FileName = "AllianceFlag";

    // The index by Count. A repeated count fails with ApplicationException and keeps the previous table.
    static void LoadData(std::string_view fileName);
    // The row of the `count`-th flag, or null.
    static std::shared_ptr<const AllianceFlag> Get(int32_t count) {
        return GameData<AllianceFlag>::Get(count);
    }
    // The flag family's level-1 row and the flag family; null before the building table is loaded (or when
    // the flag family has no level 1). Looked up on first use after each load of the building table.
    static std::shared_ptr<const AllianceBuilding> Building();
    static std::shared_ptr<const AllianceBuildingFamily> Family();

    static std::shared_ptr<AllianceFlag> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Count", self.count);
        v("Servings", self.servings);
        v("Cost", self.cost);
    }

    int32_t Count() const { return count; }
    // The number of equal donations for this flag's cost.
    int32_t Servings() const { return servings; }
    // Null when the row carries none.
    const std::shared_ptr<const Model::Cost>& Cost() const { return cost; }
    // The flag building's icon key; "" without the flag building.
    std::string ImageKey() const;

    int32_t count = 0;
    int32_t servings = 0;
    std::shared_ptr<const Model::Cost> cost;
};

} // namespace Tarnwick::Skarvo::Model
