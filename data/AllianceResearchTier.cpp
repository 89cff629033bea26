/*
 * Builds one tier from the reader through the shared record codec, leaving its prerequisite as it
 * was read.
 */
#include "data/AllianceResearchTier.h"

#include "data/AllianceResearch.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<AllianceResearchTier> AllianceResearchTier::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceResearchTier>(reader);
}

} // namespace Tarnwick::Skarvo::Model
