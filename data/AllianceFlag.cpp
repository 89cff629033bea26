/*
 * Loads flag costs keyed by count, and takes what flags have in common from
 * AllianceBuilding::Flag(), so the image key depends on the building table rather than on this
 * one.
 */
#include "data/AllianceFlag.h"

#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingFamily.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void AllianceFlag::LoadData(std::string_view fileName) {
    GameData<AllianceFlag>::LoadData(fileName, [](const AllianceFlag& row) { return row.count; });
}

std::shared_ptr<const AllianceBuilding> AllianceFlag::Building() {
    return AllianceBuilding::Flag().building;
}

std::shared_ptr<const AllianceBuildingFamily> AllianceFlag::Family() {
    return AllianceBuilding::Flag().family;
}

std::string AllianceFlag::ImageKey() const {
    // One lookup kept in a local, so the null check and the read use the same row.
    const auto building = Building();
    return building ? building->ImageKey() : std::string();
}

std::shared_ptr<AllianceFlag> AllianceFlag::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<AllianceFlag>(reader);
}

} // namespace Tarnwick::Skarvo::Model
