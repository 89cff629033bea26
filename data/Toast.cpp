/*
 * Loads the toast rows and indexes them by their trait cast to int32_t, the same cast Get uses for
 * lookups.
 */
#include "data/Toast.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void Toast::LoadData(std::string_view fileName) {
    GameData<Toast>::LoadData(fileName, [](const Toast& row) { return static_cast<int32_t>(row.trait); });
}

std::shared_ptr<Toast> Toast::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Toast>(reader);
}

} // namespace Tarnwick::Skarvo::Model
