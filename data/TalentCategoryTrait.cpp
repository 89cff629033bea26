#include "data/TalentCategoryTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<TalentCategoryTrait>;
constexpr std::array Names{
    Entry{TalentCategoryTrait::Invalid, "Invalid"},
    Entry{TalentCategoryTrait::War, "War"},
    Entry{TalentCategoryTrait::Development, "Development"},
    Entry{TalentCategoryTrait::Hero, "Hero"},
    Entry{TalentCategoryTrait::Count, "_Count"},
};

} // namespace

std::string ToString(TalentCategoryTrait value) {
    return Detail::EnumToString<TalentCategoryTrait>(Names, value);
}

std::optional<TalentCategoryTrait> ParseTalentCategoryTrait(std::string_view name) {
    return Detail::EnumParse<TalentCategoryTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
