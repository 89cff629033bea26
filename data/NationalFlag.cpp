/*
 * Loads the flag table by handing the base loader a lambda that keys each row by its id, and
 * decodes single rows through TableCodec.
 */
#include "data/NationalFlag.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void NationalFlag::LoadData(std::string_view fileName) {
    GameData<NationalFlag>::LoadData(fileName, [](const NationalFlag& row) { return row.id; });
}

std::shared_ptr<NationalFlag> NationalFlag::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<NationalFlag>(reader);
}

} // namespace Tarnwick::Skarvo::Model
