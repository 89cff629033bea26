/*
 * Builds one reward entry from the reader through the shared record codec, without checking its
 * turn.
 */
#include "data/AttendanceEventReward.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<AttendanceEventReward> AttendanceEventReward::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AttendanceEventReward>(reader);
}

} // namespace Tarnwick::Skarvo::Model
