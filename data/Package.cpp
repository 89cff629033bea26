/*
 * Loads package rows keyed by id, decodes single rows and splits a package's free gold into
 * instalments.
 */
#include "data/Package.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void Package::LoadData(std::string_view fileName) {
    GameData<Package>::LoadData(fileName, [](const Package& row) { return row.id; });
}

int32_t Package::FreeGoldPerCount() const {
    // Keeps a count of 0 from dividing by zero; with 100 free gold and a count of 3 the result is
    // 33, and the remaining 1 is dropped.
    if (freeCount <= 0) return 0;
    return gold.free / freeCount;
}

std::shared_ptr<Package> Package::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Package>(reader);
}

} // namespace Tarnwick::Skarvo::Model
