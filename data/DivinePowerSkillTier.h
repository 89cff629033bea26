#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/DivinePowerSubSkill.h"

namespace Tarnwick::Skarvo::Model {

// A tier of a divine power skill: the tier whose Tier is one less is its prerequisite, in which
// PreTierDivinePowerCount points must be spent before a sub-skill of this tier can be learned.
class DivinePowerSkillTier {
public:
    static constexpr std::string_view TypeName = "DivinePowerSkillTier";

    static std::shared_ptr<DivinePowerSkillTier> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Tier", self.tier);
        v("PreTierDivinePowerCount", self.preTierDivinePowerCount);
        v("SubSkills", self.subSkills);
    }

    int32_t ID() const { return id; }
    int32_t Tier() const { return tier; }
    int32_t PreTierDivinePowerCount() const { return preTierDivinePowerCount; }
    // Nothing when the file marks the list absent (the table load refuses that).
    const std::optional<std::vector<std::shared_ptr<const DivinePowerSubSkill>>>& SubSkills() const {
        return subSkills;
    }

    int32_t id = 0;
    int32_t tier = 0;
    int32_t preTierDivinePowerCount = 0;
    std::optional<std::vector<std::shared_ptr<const DivinePowerSubSkill>>> subSkills;
};

} // namespace Tarnwick::Skarvo::Model
