#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/Dictionary.h"
#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/CraftMaterial.h"
#include "data/EquipmentSet.h"
#include "data/EquipmentSlot.h"
#include "data/ModifierTrait.h"
#include "model/user/CityQueue.h"
#include "model/user/EquipmentItem.h"
#include "model/user/UserComponent.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

// The lord's equipment: every owned item, the presets that say which item each slot wears, the forge's
// running craft with its ingredients, and the materials last weighed for an enhancement. Its rules give the
// chances of a craft and of an enhancement, the Zuvirurir an enhancement costs, what may be used up as
// enhancement material, and the modifiers the worn items add to the player.
class UserEquipmentComponent : public UserComponent<UserEquipmentComponent> {
public:
    static constexpr int32_t MaxMaterialSlot = 5;
    static constexpr int32_t VipMaterialSlot = 1;
    static constexpr int32_t EquipmentMaterialCount = 3;

    using PresetMap = SortedDictionary<int32_t, std::shared_ptr<EquipmentSet>>;
    using EquipmentMap = SortedDictionary<int32_t, std::shared_ptr<EquipmentItem>>;
    using IngredientList = List<CraftMaterial>;
    // Quality -> chance; filled in ascending quality.
    using RateMap = Dictionary<int32_t, float>;

    UserEquipmentComponent();
    explicit UserEquipmentComponent(Model::User& owner);

    // The fields the server's user record carries, in its order.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("presetNumber", self.presetNumber);
        v("presets", self.presets);
        v("equipments", self.equipments);
        v("recipeID", self.recipeID);
        v("craftingIngredients", self.craftingIngredients);
        v("craftQueue", self.craftQueue);
    }

    void Setup() {}

    int32_t PresetNumber() const { return presetNumber; }
    void SetPreset(int32_t index) { presetNumber = index; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<EquipmentSet>> Presets() const {
        return std::shared_ptr<const PresetMap>(presets);
    }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<EquipmentItem>> Equipments() const {
        return std::shared_ptr<const EquipmentMap>(equipments);
    }
    int32_t RecipeID() const { return recipeID; }
    void SetRecipeID(int32_t value) { recipeID = value; }
    // A view over nothing while no craft runs.
    ReadOnlyList<CraftMaterial> CraftingIngredients() const {
        return std::shared_ptr<const IngredientList>(craftingIngredients);
    }
    const std::shared_ptr<CityQueue>& CraftQueue() const { return craftQueue; }
    // The materials of the last enhancement-rate calculation; none before the first.
    const std::optional<std::vector<int32_t>>& EnchantMaterials() const { return enchantMateials; }

    // The preset under the current number; null when there is none.
    std::shared_ptr<EquipmentSet> CurrentEquipmentSet() const;

    // Wears an owned item in a slot of the current preset (created on first use); the item stays in other
    // presets. An item that is not owned fails with ItemInvalidData before anything changes, so no preset
    // ever names an item the player lacks.
    void Equip(EquipmentSlot slot, int32_t equipmentID);
    void Equip(int32_t slotNumber, int32_t equipmentID) {
        Equip(static_cast<EquipmentSlot>(slotNumber), equipmentID);
    }
    // Empties the slot of the current preset; nothing without one.
    void UnEquip(EquipmentSlot slot);

    bool Exist(int32_t itemID) const { return equipments->ContainsKey(itemID); }
    // The owned item; ItemInvalidData when not owned.
    std::shared_ptr<EquipmentItem> GetEquipmentItem(int32_t itemID) const;
    // The owned item worn in the slot of the current preset; null without a preset or with the slot empty.
    std::shared_ptr<EquipmentItem> GetEquippedEquipmentItem(EquipmentSlot slot) const;
    // The current preset wears this owned item in its recipe's slot.
    bool WearEquipment(int32_t itemID) const;
    // The item is owned and exactly one preset wears it.
    bool Equipped(int32_t itemID) const;
    // The slots (Weapon to Tome, in order) that could take an owned item: empty in the current preset, or
    // every slot without one, for which some owned item's recipe is made.
    bool HasWearable() const;
    bool HasWearable(std::vector<EquipmentSlot>& slots) const;

    // The sum of the trait's ability over the items the current preset wears; 0 without a preset.
    int32_t GetTotalModifierValue(ModifierTrait trait) const;
    // The battle power of the items the current preset wears; 0 without a preset.
    int64_t Power() const;

    // Stores the running craft; the recipe is the queue's target.
    void SetCraft(std::shared_ptr<CityQueue> queue, std::shared_ptr<IngredientList> ingredients);
    void ClearCraft();
    // Adds the crafted item under a new server object id and clears the craft. An id already owned is a
    // broken caller (ArgumentException) and changes nothing.
    void CompleteCraft(int32_t serverObjectID, std::shared_ptr<EquipmentItem> item);
    // Turns a premade-equipment inventory item into an owned item under the next server object id; other
    // items are ignored.
    void AddPremadeEquipment(int32_t itemID);

    // Every id must be owned (ItemInvalidData) and not worn in the current preset (ItemReinforceEquipment).
    void CheckEquipmentConsumable(std::span<const int32_t> ids) const;
    // Uses the items up as enhancement material: each leaves the presets that wear it and the owned items.
    // The ids are checked as CheckEquipmentConsumable does first, so a refused list changes nothing.
    void ConsumeEquipment(std::span<const int32_t> ids);

    // The chance in percent of each quality a craft from these materials comes out at. Depends only on the
    // materials (the recipe is not used). No materials is a broken caller (ArgumentException); a material
    // quality without a row, or weights that sum to 0, fail with InvalidOperationException.
    RateMap CalcCraftRates(int32_t recipeID, std::span<const CraftMaterial> materials) const;
    RateMap CalcCraftRates(int32_t recipeID, const IngredientList& materials) const {
        return CalcCraftRates(recipeID, std::span<const CraftMaterial>(materials.Items()));
    }
    // Over the running craft's ingredients.
    RateMap CalcCraftRates() const;

    // The chance, as a fraction, of each quality an enhancement of the target with these materials gives;
    // empty when the target is not owned or already at the top quality. Remembers the materials for
    // IsReinforceMaterial. A material that is not owned fails with ItemInvalidData; a target whose next
    // grade is worth no points fails with InvalidOperationException. A failure remembers nothing.
    RateMap CalcReinforceRates(int32_t targetID, std::span<const int32_t> materials);
    // The Zuvirurir one enhancement of the owned item costs.
    int32_t CalcZuvirurirCost(int32_t itemID) const;
    bool IsReinforceMaterial(int32_t itemID) const;
    // Replaces the owned item of the same id with the enhanced one; nothing when not owned.
    void ApplyReinforce(std::shared_ptr<EquipmentItem> item);

    int32_t MaxPreset = 3;
    int32_t presetNumber = 0;
    std::shared_ptr<PresetMap> presets;
    std::shared_ptr<EquipmentMap> equipments;
    int32_t recipeID = 0;
    std::shared_ptr<IngredientList> craftingIngredients;
    std::shared_ptr<CityQueue> craftQueue;
    std::optional<std::vector<int32_t>> enchantMateials;
    std::vector<EquipmentSlot> slotValues;

private:
    // The owned items the current preset wears, in slot order.
    template <class F> void ForEachWorn(F&& visit) const;
};

} // namespace Tarnwick::Skarvo::Model::UserComponents
