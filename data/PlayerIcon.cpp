/*
 * Loads the portrait table through the base loader, keyed by each row's id, and decodes single
 * rows through TableCodec.
 */
#include "data/PlayerIcon.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void PlayerIcon::LoadData(std::string_view fileName) {
    GameData<PlayerIcon>::LoadData(fileName, [](const PlayerIcon& row) { return row.id; });
}

std::shared_ptr<PlayerIcon> PlayerIcon::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<PlayerIcon>(reader);
}

} // namespace Tarnwick::Skarvo::Model
