#include "data/ServerList.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void ServerList::LoadData(std::string_view fileName) {
    GameData<ServerList>::LoadData(fileName, [](const ServerList& row) { return row.id; });
}

std::shared_ptr<ServerList> ServerList::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<ServerList>(reader);
}

} // namespace Tarnwick::Skarvo::Model
