#include "data/CalculateUnit.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<CalculateUnit>;
constexpr Entry Names[] = {
    Entry{CalculateUnit::Invalid, "Invalid"},
    Entry{CalculateUnit::Value, "Value"},
    Entry{CalculateUnit::Rate, "Rate"},
};

} // namespace

std::string ToString(CalculateUnit value) {
    return Detail::EnumToString<CalculateUnit>(Names, value);
}

std::optional<CalculateUnit> ParseCalculateUnit(std::string_view name) {
    return Detail::EnumParse<CalculateUnit>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
