#include "model/world/HeroAppearance.h"

#include "data/HeroFamily.h"
#include "data/HeroHelper.h"
#include "data/SkillData.h"
#include "model/user/Hero.h"

namespace Tarnwick::Skarvo::Model::World {

HeroAppearance::HeroAppearance(const Hero& hero)
    : familyID(hero.FamilyID()), level(hero.Level()), rank(hero.Rank()), gems(std::make_shared<GemMap>()),
      skillLevels(std::make_shared<SkillLevelMap>()) {
    // The picture keeps the gems as they are now, whatever later happens to the hero's own.
    for (const auto& [slot, gem] : hero.Gems())
        gems->Set(slot, gem ? std::make_shared<Gem>(*gem) : nullptr);

    const auto family = HeroFamily::Get(familyID);
    if (!family) return;
    for (const int32_t skillID : family->Skills()) {
        if (skillID == 0) continue;
        const auto skill = SkillData::Get(skillID);
        if (!skill) continue;
        const SkillCategory category = skill->Category();
        if (skillLevels->ContainsKey(category)) continue;
        skillLevels->Set(category, hero.IsSkillOpened(skillID) ? level + hero.GetGemAbility(category) : 0);
    }
}

std::string HeroAppearance::Name() const {
    const auto family = HeroFamily::Get(familyID);
    return family ? family->Name() : std::string();
}

int32_t HeroAppearance::Leadership() const {
    const auto family = HeroFamily::Get(familyID);
    return family ? family->CalculateLeadership(rank, level) : 0;
}

bool HeroAppearance::IsSkillOpened(int32_t skillID) const {
    return HeroHelper::IsSkillOpened(familyID, rank, skillID);
}

int32_t HeroAppearance::GetGemAbility(SkillCategory category) const {
    return gems ? HeroHelper::GetGemAbility(*gems, category) : 0;
}

int32_t HeroAppearance::GetSkillAbility(SkillCategory category, const SkillUpgrade& skillUpgrade) const {
    return HeroHelper::GetSkillAbility(GetGemAbility(category), skillUpgrade, level);
}

} // namespace Tarnwick::Skarvo::Model::World
