#include "data/SettingGroupTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(SettingGroupTrait{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(SettingGroupTrait value) {
    return Detail::EnumToString<SettingGroupTrait>(Names, value);
}

std::optional<SettingGroupTrait> ParseSettingGroupTrait(std::string_view name) {
    return Detail::EnumParse<SettingGroupTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
