#include "data/ModifierCategory.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<ModifierCategory>;
constexpr Entry Names[] = {
    Entry{ModifierCategory::Invalid, "Invalid"},
    Entry{ModifierCategory::Economy, "Economy"},
    Entry{ModifierCategory::Development, "Development"},
    Entry{ModifierCategory::Military, "Military"},
};

} // namespace

std::string ToString(ModifierCategory value) {
    return Detail::EnumToString<ModifierCategory>(Names, value);
}

std::optional<ModifierCategory> ParseModifierCategory(std::string_view name) {
    return Detail::EnumParse<ModifierCategory>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
