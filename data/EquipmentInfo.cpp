/*
 * Reads one display variant of crafted equipment from binary table data through the shared record
 * codec.
 */
#include "data/EquipmentInfo.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<EquipmentInfo> EquipmentInfo::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<EquipmentInfo>(reader);
}

} // namespace Tarnwick::Skarvo::Model
