/*
 * Converts sound traits to and from text, with one compile-time name table behind both directions
 * so that they cannot drift apart.
 */
#include "data/SoundTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

constexpr auto Names = EnumMembers(SoundTrait{});
static_assert(HasDistinctMembers(Names));

} // namespace

std::string ToString(SoundTrait value) {
    return Detail::EnumToString<SoundTrait>(Names, value);
}

std::optional<SoundTrait> ParseSoundTrait(std::string_view name) {
    return Detail::EnumParse<SoundTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
