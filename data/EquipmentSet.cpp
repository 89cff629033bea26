/*
 * Looks up and edits the slot-to-item map of one equipment preset. Slots() shares this map, so
 * edits made here show in views already handed out.
 */
#include "data/EquipmentSet.h"

#include <optional>

namespace Tarnwick::Skarvo::Model {

int32_t EquipmentSet::operator[](EquipmentSlot slot) const {
    // An entry storing 0 reads the same as an empty slot.
    const int32_t* found = slots->TryGet(slot);
    return found ? *found : 0;
}

void EquipmentSet::Set(EquipmentSlot slot, int32_t equipmentId) {
    slots->Set(slot, equipmentId);
}

void EquipmentSet::RemoveEquipment(EquipmentSlot slot) {
    slots->Remove(slot);
}

void EquipmentSet::RemoveEquipment(int32_t equipmentId) {
    std::optional<EquipmentSlot> found;
    for (const auto& [slot, id] : *slots) {
        if (id == equipmentId) {
            // With item 7 in Helmet (1) and Cape (4), only Helmet is emptied.
            found = slot;
            break;
        }
    }
    // Removed after the walk: the map must not change while it is enumerated.
    if (found) slots->Remove(*found);
}

bool EquipmentSet::InvalidItem(int32_t equipmentId) const {
    for (const auto& [slot, id] : *slots) {
        (void)slot;
        if (id == equipmentId) return true;
    }
    return false;
}

} // namespace Tarnwick::Skarvo::Model
