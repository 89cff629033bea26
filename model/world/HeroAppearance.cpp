/*
 * Answers questions about a frozen hero by looking up its family row on each call or by passing
 * its stored ids, rank, level and gems to HeroHelper.
 */
#include "model/world/HeroAppearance.h"

#include "data/HeroFamily.h"
#include "data/HeroHelper.h"

namespace Tarnwick::Skarvo::Model::World {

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
    // A null gem map, as the default constructor leaves it, counts as an ability of 0.
    return gems ? HeroHelper::GetGemAbility(*gems, category) : 0;
}

int32_t HeroAppearance::GetSkillAbility(SkillCategory category, const SkillUpgrade& skillUpgrade) const {
    return HeroHelper::GetSkillAbility(GetGemAbility(category), skillUpgrade, level);
}

} // namespace Tarnwick::Skarvo::Model::World
