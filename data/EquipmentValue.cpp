/*
 * Keeps the modifier value table in one replaceable holder keyed by trait, and finds a row's entry
 * for a given level. The trait's number is the key, so both Get overloads reach the same row.
 */
#include "data/EquipmentValue.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<DataHolder<EquipmentValue>>& EquipmentValue::Holder() {
    static std::shared_ptr<DataHolder<EquipmentValue>> holder =
        std::make_shared<DataHolder<EquipmentValue>>();
    return holder;
}

void EquipmentValue::LoadData(std::string_view fileName) {
    Holder() = DataHolder<EquipmentValue>::Create(
        fileName, [](const EquipmentValue& row) { return static_cast<int32_t>(row.trait); });
}

std::shared_ptr<const EquipmentValue> EquipmentValue::Get(ModifierTrait trait) {
    // Must stay the same conversion as the key in LoadData.
    return Holder()->Get(static_cast<int32_t>(trait));
}

std::shared_ptr<const EquipmentValue> EquipmentValue::Get(int32_t trait) {
    return Holder()->Get(trait);
}

const std::vector<std::shared_ptr<const EquipmentValue>>& EquipmentValue::All() {
    return Holder()->All();
}

std::shared_ptr<const LevelValue> EquipmentValue::GetLevelValue(int32_t level) const {
    // An absent list and an unlisted level both give null, so callers must test the result.
    if (!levelValue) return nullptr;
    for (const auto& entry : *levelValue) {
        // Levels match exactly: with entries for 1 and 5, asking for 3 gives null.
        if (entry && entry->level == level) return entry;
    }
    return nullptr;
}

std::shared_ptr<EquipmentValue> EquipmentValue::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<EquipmentValue>(reader);
}

} // namespace Tarnwick::Skarvo::Model
