/*
 * Loads the team icon table keyed by row id, and reads single rows through the shared table codec.
 */
#include "data/TeamIconData.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void TeamIconData::LoadData(std::string_view fileName) {
    GameData<TeamIconData>::LoadData(fileName, [](const TeamIconData& row) { return row.id; });
}

std::shared_ptr<TeamIconData> TeamIconData::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<TeamIconData>(reader);
}

} // namespace Tarnwick::Skarvo::Model
