#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// The four basic resources.
#define SKARVO_RESOURCE_TYPE_MEMBERS(X)                                                                      \
    X(Invalid, 0)                                                                                            \
    X(Food, 1)                                                                                               \
    X(Wood, 2)                                                                                               \
    X(Iron, 3)                                                                                               \
    X(Mana, 4)

enum class ResourceType : int32_t { SKARVO_RESOURCE_TYPE_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(ResourceType, SKARVO_RESOURCE_TYPE_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(ResourceType value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<ResourceType> ParseResourceType(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
