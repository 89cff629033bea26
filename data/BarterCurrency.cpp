#include "data/BarterCurrency.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<BarterCurrency>;
constexpr std::array Names{
    Entry{BarterCurrency::Invalid, "Invalid"}, Entry{BarterCurrency::Food, "Food"},
    Entry{BarterCurrency::Wood, "Wood"},       Entry{BarterCurrency::Iron, "Iron"},
    Entry{BarterCurrency::Mana, "Mana"},       Entry{BarterCurrency::Gold, "Gold"},
    Entry{BarterCurrency::Medal, "Medal"},
};

} // namespace

std::string ToString(BarterCurrency value) {
    return Detail::EnumToString<BarterCurrency>(Names, value);
}

std::optional<BarterCurrency> ParseBarterCurrency(std::string_view name) {
    return Detail::EnumParse<BarterCurrency>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
