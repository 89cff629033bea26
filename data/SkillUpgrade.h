#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/ModifierTrait.h"

namespace Tarnwick::Skarvo::Model {

// One modifier of a hero skill: its amount at the first step and the amount added per step (hero level - 1
// plus the gem levels). Amounts are in tenths of the shown number.
class SkillUpgrade {
public:
    static constexpr std::string_view TypeName = "SkillUpgrade";

    static std::shared_ptr<SkillUpgrade> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ModifierTrait", self.modifierTrait);
        v("ModifierValue", self.modifierValue);
        v("ModifierUpgradeValue", self.modifierUpgradeValue);
    }

    Model::ModifierTrait ModifierTrait() const { return modifierTrait; }
    int32_t ModifierValue() const { return modifierValue; }
    int32_t ModifierUpgradeValue() const { return modifierUpgradeValue; }

    Model::ModifierTrait modifierTrait = Model::ModifierTrait::None;
    int32_t modifierValue = 0;
    int32_t modifierUpgradeValue = 0;
};

} // namespace Tarnwick::Skarvo::Model
