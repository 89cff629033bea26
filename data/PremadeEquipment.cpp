/*
 * Loads premade equipment keyed by itemID and works out the modifiers a piece gives. For each
 * material the path runs from item to modifier row, then from recipe level and modifier trait to a
 * value entry, which yields the amount for the piece's quality. The item, modifier, recipe and
 * value tables must therefore be loaded before GetTooltipInfos is called.
 */
#include "data/PremadeEquipment.h"

#include <string>

#include "core/StandardExceptions.h"
#include "data/EquipmentRecipe.h"
#include "data/EquipmentValue.h"
#include "data/Item.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

void PremadeEquipment::LoadData(std::string_view fileName) {
    GameData<PremadeEquipment>::LoadData(fileName, [](const PremadeEquipment& row) { return row.itemID; });
}

PremadeEquipment::TooltipMap PremadeEquipment::GetTooltipInfos() const {
    TooltipMap infos;
    // An absent material list is not an error and gives an empty map.
    if (!premadeMaterialID) return infos;
    const std::string piece = "Premade equipment " + std::to_string(itemID);
    for (const int32_t materialID : *premadeMaterialID) {
        const auto material = Item::Get(materialID);
        if (!material) {
            throw InvalidOperationException(piece + ": material item " + std::to_string(materialID) +
                                            " is not in the item table.");
        }
        const auto modifier = Modifier::Get(material->EquipmentModifierTrait());
        if (!modifier) {
            throw InvalidOperationException(piece + ": modifier " +
                                            ToString(material->EquipmentModifierTrait()) + " of material " +
                                            std::to_string(materialID) + " has no row.");
        }
        // The recipe is the same for each material but is looked up inside the loop, so a piece
        // with an empty list succeeds even if its recipe has no row.
        const auto recipe = EquipmentRecipe::Get(recipeID);
        if (!recipe) {
            throw InvalidOperationException(piece + ": recipe " + std::to_string(recipeID) + " has no row.");
        }
        const auto value = EquipmentValue::Get(modifier->Trait());
        // A missing value row and a missing level entry both end as null here and share one error.
        const auto entry = value ? value->GetLevelValue(recipe->Level()) : nullptr;
        if (!entry) {
            throw InvalidOperationException(piece + ": no equipment value of " + ToString(modifier->Trait()) +
                                            " at level " + std::to_string(recipe->Level()) + ".");
        }
        infos.Add(modifier, entry->GetValue(quality));
    }
    return infos;
}

std::shared_ptr<PremadeEquipment> PremadeEquipment::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<PremadeEquipment>(reader);
}

} // namespace Tarnwick::Skarvo::Model
