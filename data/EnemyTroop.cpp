/*
 * Reads one defender group from binary table data through the shared record codec.
 */
#include "data/EnemyTroop.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<EnemyTroop> EnemyTroop::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<EnemyTroop>(reader);
}

} // namespace Tarnwick::Skarvo::Model
