/*
 * Reads a building family record by handing the reader to TableCodec, instantiated for this type.
 */
#include "data/AllianceBuildingFamily.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<AllianceBuildingFamily> AllianceBuildingFamily::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceBuildingFamily>(reader);
}

} // namespace Tarnwick::Skarvo::Model
