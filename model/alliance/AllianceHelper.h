#pragma once

#include <cstdint>
#include <string_view>

#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/StringValidationResult.h"

namespace Tarnwick::Skarvo::Model {

// The rules an alliance name, short name (tag) and notice must satisfy. Texts are UTF-8; lengths are legacy
// byte counts (2 for each UTF-16 code unit above 127, 1 for every other) and characters are tested as UTF-16
// code units, so a character outside the basic plane is two surrogates and fails the name and notice rules.
// The length test always comes before the character test.
struct AllianceHelper {
    static constexpr int32_t MinNameLength = 2;
    static constexpr int32_t MaxNameLength = 16;
    // A short name has exactly this length.
    static constexpr int32_t MaxShortNameLength = 3;
    static constexpr int32_t MaxNoticeLength = 200;

    // False for white space, surrogates, control characters, '@', '[' and ']'.
    static bool IsValidateNameCarachter(char16_t c);
    // False for an empty text or an index (in code units) outside it; else the rule on that code unit.
    static bool IsValidateNameCharacter(std::string_view text, int32_t index);
    static StringValidationResult ValidateName(std::string_view text);

    // True only for A to Z, a to z and 0 to 9.
    static bool IsValidateShortNameCharacter(char16_t c);
    static bool IsValidateShortNameCharacter(std::string_view text, int32_t index);
    static StringValidationResult ValidateShortName(std::string_view text);

    // False for control characters and surrogates.
    static bool IsValidateNoticeCharacter(char16_t c);
    static bool IsValidateNoticeCharacter(std::string_view text, int32_t index);
    static StringValidationResult ValidateNotice(std::string_view text);

    // A result as the founding request turns it into an error: LengthLimit GeneralMessageTooLong (1015),
    // InvalidCharacter GeneralMessageInvalidCharacter (1016), InvalidWord GeneralMessageInvalidWord (1017);
    // OK and Duplicated pass.
    static void CheckResult(StringValidationResult result);
    // The founding checks: name, short name and notice in this order, each through CheckResult. An absent
    // text is checked as an empty one.
    static void Validate(const AllianceCreateParameter& parameter);
};

} // namespace Tarnwick::Skarvo::Model
