#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/DivinePowerSkillTier.h"
#include "data/DivinePowerSkillTrait.h"
#include "data/ModifierTrait.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A skill of a divine power's chain: one ability (ModifierTrait, ModifierInterval) that a use applies up to
// ActiveChance times until its cool-down ends. The skill of the same power whose Order is one less is its
// prerequisite, in which PreOrderDivinePowerCount points must be spent first.
class DivinePowerSkill {
public:
    static constexpr std::string_view TypeName = "DivinePowerSkill";

    static std::shared_ptr<DivinePowerSkill> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Trait", self.trait);
        v("Order", self.order);
        v("Name", self.name);
        v("Icon", self.icon);
        v("PrefabName", self.prefabName);
        v("Desc", self.desc);
        v("ModifierTrait", self.modifierTrait);
        v("ModifierInterval", self.modifierInterval);
        v("ActiveCooltime", self.activeCooltime);
        v("ActiveChance", self.activeChance);
        v("PreOrderDivinePowerCount", self.preOrderDivinePowerCount);
        v("UseSound", self.useSound);
        v("Tiers", self.tiers);
    }

    int32_t ID() const { return id; }
    DivinePowerSkillTrait Trait() const { return trait; }
    int32_t Order() const { return order; }
    TextView Name() const { return name.Text(); }
    TextView Icon() const { return TextOrEmpty(icon); }
    // The asset of the skill's use effect.
    TextView PrefabName() const { return TextOrEmpty(prefabName); }
    TextView Desc() const { return desc.Text(); }
    Model::ModifierTrait ModifierTrait() const { return modifierTrait; }
    int32_t ModifierInterval() const { return modifierInterval; }
    // The base cool-down after a use, in seconds.
    int32_t ActiveCooltime() const { return activeCooltime; }
    // The base number of active chances a use grants.
    int32_t ActiveChance() const { return activeChance; }
    int32_t PreOrderDivinePowerCount() const { return preOrderDivinePowerCount; }
    TextView UseSound() const { return TextOrEmpty(useSound); }
    // Nothing when the file marks the list absent (the table load refuses that).
    const std::optional<std::vector<std::shared_ptr<const DivinePowerSkillTier>>>& Tiers() const {
        return tiers;
    }

    int32_t id = 0;
    DivinePowerSkillTrait trait = DivinePowerSkillTrait::TimeControl;
    int32_t order = 0;
    TranslatedText name;
    TableText icon;
    TableText prefabName;
    TranslatedText desc;
    Model::ModifierTrait modifierTrait = Model::ModifierTrait::None;
    int32_t modifierInterval = 0;
    int32_t activeCooltime = 0;
    int32_t activeChance = 0;
    int32_t preOrderDivinePowerCount = 0;
    TableText useSound;
    std::optional<std::vector<std::shared_ptr<const DivinePowerSkillTier>>> tiers;
};

} // namespace Tarnwick::Skarvo::Model
