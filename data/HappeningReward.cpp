/*
 * Builds one reward step from the reader, with the record codec doing the work.
 */
#include "data/HappeningReward.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<HappeningReward> HappeningReward::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<HappeningReward>(reader);
}

} // namespace Tarnwick::Skarvo::Model
