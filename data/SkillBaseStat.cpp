#include "data/SkillBaseStat.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(SkillBaseStat{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(SkillBaseStat value) {
    return Detail::EnumToString<SkillBaseStat>(Names, value);
}

std::optional<SkillBaseStat> ParseSkillBaseStat(std::string_view name) {
    return Detail::EnumParse<SkillBaseStat>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
