#include "data/SkillTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<SkillTrait>;
constexpr std::array Names{
    Entry{SkillTrait::Invalid, "Invalid"},
    Entry{SkillTrait::Buff, "Buff"},
    Entry{SkillTrait::Stat, "Stat"},
    Entry{SkillTrait::Direct, "Direct"},
};

} // namespace

std::string ToString(SkillTrait value) {
    return Detail::EnumToString<SkillTrait>(Names, value);
}

std::optional<SkillTrait> ParseSkillTrait(std::string_view name) {
    return Detail::EnumParse<SkillTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
