/*
 * Loads notification rows indexed by their order number and also finds them by text key; the index
 * covers only the number, so a text lookup walks the rows until one matches.
 */
#include "data/PushNotification.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void PushNotification::LoadData(std::string_view fileName) {
    GameData<PushNotification>::LoadData(fileName, [](const PushNotification& row) { return row.order; });
}

std::shared_ptr<const PushNotification> PushNotification::Get(std::string_view key) {
    for (const auto& row : All()) {
        if (row->key == key) return row;
    }
    return nullptr;
}

std::shared_ptr<PushNotification> PushNotification::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<PushNotification>(reader);
}

} // namespace Tarnwick::Skarvo::Model
