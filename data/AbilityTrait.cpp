/*
 * Loads the ability tabs into the table's shared index under each row's id, and decodes single
 * tabs through the record codec.
 */
#include "data/AbilityTrait.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void AbilityTrait::LoadData(std::string_view fileName) {
    GameData<AbilityTrait>::LoadData(fileName, [](const AbilityTrait& row) { return row.id; });
}

std::shared_ptr<AbilityTrait> AbilityTrait::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AbilityTrait>(reader);
}

} // namespace Tarnwick::Skarvo::Model
