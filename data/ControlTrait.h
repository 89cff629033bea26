#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The gesture that completes a city happening in the city view.
enum class ControlTrait : int32_t {
    Invalid = 0,
    rub = 1,
    repeat = 2,
    pull = 3,
};

// The value's name, or its number when it has none.
std::string ToString(ControlTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<ControlTrait> ParseControlTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
