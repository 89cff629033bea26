/*
 * Loads the dungeon rows into the shared table base, keyed by row id, and reads single rows
 * through the codec.
 */
#include "data/Dungeon.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void Dungeon::LoadData(std::string_view fileName) {
    GameData<Dungeon>::LoadData(fileName, [](const Dungeon& row) { return row.id; });
}

std::shared_ptr<Dungeon> Dungeon::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Dungeon>(reader);
}

} // namespace Tarnwick::Skarvo::Model
