/*
 * Decodes one sheet line through TableCodec; BuildingInfoDesc holds the results in its DescKey
 * list.
 */
#include "data/BuildingInfoDescKeySet.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<BuildingInfoDescKeySet> BuildingInfoDescKeySet::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<BuildingInfoDescKeySet>(reader);
}

} // namespace Tarnwick::Skarvo::Model
