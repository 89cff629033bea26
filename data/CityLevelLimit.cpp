/*
 * Reads one building limit record through the shared table codec and keeps no state.
 */
#include "data/CityLevelLimit.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<CityLevelLimit> CityLevelLimit::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<CityLevelLimit>(reader);
}

} // namespace Tarnwick::Skarvo::Model
