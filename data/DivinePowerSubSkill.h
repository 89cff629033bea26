#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/BinaryReader.h"
#include "data/ModifierTrait.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A sub-skill of a divine power skill tier: points up to MaxPoint, each adding ModifierInterval to
// ModifierTrait of its skill's abilities.
class DivinePowerSubSkill {
public:
    static constexpr std::string_view TypeName = "DivinePowerSubSkill";

    static std::shared_ptr<DivinePowerSubSkill> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Order", self.order);
        v("Icon", self.icon);
        v("Name", self.name);
        v("Desc", self.desc);
        v("MaxPoint", self.maxPoint);
        v("ModifierTrait", self.modifierTrait);
        v("ModifierInterval", self.modifierInterval);
    }

    int32_t ID() const { return id; }
    // Display position.
    int32_t Order() const { return order; }
    TextView Icon() const { return TextOrEmpty(icon); }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }
    // The highest level (points) of the sub-skill.
    int32_t MaxPoint() const { return maxPoint; }
    Model::ModifierTrait ModifierTrait() const { return modifierTrait; }
    // The amount added per level.
    int32_t ModifierInterval() const { return modifierInterval; }

    int32_t id = 0;
    int32_t order = 0;
    TableText icon;
    TranslatedText name;
    TranslatedText desc;
    int32_t maxPoint = 0;
    Model::ModifierTrait modifierTrait = Model::ModifierTrait::None;
    int32_t modifierInterval = 0;
};

} // namespace Tarnwick::Skarvo::Model
