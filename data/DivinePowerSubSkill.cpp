/*
 * Reads one sub-skill record, the lowest level of the tree, through the table codec.
 */
#include "data/DivinePowerSubSkill.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<DivinePowerSubSkill> DivinePowerSubSkill::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<DivinePowerSubSkill>(reader);
}

} // namespace Tarnwick::Skarvo::Model
