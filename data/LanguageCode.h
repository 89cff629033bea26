#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Localization {

// The text languages; also the language of alliances and of player preferences.
#define SKARVO_LANGUAGE_CODE_MEMBERS(X)                                                                      \
    X(None, 0)                                                                                               \
    X(Korean, 1)                                                                                             \
    X(English, 2)                                                                                            \
    X(Chinese, 3)                                                                                            \
    X(Japanese, 4)                                                                                           \
    X(French, 5)

enum class LanguageCode : int32_t { SKARVO_LANGUAGE_CODE_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(LanguageCode, SKARVO_LANGUAGE_CODE_MEMBERS)

// The value's name, or its number when it has none.
std::string ToString(LanguageCode value);
// The value of a name (exact, case-sensitive), or nothing.
std::optional<LanguageCode> ParseLanguageCode(std::string_view name);

} // namespace Tarnwick::Skarvo::Localization
