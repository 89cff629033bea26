#pragma once

#include <cstdint>
#include <string_view>

namespace Tarnwick::Skarvo {

// Checks of names and texts that players type, counted the way the server counts them: in UTF-16 code units
// (see Utf16 for how a UTF-8 text maps to them). The UTF-16 forms take a text as it arrives from such a
// source.
struct StringHelper {
    static constexpr int32_t MaxLordNameCharacterCount = 12;

    // SkarvoException GeneralStringInvalidChar (1013) for a surrogate or control code unit.
    static void CheckGeneralCharacter(std::string_view str);
    static void CheckGeneralCharacter(std::u16string_view str);

    // False for white space, surrogates, control characters, '@', '[' and ']' (spelled as the callers know
    // it).
    static bool IsValidateNameCarachter(char16_t c);
    // SkarvoException GeneralStringInvalidChar (1013) when a code unit fails IsValidateNameCarachter.
    static void CheckName(std::string_view str);
    static void CheckName(std::u16string_view str);

    // True for a text of whole UTF-8 sequences only (no stray byte, no overlong form, no surrogate).
    static bool IsWellFormedUtf8(std::string_view str);

    // True for a character that shows nothing or steers the direction of the text around it: the
    // bidirectional controls (U+202A-202E, U+2066-2069, the marks U+200E, U+200F, U+061C), the zero-width
    // and joining characters (U+200B-200D, U+2060-2064, U+FEFF), the fillers and the other invisible
    // format characters (U+00AD, U+034F, U+115F, U+1160, U+17B4, U+17B5, U+180B-180F, U+3164, U+FFA0,
    // U+FE00-FE0F, U+2028-2029, U+206A-206F, U+FFF9-FFFB). Two names differing in these look alike.
    static bool IsInvisibleOrDirectional(char16_t c);

    // The names players give, checked by the client where they are typed and by the server that keeps them
    // (one rule for both). A lord's name: well-formed, of name characters (IsValidateNameCarachter) and
    // none invisible or directional (IsInvisibleOrDirectional), at most MaxLordNameCharacterCount legacy
    // bytes; GeneralStringInvalidChar (1013), GeneralStringLength (1012). An empty name passes (the caller
    // says what an empty one means).
    static void CheckLordName(std::string_view name);
    // A world's name, as its king sets it: well-formed, 3 to 12 legacy bytes (GeneralStringLength), letters
    // and digits only (GeneralMessageInvalidCharacter, 1016).
    static void CheckWorldName(std::string_view name);
    static bool IsWorldNameCharacter(char16_t c);

    // 2 for each code unit above 127, 1 for every other.
    static int32_t GetLegacyByteCount(std::string_view str);
    static int32_t GetLegacyByteCount(std::u16string_view str);
    // strIndex := leading code units whose running legacy count stays within limit; true when the whole
    // text exceeds limit.
    static bool GetLimitCountByLegacyByteCount(std::string_view str, int32_t limit, int32_t& strIndex);
    static bool GetLimitCountByLegacyByteCount(std::u16string_view str, int32_t limit, int32_t& strIndex);
    // SkarvoException GeneralStringLength (1012) when the legacy count exceeds length.
    static void CheckLegacyByteCount(std::string_view str, int32_t length);
    static void CheckLegacyByteCount(std::u16string_view str, int32_t length);
};

} // namespace Tarnwick::Skarvo
