/*
 * Reads an emblem mark preset by handing the reader to TableCodec, instantiated for this type.
 */
#include "data/AllianceFlagPresetMark.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<AllianceFlagPresetMark> AllianceFlagPresetMark::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceFlagPresetMark>(reader);
}

} // namespace Tarnwick::Skarvo::Model
