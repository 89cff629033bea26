/*
 * Builds one family from the reader through the shared record codec; links to its parents come
 * later.
 */
#include "data/AllianceResearchFamily.h"

#include "data/AllianceResearch.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<AllianceResearchFamily> AllianceResearchFamily::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceResearchFamily>(reader);
}

} // namespace Tarnwick::Skarvo::Model
