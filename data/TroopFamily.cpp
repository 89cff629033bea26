/*
 * Reads one family record through TableCodec; Troop.h supplies the full type behind tierTroops.
 */
#include "data/TroopFamily.h"

#include "data/TableCodec.h"
#include "data/Troop.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<TroopFamily> TroopFamily::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<TroopFamily>(reader);
}

} // namespace Tarnwick::Skarvo::Model
