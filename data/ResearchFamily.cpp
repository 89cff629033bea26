/*
 * Reads one family through TableCodec; Research.h supplies the level type that the family's header
 * only forward-declares.
 */
#include "data/ResearchFamily.h"

#include "data/Research.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<ResearchFamily> ResearchFamily::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<ResearchFamily>(reader);
}

} // namespace Tarnwick::Skarvo::Model
