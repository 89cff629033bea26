/*
 * Builds one category record from a binary reader, leaving the decoding to the shared table codec.
 */
#include "data/TalentCategory.h"

#include "data/TableCodec.h"
#include "data/Talent.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<TalentCategory> TalentCategory::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<TalentCategory>(reader);
}

} // namespace Tarnwick::Skarvo::Model
