/*
 * Builds one revive cost record from the reader; the record codec does the actual reading.
 */
#include "data/HeroReviveCostData.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<HeroReviveCostData> HeroReviveCostData::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<HeroReviveCostData>(reader);
}

} // namespace Tarnwick::Skarvo::Model
