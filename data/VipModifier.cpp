/*
 * Reads one bonus through the shared record codec; sortingNum keeps its default of 1.
 */
#include "data/VipModifier.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<VipModifier> VipModifier::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<VipModifier>(reader);
}

} // namespace Tarnwick::Skarvo::Model
