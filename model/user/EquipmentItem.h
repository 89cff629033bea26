#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/List.h"
#include "core/SortedDictionary.h"
#include "data/EquipmentRecipe.h"
#include "data/ModifierTrait.h"
#include "data/ModifierTraitComparer.h"
#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model {

// One item of lord's equipment the player owns: forged from a recipe at a quality grade with the ability
// materials that went into it. Its abilities, enhancement score and power follow from the design tables.
class EquipmentItem : public TrackedObject<EquipmentItem> {
public:
    static constexpr std::string_view TypeName = "EquipmentItem";
    static constexpr std::string_view QualityLimitKey = "magic.InitValue.EnhanceQualityLimit";
    static constexpr std::string_view QualityToPointRateKey = "magic.InitValue.ItemEnchantQualityToPointRate";

    using MaterialList = List<int32_t>;
    using AbilityMap = SortedDictionary<ModifierTrait, int32_t, ModifierTraitComparer>;

    EquipmentItem() : abilityMaterials(std::make_shared<MaterialList>()) {}
    // Keeps the material list object itself; nothing changes it afterwards.
    EquipmentItem(int32_t id, int32_t recipe, int32_t quality, std::shared_ptr<MaterialList> abilityMaterials,
                  int32_t infoID);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("id", self.id);
        v("recipe", self.recipe);
        v("quality", self.quality);
        v("abilityMaterials", self.abilityMaterials);
        v("infoID", self.infoID);
    }

    int32_t ID() const { return id; }
    void SetID(int32_t value) { id = value; }
    int32_t Recipe() const { return recipe; }
    void SetRecipe(int32_t value) { recipe = value; }
    int32_t Quality() const { return quality; }
    void SetQuality(int32_t value) { quality = value; }
    int32_t InfoID() const { return infoID; }
    // The material item ids in the order they were put in (empty when the record carries none).
    const std::vector<int32_t>& AbilityMaterials() const;

    // The highest grade an enhancement reaches.
    static int32_t MaxQuality();

    // The recipe row; null when the table lacks it.
    std::shared_ptr<const EquipmentRecipe> GetRecipe() const;
    // The display name of the item's variant of its recipe. An unknown recipe or a variant index outside the
    // recipe's list fails with InvalidOperationException.
    std::string Name() const;
    // The ability trait of each material, in material order; a material without an item row fails with
    // InvalidOperationException.
    std::vector<ModifierTrait> Ability() const;

    // The ability values at the item's own quality, or at `quality` clamped to 1..MaxQuality, by trait
    // number. A value of 0 or below is left out, as is a material whose trait has no value line for the
    // recipe's level. Two materials of one trait: the later one's value stands.
    AbilityMap GetAbilities() const { return GetAbilities(quality); }
    AbilityMap GetAbilities(int32_t quality) const;

    // The enhancement points this item is worth as material at its own quality or at `quality`. A quality
    // without a quality row fails with InvalidOperationException.
    float GetScore() const { return GetScore(quality); }
    float GetScore(int32_t quality) const;
    // The score one grade up; 0 when that is above MaxQuality.
    float GetHighQualityScore() const;

    // The item's share of the equipment power: 8 x quality x level squared.
    int64_t BattlePower() const;

    std::shared_ptr<EquipmentItem> Clone() const;

    int32_t id = 0;
    int32_t recipe = 0;
    int32_t quality = 0;
    std::shared_ptr<MaterialList> abilityMaterials;
    int32_t infoID = 0;

private:
    const EquipmentRecipe& RequireRecipe() const;
};

} // namespace Tarnwick::Skarvo::Model
