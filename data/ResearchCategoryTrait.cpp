#include "data/ResearchCategoryTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<ResearchCategoryTrait>;
constexpr std::array Names{
    Entry{ResearchCategoryTrait::Invalid, "Invalid"},
    Entry{ResearchCategoryTrait::Resource, "Resource"},
    Entry{ResearchCategoryTrait::Development, "Development"},
    Entry{ResearchCategoryTrait::Military, "Military"},
    Entry{ResearchCategoryTrait::Defense, "Defense"},
    Entry{ResearchCategoryTrait::Dragon, "Dragon"},
    Entry{ResearchCategoryTrait::Hero, "Hero"},
};

} // namespace

std::string ToString(ResearchCategoryTrait value) {
    return Detail::EnumToString<ResearchCategoryTrait>(Names, value);
}

std::optional<ResearchCategoryTrait> ParseResearchCategoryTrait(std::string_view name) {
    return Detail::EnumParse<ResearchCategoryTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
