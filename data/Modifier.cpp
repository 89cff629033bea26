/*
 * Loads modifier definitions, keyed by the trait's number. Modifier::Get casts the trait the same
 * way, so both casts must stay alike.
 */
#include "data/Modifier.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void Modifier::LoadData(std::string_view fileName) {
    GameData<Modifier>::LoadData(fileName,
                                 [](const Modifier& row) { return static_cast<int32_t>(row.trait); });
}

std::shared_ptr<Modifier> Modifier::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Modifier>(reader);
}

} // namespace Tarnwick::Skarvo::Model
