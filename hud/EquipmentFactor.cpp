/*
 * Settles the slot at construction and looks the icon up anew on each call. A null row is allowed;
 * the icon then comes from the slot alone.
 */
#include "hud/EquipmentFactor.h"

#include <utility>

#include "ui/controls/Image.h"

namespace Tarnwick::Skarvo::Client {

EquipmentFactor::EquipmentFactor(std::shared_ptr<const Model::Equipment> row, Model::EquipmentSlot slot_)
    : data(std::move(row)), slot(slot_) {
    if (slot == Model::EquipmentSlot::None && data) slot = data->Slot();
}

AssetAssist::Sprite EquipmentFactor::IconImage() const {
    const std::string key = data ? data->ImageKey().value_or("") : std::string();
    // A missing key and an empty one both lead to the slot's picture.
    const std::string name = !key.empty() ? key : Model::ToString(slot) + "Slot";
    AssetAssist::Sprite sprite = AssetAssist::LoadSprite("UI_Img/04_Item/Equipment/" + name);
    return sprite ? sprite : Image::Blank();
}

} // namespace Tarnwick::Skarvo::Client
