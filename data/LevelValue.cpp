/*
 * Reads one level value record by passing the reader to the table codec.
 */
#include "data/LevelValue.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<LevelValue> LevelValue::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<LevelValue>(reader);
}

} // namespace Tarnwick::Skarvo::Model
