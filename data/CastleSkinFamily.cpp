/*
 * Decodes a family record; CastleSkin is included in full because LevelInfo nests its rows.
 */
#include "data/CastleSkinFamily.h"

#include "data/CastleSkin.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<CastleSkinFamily> CastleSkinFamily::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<CastleSkinFamily>(reader);
}

} // namespace Tarnwick::Skarvo::Model
