#include "data/SoundTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<SoundTrait>;
constexpr Entry Names[] = {
    Entry{SoundTrait::BGM, "BGM"},
    Entry{SoundTrait::SE_Normal, "SE_Normal"},
    Entry{SoundTrait::SE_Ambient, "SE_Ambient"},
    Entry{SoundTrait::SE_Cycle, "SE_Cycle"},
};

} // namespace

std::string ToString(SoundTrait value) {
    return Detail::EnumToString<SoundTrait>(Names, value);
}

std::optional<SoundTrait> ParseSoundTrait(std::string_view name) {
    return Detail::EnumParse<SoundTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
