#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/BinaryReader.h"
#include "data/DivinePowerSkill.h"
#include "data/DivinePowerSkillTier.h"
#include "data/DivinePowerSkillTrait.h"
#include "data/DivinePowerSubSkill.h"
#include "data/DivinePowerTrait.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// A divine power, one of the lord's three skill trees ("DivinePower" table, keyed by Trait): a chain of
// skills learned in order, each with tiers of sub-skills. The table also answers which skill and tier own a
// sub-skill and which skill or tier comes before another.
//
// Before a load every lookup answers false, null or an empty list.
class DivinePower {
public:
    static constexpr std::string_view TypeName = "DivinePower";
    static constexpr std::string_view FileName = "DivinePower";

    // Reads the powers and indexes powers, skills, tiers and sub-skills (file order) with their owners; a
    // failure keeps the previous indexes. Fails with the map's duplicate-key error for a repeated trait or
    // id within one level of the tree, and with InvalidDataException for an absent record or list in it.
    static void LoadData(std::string_view fileName);

    static bool Exist(DivinePowerTrait trait);
    static std::shared_ptr<const DivinePower> Get(DivinePowerTrait trait);
    // Every power in file order.
    static std::vector<std::shared_ptr<const DivinePower>> All();

    static bool ExistSkill(int32_t skillID);
    static std::shared_ptr<const DivinePowerSkill> GetSkill(int32_t skillID);
    // The first skill (file order) of that kind; null when none.
    static std::shared_ptr<const DivinePowerSkill> GetSkill(DivinePowerSkillTrait skillTrait);
    static bool ExistSkillTier(int32_t skillTierID);
    static std::shared_ptr<const DivinePowerSkillTier> GetSkillTier(int32_t skillTierID);
    static bool ExistSubSkill(int32_t subSkillID);
    static std::shared_ptr<const DivinePowerSubSkill> GetSubSkill(int32_t subSkillID);
    // The tier that lists the sub-skill.
    static bool ExistSubSkillToSkillTier(int32_t subSkillID);
    static std::shared_ptr<const DivinePowerSkillTier> GetSubSkillToSkillTier(int32_t subSkillID);

    // The skill of the same power whose Order is one less (the first in the power's list); false for the
    // first skill of a chain and for an unknown skill. The out value is null unless the result is true.
    static bool TryGetPreSkill(int32_t skillID, std::shared_ptr<const DivinePowerSkill>& preOrderSkill);
    // The tier of the same skill whose Tier is one less than the sub-skill's tier; false for the lowest tier
    // and for an unknown sub-skill.
    static bool TryGetPreSkillTier(int32_t subSkillID,
                                   std::shared_ptr<const DivinePowerSkillTier>& preSkillTier);
    // The skill whose tiers hold the sub-skill.
    static bool TryGetSkill(int32_t subSkillID, std::shared_ptr<const DivinePowerSkill>& skill);
    // Every sub-skill of the skill, tier by tier in file order; empty for an unknown skill.
    static std::vector<std::shared_ptr<const DivinePowerSubSkill>> GetSubSkillList(int32_t skillID);

    static std::shared_ptr<DivinePower> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Trait", self.trait);
        v("Icon", self.icon);
        v("Name", self.name);
        v("Skills", self.skills);
    }

    DivinePowerTrait Trait() const { return trait; }
    TextView Icon() const { return TextOrEmpty(icon); }
    TextView Name() const { return name.Text(); }
    // Nothing when the file marks the list absent (the table load refuses that).
    const std::optional<std::vector<std::shared_ptr<const DivinePowerSkill>>>& Skills() const {
        return skills;
    }

    DivinePowerTrait trait = DivinePowerTrait::Development;
    TableText icon;
    TranslatedText name;
    std::optional<std::vector<std::shared_ptr<const DivinePowerSkill>>> skills;
};

} // namespace Tarnwick::Skarvo::Model
