/*
 * Loads the mission table through the shared base class, which indexes it by the id the lambda
 * returns.
 */
#include "data/Mission.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void Mission::LoadData(std::string_view fileName) {
    GameData<Mission>::LoadData(fileName, [](const Mission& row) { return row.id; });
}

std::shared_ptr<Mission> Mission::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Mission>(reader);
}

} // namespace Tarnwick::Skarvo::Model
