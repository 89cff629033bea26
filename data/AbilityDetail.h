#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/ModifierTrait.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// One line of an ability tab: the trait whose value it shows and the trait shown as the addition to it.
class AbilityDetail {
public:
    static constexpr std::string_view TypeName = "AbilityDetail";

    static std::shared_ptr<AbilityDetail> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Order", self.order);
        v("Name", self.name);
        v("DefaultModifier", self.defaultModifier);
        v("AdditionalModifier", self.additionalModifier);
    }

    int32_t ID() const { return id; }
    int32_t Order() const { return order; }
    TextView Name() const { return name.Text(); }
    ModifierTrait DefaultModifier() const { return defaultModifier; }
    ModifierTrait AdditionalModifier() const { return additionalModifier; }

    int32_t id = 0;
    int32_t order = 0;
    TranslatedText name;
    ModifierTrait defaultModifier = ModifierTrait::None;
    ModifierTrait additionalModifier = ModifierTrait::None;
};

} // namespace Tarnwick::Skarvo::Model
