#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The gesture that completes a city happening in the city view.
#define SKARVO_CONTROL_TRAIT_MEMBERS(X)                                                                      \
    X(Invalid, 0)                                                                                            \
    X(rub, 1)                                                                                                \
    X(repeat, 2)                                                                                             \
    X(pull, 3)

enum class ControlTrait : int32_t { SKARVO_CONTROL_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(ControlTrait, SKARVO_CONTROL_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(ControlTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<ControlTrait> ParseControlTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
