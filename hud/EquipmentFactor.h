#pragma once

// The view records of an equipment family for the rows that show one: the family's row with a slot (its
// icon and name, as the scout report's equipment row shows them), an effect with its value, and an empty
// categorized record. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "app/assets/AssetAssist.h"
#include "data/Equipment.h"
#include "data/EquipmentSlot.h"

namespace Tarnwick::Skarvo::Client {

class EquipmentFactor {
public:
    // `slot` None takes the row's own slot.
    EquipmentFactor(std::shared_ptr<const Model::Equipment> row, Model::EquipmentSlot slot);

    int32_t ID() const { return data ? data->ID() : 0; }
    std::string Name() const { return data ? std::string(data->Name()) : std::string(); }
    Model::EquipmentSlot Slot() const { return slot; }
    // "UI_Img/04_Item/Equipment/" and the row's image key, else the slot's name and "Slot"; the shared
    // blank image for a sprite that isn't found.
    AssetAssist::Sprite IconImage() const;

private:
    std::shared_ptr<const Model::Equipment> data;
    Model::EquipmentSlot slot;
};

struct EquipmentEffect {
    EquipmentEffect(std::string effect, int32_t value)
        : Effect(std::move(effect)), EffectValue(static_cast<float>(value)) {}
    std::string Effect;
    float EffectValue = 0.0f;
};

class CategorizedEquipmentFactor {
public:
    CategorizedEquipmentFactor() = default;
};

} // namespace Tarnwick::Skarvo::Client
