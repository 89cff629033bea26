/*
 * Loads the castle level rows keyed by id and answers building limit questions by scanning their
 * limit lists.
 */
#include "data/CityProperty.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void CityProperty::LoadData(std::string_view fileName) {
    GameData<CityProperty>::LoadData(fileName, [](const CityProperty& row) { return row.id; });
}

int32_t CityProperty::GetLimitCount(int32_t familyID) const {
    for (const auto& limit : cityLevelLimit) {
        if (limit && limit->buildingID == familyID) return limit->maxNum;
    }
    return 0;
}

int32_t CityProperty::GetNextLimitCastle(int32_t familyID) const {
    const int32_t current = GetLimitCount(familyID);
    // Starts at the table's first row, not at this one. If this row allows 2 and the rows allow 1,
    // 2 and 4 in file order, the third row's id is returned.
    for (const auto& row : All()) {
        for (const auto& limit : row->cityLevelLimit) {
            if (limit && limit->buildingID == familyID && limit->maxNum > current) return row->id;
        }
    }
    return 0;
}

std::shared_ptr<CityProperty> CityProperty::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<CityProperty>(reader);
}

} // namespace Tarnwick::Skarvo::Model
