/*
 * Builds one category from the reader by delegating to the shared record codec, with no linking
 * here.
 */
#include "data/AllianceResearchCategory.h"

#include "data/AllianceResearch.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<AllianceResearchCategory> AllianceResearchCategory::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceResearchCategory>(reader);
}

} // namespace Tarnwick::Skarvo::Model
