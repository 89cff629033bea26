#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/ModifierTrait.h"
#include "data/TextOrEmpty.h"

namespace Tarnwick::Skarvo::Model {

// One bonus of a VIP level. sortingNum is not in the file: the VIP screen sets it and sorts by it.
class VipModifier {
public:
    static constexpr std::string_view TypeName = "VipModifier";

    static std::shared_ptr<VipModifier> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ModifierTrait", self.modifierTrait);
        v("ModifierValue", self.modifierValue);
        v("ShowOrder", self.showOrder);
        v("Icon", self.icon);
    }

    Model::ModifierTrait ModifierTrait() const { return modifierTrait; }
    int32_t ModifierValue() const { return modifierValue; }
    int32_t ShowOrder() const { return showOrder; }
    TextView Icon() const { return TextOrEmpty(icon); }

    Model::ModifierTrait modifierTrait = Model::ModifierTrait::None;
    int32_t modifierValue = 0;
    int32_t showOrder = 0;
    TableText icon;
    int32_t sortingNum = 1;
};

} // namespace Tarnwick::Skarvo::Model
