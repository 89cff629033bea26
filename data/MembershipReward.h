#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/Gold.h"
#include "data/ModifierTrait.h"
#include "data/ModifierValue.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// One benefit of a membership granted on purchase: a modifier bonus, gold, or an item (used at once when
// Consume is set).
class MembershipReward {
public:
    static constexpr std::string_view TypeName = "MembershipReward";

    // The bonus as (Modifier row of ModifierTrait, modifierValue). Read from the modifier table on the
    // first call and kept, so later calls return the same pair. Main thread only, like every table read.
    Model::ModifierValue ModifierValue() const;

    static std::shared_ptr<MembershipReward> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ModifierTrait", self.modifierTrait);
        v("modifierValue", self.modifierValue);
        v("Icon", self.icon);
        v("Marked", self.marked);
        v("Gold", self.gold);
        v("Desc", self.desc);
        v("ItemID", self.itemID);
        v("ItemCount", self.itemCount);
        v("Order", self.order);
        v("Consume", self.consume);
    }

    // None when the benefit has no bonus.
    Model::ModifierTrait ModifierTrait() const { return modifierTrait; }
    TextView Icon() const { return TextOrEmpty(icon); }
    bool Marked() const { return marked; }
    Model::Gold Gold() const { return gold; }
    TextView Desc() const { return desc.Text(); }
    // Below 1: a modifier benefit.
    int32_t ItemID() const { return itemID; }
    int32_t ItemCount() const { return itemCount; }
    int32_t Order() const { return order; }
    bool Consume() const { return consume; }

    Model::ModifierTrait modifierTrait = Model::ModifierTrait::None;
    int32_t modifierValue = 0;
    TableText icon;
    bool marked = false;
    Model::Gold gold;
    TranslatedText desc;
    int32_t itemID = 0;
    int32_t itemCount = 0;
    int32_t order = 0;
    bool consume = false;

private:
    mutable std::optional<Model::ModifierValue> modifierDataValue;
};

} // namespace Tarnwick::Skarvo::Model
