/*
 * Loads the lord setting rows through the shared table base, keyed by row id, and reads each
 * record with the table codec.
 */
#include "data/LordSettingContent.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void LordSettingContent::LoadData(std::string_view fileName) {
    GameData<LordSettingContent>::LoadData(fileName, [](const LordSettingContent& row) { return row.id; });
}

std::shared_ptr<LordSettingContent> LordSettingContent::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<LordSettingContent>(reader);
}

} // namespace Tarnwick::Skarvo::Model
