/*
 * Keeps the material quality table in one holder, keyed by the quality number. LoadData swaps in a
 * new holder, and Get and All read whichever one is current.
 */
#include "data/EquipmentQuality.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<DataHolder<EquipmentQuality>>& EquipmentQuality::Holder() {
    static std::shared_ptr<DataHolder<EquipmentQuality>> holder =
        std::make_shared<DataHolder<EquipmentQuality>>();
    return holder;
}

void EquipmentQuality::LoadData(std::string_view fileName) {
    // Rows have no separate id: the quality itself is the key that Get expects.
    Holder() = DataHolder<EquipmentQuality>::Create(fileName,
                                                    [](const EquipmentQuality& row) { return row.quality; });
}

std::shared_ptr<const EquipmentQuality> EquipmentQuality::Get(int32_t quality) {
    // A miss gets no blank row here, unlike Equipment::Get.
    return Holder()->Get(quality);
}

const std::vector<std::shared_ptr<const EquipmentQuality>>& EquipmentQuality::All() {
    return Holder()->All();
}

std::shared_ptr<EquipmentQuality> EquipmentQuality::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<EquipmentQuality>(reader);
}

} // namespace Tarnwick::Skarvo::Model
