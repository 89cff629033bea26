#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

// How a sound plays: music, a one-shot effect, an ambience, or an effect retriggered in cycles.
#define SKARVO_SOUND_TRAIT_MEMBERS(X)                                                                        \
    X(BGM, 0)                                                                                                \
    X(SE_Normal, 1)                                                                                          \
    X(SE_Ambient, 2)                                                                                         \
    X(SE_Cycle, 3)

enum class SoundTrait : int32_t { SKARVO_SOUND_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(SoundTrait, SKARVO_SOUND_TRAIT_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(SoundTrait value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<SoundTrait> ParseSoundTrait(std::string_view name);

} // namespace Tarnwick::Skarvo::Model
