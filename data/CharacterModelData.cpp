/*
 * Loads the lord models by id and offers them sorted by Order for screens that use list positions.
 */
#include "data/CharacterModelData.h"

#include <algorithm>

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void CharacterModelData::LoadData(std::string_view fileName) {
    GameData<CharacterModelData>::LoadData(fileName, [](const CharacterModelData& row) { return row.id; });
}

std::vector<std::shared_ptr<const CharacterModelData>> CharacterModelData::OrderedList() {
    // Copies the list of row pointers, not the rows, so sorting leaves the table's own load order
    // alone.
    std::vector<std::shared_ptr<const CharacterModelData>> rows = All();
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
    return rows;
}

std::shared_ptr<CharacterModelData> CharacterModelData::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<CharacterModelData>(reader);
}

} // namespace Tarnwick::Skarvo::Model
