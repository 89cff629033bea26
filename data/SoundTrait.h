#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

// How a sound plays: music, a one-shot effect, an ambience, or an effect retriggered in cycles.
enum class SoundTrait : int32_t {
    BGM = 0,
    SE_Normal = 1,
    SE_Ambient = 2,
    SE_Cycle = 3,
};

// The value's name, or its number when it has none.
std::string ToString(SoundTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SoundTrait> ParseSoundTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
