/*
 * Loads sound rows keyed by their order and also finds them by file name, which scans the table
 * row by row instead of using the index.
 */
#include "data/SoundData.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void SoundData::LoadData(std::string_view fileName) {
    GameData<SoundData>::LoadData(fileName, [](const SoundData& row) { return row.order; });
}

std::shared_ptr<const SoundData> SoundData::Get(std::string_view fileName) {
    for (const auto& row : All()) {
        if (row->fileName == fileName) return Get(row->order);
    }
    return nullptr;
}

std::shared_ptr<SoundData> SoundData::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<SoundData>(reader);
}

} // namespace Tarnwick::Skarvo::Model
