#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/Modifier.h"

namespace Tarnwick::Skarvo::Model {

// A finished piece of equipment that an inventory item stands for ("PremadeEquipment" table, indexed by
// ItemID): its recipe, quality and material items (each gives one modifier through its item's
// EquipmentModifierTrait).
class PremadeEquipment : public GameData<PremadeEquipment> {
public:
    static constexpr std::string_view TypeName = "PremadeEquipment";
    using TooltipMap = Dictionary<std::shared_ptr<const Modifier>, int32_t>;

    static void LoadData(std::string_view fileName);

    // The modifiers the piece gives, in material order: each material's Modifier row -> InitialValue +
    // Interval x (Quality - 1) of the recipe level's entry. Two materials with one modifier fail with the
    // map's duplicate-key ArgumentException; a material, modifier, recipe, value row or level entry that the
    // rows lack fails with InvalidOperationException naming it.
    TooltipMap GetTooltipInfos() const;

    static std::shared_ptr<PremadeEquipment> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ItemID", self.itemID);
        v("RecipeID", self.recipeID);
        v("Quality", self.quality);
        v("PremadeMaterialID", self.premadeMaterialID);
    }

    int32_t ItemID() const { return itemID; }
    int32_t RecipeID() const { return recipeID; }
    int32_t Quality() const { return quality; }
    const std::optional<std::vector<int32_t>>& PremadeMaterialID() const { return premadeMaterialID; }

    int32_t itemID = 0;
    int32_t recipeID = 0;
    int32_t quality = 0;
    std::optional<std::vector<int32_t>> premadeMaterialID;
};

} // namespace Tarnwick::Skarvo::Model
