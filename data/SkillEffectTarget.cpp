#include "data/SkillEffectTarget.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<SkillEffectTarget>;
constexpr std::array Names{
    Entry{SkillEffectTarget::Enemy, "Enemy"},
    Entry{SkillEffectTarget::Self, "Self"},
};

} // namespace

std::string ToString(SkillEffectTarget value) {
    return Detail::EnumToString<SkillEffectTarget>(Names, value);
}

std::optional<SkillEffectTarget> ParseSkillEffectTarget(std::string_view name) {
    return Detail::EnumParse<SkillEffectTarget>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
