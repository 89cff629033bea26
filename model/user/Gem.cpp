/*
 * Answers Invalid as the skill category of every gem.
 */
#include "model/user/Gem.h"

namespace Tarnwick::Skarvo::Model {

SkillCategory Gem::GetGemType() const {
    return SkillCategory::Invalid;
}

} // namespace Tarnwick::Skarvo::Model
