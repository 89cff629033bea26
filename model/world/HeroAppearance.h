#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Dictionary.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/SortedDictionary.h"
#include "data/SkillCategory.h"
#include "data/SkillUpgrade.h"
#include "model/common/Gem.h"

namespace Tarnwick::Skarvo::Model {
class Hero;
}

namespace Tarnwick::Skarvo::Model::World {

// A frozen picture of a hero as it marches and as other players see it (marches, reports, chat shares).
class HeroAppearance {
public:
    static constexpr std::string_view TypeName = "HeroAppearance";
    using GemMap = SortedDictionary<int32_t, std::shared_ptr<Gem>>;
    using SkillLevelMap = Dictionary<SkillCategory, int32_t>;

    // For the codec: no gems and no skill levels.
    HeroAppearance() = default;
    // The hero's family, level, rank, a copy of its gems, and per skill category the level of the first
    // skill of that category in slot order (0 while closed at the hero's rank). Made by the player state
    // (model/user), which knows the hero's record; the map only keeps the picture.
    explicit HeroAppearance(const Hero& hero);

    int32_t FamilyID() const { return familyID; }
    int32_t Level() const { return level; }
    int32_t Rank() const { return rank; }
    ReadOnlySortedDictionary<int32_t, std::shared_ptr<Gem>> Gems() const { return gems; }
    const std::shared_ptr<SkillLevelMap>& SkillLevels() const { return skillLevels; }
    void SetSkillLevels(std::shared_ptr<SkillLevelMap> value) { skillLevels = std::move(value); }

    // The family's name; empty for a family without a row.
    std::string Name() const;
    // rank x (leadership + (level - 1) x leadership per level) of the family; 0 without a family row.
    int32_t Leadership() const;
    bool IsSkillOpened(int32_t skillID) const;
    int32_t GetGemAbility(SkillCategory category) const;
    int32_t GetSkillAbility(SkillCategory category, const SkillUpgrade& skillUpgrade) const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("familyID", self.familyID);
        v("level", self.level);
        v("rank", self.rank);
        v("gems", self.gems);
    }

    int32_t familyID = 0;
    int32_t level = 0;
    int32_t rank = 0;
    std::shared_ptr<GemMap> gems;

private:
    std::shared_ptr<SkillLevelMap> skillLevels;
};

} // namespace Tarnwick::Skarvo::Model::World
