#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The four basic resources.
enum class ResourceType : int32_t {
    Invalid = 0,
    Food = 1,
    Wood = 2,
    Iron = 3,
    Mana = 4,
};

// The value's name, or its number when it has none.
std::string ToString(ResourceType value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<ResourceType> ParseResourceType(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
