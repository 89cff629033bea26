/*
 * Reads one tier record, sub-skill list included, by way of the shared table codec.
 */
#include "data/DivinePowerSkillTier.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<DivinePowerSkillTier> DivinePowerSkillTier::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<DivinePowerSkillTier>(reader);
}

} // namespace Tarnwick::Skarvo::Model
