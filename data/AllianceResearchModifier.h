#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/ModifierTrait.h"
#include "data/ModifierValue.h"

namespace Tarnwick::Skarvo::Model {

// One effect of an alliance research level: a modifier kind and its amount.
class AllianceResearchModifier {
public:
    static constexpr std::string_view TypeName = "AllianceResearchModifier";

    static std::shared_ptr<AllianceResearchModifier> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ModifierTrait", self.modifierTrait);
        v("modifierValue", self.modifierValue);
    }

    Model::ModifierTrait ModifierTrait() const { return modifierTrait; }
    int32_t Value() const { return modifierValue; }
    // (the Modifier row of the kind, the amount). The row is looked up on first read and kept once found;
    // while the kind has no row the pair has no modifier.
    Model::ModifierValue ModifierValue() const;

    Model::ModifierTrait modifierTrait = Model::ModifierTrait::None;
    int32_t modifierValue = 0;

private:
    mutable std::shared_ptr<const Model::Modifier> modifier_;
};

} // namespace Tarnwick::Skarvo::Model
