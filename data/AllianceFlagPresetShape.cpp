/*
 * Reads an emblem shape preset by handing the reader to TableCodec, instantiated for this type.
 */
#include "data/AllianceFlagPresetShape.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<AllianceFlagPresetShape> AllianceFlagPresetShape::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceFlagPresetShape>(reader);
}

} // namespace Tarnwick::Skarvo::Model
