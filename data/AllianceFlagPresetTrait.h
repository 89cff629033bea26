#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// The kind of emblem preset an "AllianceFlagPreset" row was written for; the load does not consult it.
enum class AllianceFlagPresetTrait : int32_t {
    Color = 0,
    Shape = 1,
    Mark = 2,
};

// The value's name, or its number when it has none.
std::string ToString(AllianceFlagPresetTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<AllianceFlagPresetTrait> ParseAllianceFlagPresetTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
