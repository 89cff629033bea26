#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/EquipmentSlot.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

// One equipment preset of the player: the equipment item worn in each slot, in ascending slot order. A
// slot without an entry is empty. Owned by the player state; the message codec carries it slot by slot.
class EquipmentSet : public TrackedObject<EquipmentSet> {
public:
    static constexpr std::string_view TypeName = "EquipmentSet";
    using SlotMap = SortedDictionary<EquipmentSlot, int32_t>;

    EquipmentSet() : slots(std::make_shared<SlotMap>()) {}
    EquipmentSet(const EquipmentSet& other)
        : TrackedObject<EquipmentSet>(other), slots(std::make_shared<SlotMap>(*other.slots)) {}
    EquipmentSet& operator=(const EquipmentSet& other) {
        if (this != &other) {
            TrackedObject<EquipmentSet>::operator=(other);
            slots = std::make_shared<SlotMap>(*other.slots);
        }
        return *this;
    }

    // A live read-only view of the slots.
    ReadOnlySortedDictionary<EquipmentSlot, int32_t> Slots() const {
        return std::shared_ptr<const SlotMap>(slots);
    }

    // The item worn in the slot; 0 when the slot is empty.
    int32_t operator[](EquipmentSlot slot) const;
    // Stores the item for the slot, adding or replacing.
    void Set(EquipmentSlot slot, int32_t equipmentId);
    // Empties the slot; nothing when it is empty.
    void RemoveEquipment(EquipmentSlot slot);
    // Empties the first slot, in ascending slot order, that holds the item; nothing when none does.
    void RemoveEquipment(int32_t equipmentId);
    // Whether any slot holds the item.
    bool InvalidItem(int32_t equipmentId) const;

    std::shared_ptr<SlotMap> slots;
};

} // namespace Tarnwick::Skarvo::Model
