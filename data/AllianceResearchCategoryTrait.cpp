/*
 * Converts category traits to and from their names, with both directions reading one shared table.
 */
#include "data/AllianceResearchCategoryTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<AllianceResearchCategoryTrait>;
// ToString and the parser both search this list, so a new trait needs its entry here or its name
// will not parse and its number is printed instead.
constexpr std::array Names{
    Entry{AllianceResearchCategoryTrait::Invalid, "Invalid"},
    Entry{AllianceResearchCategoryTrait::Development, "Development"},
    Entry{AllianceResearchCategoryTrait::Battle, "Battle"},
    Entry{AllianceResearchCategoryTrait::Production, "Production"},
};

} // namespace

std::string ToString(AllianceResearchCategoryTrait value) {
    return Detail::EnumToString<AllianceResearchCategoryTrait>(Names, value);
}

std::optional<AllianceResearchCategoryTrait> ParseAllianceResearchCategoryTrait(std::string_view name) {
    return Detail::EnumParse<AllianceResearchCategoryTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
