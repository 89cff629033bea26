#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Localization {

// The text languages; also the language of alliances and of player preferences.
enum class LanguageCode : int32_t {
    None = 0,
    Korean = 1,
    English = 2,
    Chinese = 3,
    Japanese = 4,
    French = 5,
};

// The value's name, or its number when it has none.
std::string ToString(LanguageCode value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<LanguageCode> ParseLanguageCode(std::string_view name);

} // namespace Tarnwick::Skarvo::Localization
