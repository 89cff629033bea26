/*
 * Builds a skill upgrade from binary table data by handing the reader to the shared record codec.
 */
#include "data/SkillUpgrade.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<SkillUpgrade> SkillUpgrade::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<SkillUpgrade>(reader);
}

} // namespace Tarnwick::Skarvo::Model
