/*
 * Reads one tier through TableCodec; Research.h completes the type of the levels nested in its
 * families.
 */
#include "data/ResearchTier.h"

#include "data/Research.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<ResearchTier> ResearchTier::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<ResearchTier>(reader);
}

} // namespace Tarnwick::Skarvo::Model
