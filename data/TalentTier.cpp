/*
 * Builds one tier record through the shared codec, with Talent.h completing the type its header
 * only forward-declares.
 */
#include "data/TalentTier.h"

#include "data/TableCodec.h"
#include "data/Talent.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<TalentTier> TalentTier::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<TalentTier>(reader);
}

} // namespace Tarnwick::Skarvo::Model
