#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ItemTrait.h"
#include "data/ModifierTrait.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A row of the "Item" table: every consumable, material, box, gem, shard, skin token and currency. Besides
// the id index the table keeps the items grouped by the trait of their effect and the one currency item of
// each sub-currency kind (sub-currencies are counts of that item).
class Item : public GameData<Item> {
public:
    static constexpr std::string_view TypeName = "Item";
    static constexpr std::string_view FileName = "Item";
    // The item that stands for a hero execution.
    static constexpr int32_t HeroExecutionID = 1600001;

    // The largest currency kind that gets a slot; a currency item of a larger kind is damaged data (the
    // slots are one per kind, so an unbounded kind would ask for any amount of memory).
    static constexpr int32_t MaxCurrencyKind = 100000;

    // Builds the id index, the per-trait lists and the currency slots. Two currency items of one kind fail
    // with ApplicationException "Invalid currency data - duplicate item id for currency [{0}]!"; a kind
    // outside 0..MaxCurrencyKind fails the load, and a failed load keeps the previous table.
    static void LoadData(std::string_view fileName);

    static std::shared_ptr<const Item> Get(int32_t id) { return GameData<Item>::Get(id); }
    static bool Exist(int32_t id) { return Get(id) != nullptr; }
    // The items of that effect trait, in file order, as a new list; nothing when no item has the trait.
    static std::optional<std::vector<std::shared_ptr<const Item>>> Get(Model::ModifierTrait trait);
    // The currency item of a kind: null for a kind without one inside the range of kinds present;
    // a kind beyond the largest present (or negative) fails with ArgumentOutOfRangeException.
    static std::shared_ptr<const Item> GetCurrency(ItemCurrencyTrait trait);
    // The currency items present, in ascending kind.
    static const std::vector<std::shared_ptr<const Item>>& GetAllCurrencyItem();

    static std::shared_ptr<Item> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Name", self.name);
        v("Desc", self.desc);
        v("Icon", self.icon);
        v("Trait", self.trait);
        v("CurrencyTrait", self.currencyTrait);
        v("Stackable", self.stackable);
        v("Usable", self.usable);
        v("Cash", self.cash);
        v("RewardID", self.rewardID);
        v("ModifierTrait", self.modifierTrait);
        v("ModifierValue", self.modifierValue);
        v("EquipmentModifierTrait", self.equipmentModifierTrait);
        v("ModifierDuration", self.modifierDuration);
        v("BgGrade", self.bgGrade);
        v("AmountText", self.amountText);
        v("Purchasable", self.purchasable);
        v("IsDefaultMinValueOnBuying", self.isDefaultMinValueOnBuying);
        v("IsDefaultMinValueOnUsing", self.isDefaultMinValueOnUsing);
    }

    int32_t ID() const { return id; }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }
    TextView Icon() const { return TextOrEmpty(icon); }
    ItemTrait Trait() const { return trait; }
    ItemCurrencyTrait CurrencyTrait() const { return currencyTrait; }
    int32_t Stackable() const { return stackable; }
    int32_t Usable() const { return usable; }
    int32_t Cash() const { return cash; }
    int32_t RewardID() const { return rewardID; }
    Model::ModifierTrait ModifierTrait() const { return modifierTrait; }
    int32_t ModifierValue() const { return modifierValue; }
    Model::ModifierTrait EquipmentModifierTrait() const { return equipmentModifierTrait; }
    int32_t ModifierDuration() const { return modifierDuration; }
    int32_t BgGrade() const { return bgGrade; }
    TextView AmountText() const { return TextOrEmpty(amountText); }
    bool Purchasable() const { return purchasable; }
    bool IsDefaultMinValueOnBuying() const { return isDefaultMinValueOnBuying; }
    bool IsDefaultMinValueOnUsing() const { return isDefaultMinValueOnUsing; }

    int32_t id = 0;
    TranslatedText name;
    TranslatedText desc;
    TableText icon;
    ItemTrait trait = ItemTrait::Invalid;
    ItemCurrencyTrait currencyTrait = ItemCurrencyTrait::Invalid;
    int32_t stackable = 0;
    int32_t usable = 0;
    int32_t cash = 0;
    int32_t rewardID = 0;
    Model::ModifierTrait modifierTrait = Model::ModifierTrait::None;
    int32_t modifierValue = 0;
    Model::ModifierTrait equipmentModifierTrait = Model::ModifierTrait::None;
    int32_t modifierDuration = 0;
    int32_t bgGrade = 0;
    TableText amountText;
    bool purchasable = false;
    bool isDefaultMinValueOnBuying = false;
    bool isDefaultMinValueOnUsing = false;
};

} // namespace Tarnwick::Skarvo::Model
