/*
 * Reads one reward step of a mission through the shared record codec.
 */
#include "data/MissionReward.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<MissionReward> MissionReward::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<MissionReward>(reader);
}

} // namespace Tarnwick::Skarvo::Model
