#include "data/GachaCategory.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<GachaCategory>;
constexpr std::array Names{
    Entry{GachaCategory::One, "One"},
    Entry{GachaCategory::All, "All"},
};

} // namespace

std::string ToString(GachaCategory value) {
    return Detail::EnumToString<GachaCategory>(Names, value);
}

std::optional<GachaCategory> ParseGachaCategory(std::string_view name) {
    return Detail::EnumParse<GachaCategory>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
