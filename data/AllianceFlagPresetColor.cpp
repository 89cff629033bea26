/*
 * Reads an emblem colour preset by handing the reader to TableCodec, instantiated for this type.
 */
#include "data/AllianceFlagPresetColor.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<AllianceFlagPresetColor> AllianceFlagPresetColor::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceFlagPresetColor>(reader);
}

} // namespace Tarnwick::Skarvo::Model
