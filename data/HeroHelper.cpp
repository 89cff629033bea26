/*
 * Works out a skill's strength from gem and hero levels, and whether a rank opens a skill, using
 * the loaded hero families.
 */
#include "data/HeroHelper.h"

#include <string>

#include "core/StandardExceptions.h"
#include "data/HeroFamily.h"

namespace Tarnwick::Skarvo::Model {

int32_t HeroHelper::GetSkillAbility(int32_t gemLevel, const SkillUpgrade& skillUpgrade, int32_t level) {
    // Gem level 2 with level 3 makes 4 upgrade steps; gem level 0 with level 1 makes none, leaving
    // the plain modifier.
    const int64_t steps = int64_t{gemLevel} + int64_t{level} - 1;
    return MathHelper::ClampToInt32(int64_t{skillUpgrade.modifierValue} +
                                    int64_t{skillUpgrade.modifierUpgradeValue} * steps);
}

bool HeroHelper::IsSkillOpened(int32_t familyID, int32_t rank, int32_t skillID) {
    if (skillID == 0) return false;
    const auto family = HeroFamily::Get(familyID);
    if (!family) throw ArgumentException("Unknown hero family " + std::to_string(familyID) + ".");
    const auto skills = family->Skills();
    for (int32_t position = 0; position < HeroFamily::SkillCount; ++position) {
        // The first matching slot decides, so rank 1 opens only position 0.
        if (skills[static_cast<std::size_t>(position)] == skillID) return position < rank;
    }
    return false;
}

} // namespace Tarnwick::Skarvo::Model
