#include "data/ControlTrait.h"

#include <array>

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<ControlTrait>;
constexpr std::array Names{
    Entry{ControlTrait::Invalid, "Invalid"},
    Entry{ControlTrait::rub, "rub"},
    Entry{ControlTrait::repeat, "repeat"},
    Entry{ControlTrait::pull, "pull"},
};

} // namespace

std::string ToString(ControlTrait value) {
    return Detail::EnumToString<ControlTrait>(Names, value);
}

std::optional<ControlTrait> ParseControlTrait(std::string_view name) {
    return Detail::EnumParse<ControlTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
