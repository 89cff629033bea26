/*
 * Converts emblem preset kinds to and from text through one name table.
 */
#include "data/AllianceFlagPresetTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<AllianceFlagPresetTrait>;
// Listed by hand, so a new enum member needs an entry here too; until then its name does not parse
// and ToString gives its number.
constexpr std::array Names{
    Entry{AllianceFlagPresetTrait::Color, "Color"},
    Entry{AllianceFlagPresetTrait::Shape, "Shape"},
    Entry{AllianceFlagPresetTrait::Mark, "Mark"},
};

} // namespace

std::string ToString(AllianceFlagPresetTrait value) {
    return Detail::EnumToString<AllianceFlagPresetTrait>(Names, value);
}

std::optional<AllianceFlagPresetTrait> ParseAllianceFlagPresetTrait(std::string_view name) {
    return Detail::EnumParse<AllianceFlagPresetTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
