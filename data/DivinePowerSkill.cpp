/*
 * Reads one skill record by handing the reader to the shared table codec.
 */
#include "data/DivinePowerSkill.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<DivinePowerSkill> DivinePowerSkill::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<DivinePowerSkill>(reader);
}

} // namespace Tarnwick::Skarvo::Model
