/*
 * Decodes one ability line from the reader's current position through the shared record codec.
 */
#include "data/AbilityDetail.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<AbilityDetail> AbilityDetail::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AbilityDetail>(reader);
}

} // namespace Tarnwick::Skarvo::Model
