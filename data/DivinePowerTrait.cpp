#include "data/DivinePowerTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<DivinePowerTrait>;
constexpr std::array Names{
    Entry{DivinePowerTrait::Development, "Development"},
    Entry{DivinePowerTrait::War, "War"},
    Entry{DivinePowerTrait::Support, "Support"},
};

} // namespace

std::string ToString(DivinePowerTrait value) {
    return Detail::EnumToString<DivinePowerTrait>(Names, value);
}

std::optional<DivinePowerTrait> ParseDivinePowerTrait(std::string_view name) {
    return Detail::EnumParse<DivinePowerTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
