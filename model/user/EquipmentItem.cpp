/*
 * Works out what a piece of equipment is worth from its recipe, quality and materials. Ability
 * turns the materials into traits, and GetAbilities looks up a value for each trait at the
 * recipe's level and the requested quality. Scores and power take the recipe through
 * RequireRecipe, which throws where GetRecipe would answer null. Nothing is cached, so a changed
 * quality or recipe shows in the next call.
 */
#include "model/user/EquipmentItem.h"

#include "core/StandardExceptions.h"
#include "data/EquipmentQuality.h"
#include "data/EquipmentValue.h"
#include "data/Item.h"
#include "data/MagicValue.h"

namespace Tarnwick::Skarvo::Model {

EquipmentItem::EquipmentItem(int32_t id, int32_t recipe, int32_t quality,
                             std::shared_ptr<MaterialList> abilityMaterials, int32_t infoID)
    : id(id), recipe(recipe), quality(quality), abilityMaterials(std::move(abilityMaterials)),
      infoID(infoID) {
    // The parameter of the same name has been moved from, so `this->` is needed to test and fill
    // the member.
    if (!this->abilityMaterials) this->abilityMaterials = std::make_shared<MaterialList>();
}

const std::vector<int32_t>& EquipmentItem::AbilityMaterials() const {
    // Static because a reference is returned: the empty list must outlive the call.
    static const std::vector<int32_t> none;
    return abilityMaterials ? abilityMaterials->Items() : none;
}

int32_t EquipmentItem::MaxQuality() {
    return MagicValue::Get(QualityLimitKey);
}

std::shared_ptr<const EquipmentRecipe> EquipmentItem::GetRecipe() const {
    return EquipmentRecipe::Get(recipe);
}

const EquipmentRecipe& EquipmentItem::RequireRecipe() const {
    const auto row = GetRecipe();
    if (!row) {
        throw InvalidOperationException("Equipment " + std::to_string(id) + " has an unknown recipe " +
                                        std::to_string(recipe) + ".");
    }
    return *row;
}

std::string EquipmentItem::Name() const {
    const auto& row = RequireRecipe();
    const auto& infos = row.EquipmentInfo();
    // The negative test comes before the cast, which would turn -1 into a huge index. A null entry
    // counts as a missing variant too.
    if (!infos || infoID < 0 || static_cast<std::size_t>(infoID) >= infos->size() || !(*infos)[infoID]) {
        throw InvalidOperationException("Recipe " + std::to_string(recipe) + " has no variant " +
                                        std::to_string(infoID) + ".");
    }
    return (*infos)[infoID]->Name();
}

std::vector<ModifierTrait> EquipmentItem::Ability() const {
    std::vector<ModifierTrait> traits;
    for (const int32_t materialID : AbilityMaterials()) {
        const auto item = Item::Get(materialID);
        if (!item) {
            throw InvalidOperationException("Equipment " + std::to_string(id) + " has an unknown material " +
                                            std::to_string(materialID) + ".");
        }
        traits.push_back(item->EquipmentModifierTrait());
    }
    return traits;
}

EquipmentItem::AbilityMap EquipmentItem::GetAbilities(int32_t atQuality) const {
    // Upper bound first: without a usable limit every quality reads as 1.
    const int32_t maxQuality = MaxQuality();
    if (atQuality > maxQuality) atQuality = maxQuality;
    if (atQuality < 1) atQuality = 1;

    // Read before the loop, so an unknown recipe fails even for an item without materials.
    const int32_t level = RequireRecipe().Level();
    AbilityMap abilities;
    for (const ModifierTrait trait : Ability()) {
        const auto values = EquipmentValue::Get(trait);
        if (!values) continue;
        const auto line = values->GetLevelValue(level);
        if (!line) continue;
        const int32_t value = line->GetValue(atQuality);
        if (value > 0) abilities.Set(trait, value);
    }
    return abilities;
}

float EquipmentItem::GetScore(int32_t atQuality) const {
    const auto row = EquipmentQuality::Get(atQuality);
    if (!row) throw InvalidOperationException("No equipment quality row " + std::to_string(atQuality) + ".");
    // The first factor is widened, which carries the whole product in 64 bits. A multiplier of 4,
    // a minimum material of 5 and a rate of 10 give 200.
    const int64_t points = int64_t{row->Multiplier()} * RequireRecipe().MinimumMaterial() *
                           MagicValue::Get(QualityToPointRateKey);
    return static_cast<float>(points);
}

float EquipmentItem::GetHighQualityScore() const {
    // Answers before GetScore is asked for a grade above the limit, where a missing quality row
    // would throw.
    if (quality + 1 > MaxQuality()) return 0.0f;
    return GetScore(quality + 1);
}

int64_t EquipmentItem::BattlePower() const {
    const double level = RequireRecipe().Level();
    const auto levelSquared = static_cast<int64_t>(level * level);
    // Quality 3 at level 10 gives 8 x 3 x 100 = 2400.
    return 8 * int64_t{quality} * levelSquared;
}

std::shared_ptr<EquipmentItem> EquipmentItem::Clone() const {
    // The material ids are copied into a new list, so the clone does not share the original's list
    // object.
    return std::make_shared<EquipmentItem>(id, recipe, quality,
                                           std::make_shared<MaterialList>(AbilityMaterials()), infoID);
}

} // namespace Tarnwick::Skarvo::Model
