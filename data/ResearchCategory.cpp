/*
 * Reads one category through TableCodec, together with the tiers, families and levels nested in
 * it.
 */
#include "data/ResearchCategory.h"

#include "data/Research.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<ResearchCategory> ResearchCategory::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<ResearchCategory>(reader);
}

} // namespace Tarnwick::Skarvo::Model
