/*
 * Builds the building table and, beside it, the capital and flag family ids that the header's
 * accessors read.
 */
#include "model/user/AllianceBuilding.h"

#include <utility>

namespace Tarnwick::Skarvo::Model {

AllianceBuilding::Families& AllianceBuilding::FamilyIDs() {
    static Families families;
    return families;
}

void AllianceBuilding::LoadRows(std::vector<std::shared_ptr<AllianceBuilding>> rows) {
    // Collected before the move empties rows, and stored only after LoadData returns, so a throw
    // there leaves the old ids. A first capital row with id 1203 gives family 1200.
    Families next;
    for (const auto& row : rows) {
        if (!row) continue;
        if (row->trait == AllianceBuildingTrait::Capital && next.capital == 0)
            next.capital = GetFamilyID(row->id);
        if (row->trait == AllianceBuildingTrait::Flag && next.flag == 0) next.flag = GetFamilyID(row->id);
    }
    GameData<AllianceBuilding>::LoadData(std::move(rows), [](const AllianceBuilding& row) { return row.id; });
    FamilyIDs() = next;
}

} // namespace Tarnwick::Skarvo::Model
