/*
 * Decodes one family record by handing the reader to TableCodec, typed for BuildingFamily.
 */
#include "data/BuildingFamily.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<BuildingFamily> BuildingFamily::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<BuildingFamily>(reader);
}

} // namespace Tarnwick::Skarvo::Model
