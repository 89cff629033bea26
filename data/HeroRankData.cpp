/*
 * Builds one hero rank record from the reader by way of the record codec.
 */
#include "data/HeroRankData.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<HeroRankData> HeroRankData::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<HeroRankData>(reader);
}

} // namespace Tarnwick::Skarvo::Model
