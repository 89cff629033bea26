/*
 * Checks and measures names and texts unit by unit in UTF-16, whichever form they arrive in. The
 * two ForEachUnit overloads hide the difference between the forms, so one template serves both
 * public overloads of a check. CheckLordName and CheckWorldName combine the smaller checks, and
 * their order decides which error a name with several faults reports. A check returns normally or
 * throws SkarvoException.
 */
#include "core/StringHelper.h"

#include <string>

#include "core/SkarvoException.h"
#include "core/Utf16.h"

namespace Tarnwick::Skarvo {

namespace {

// True for either half of a pair, so the checks built on this refuse every character beyond the
// basic plane: U+1F600 arrives as D83D DE00 and fails at its first unit.
bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// Unicode category Cc.
bool IsControl(char16_t c) {
    return c <= 0x1F || (c >= 0x7F && c <= 0x9F);
}

// The Unicode White_Space characters of the basic plane.
bool IsWhiteSpace(char16_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// "aé" counts 1 + 2 = 3. A surrogate pair counts 4, since each half is above 127.
int32_t LegacyWidth(char16_t c) {
    return c > 127 ? 2 : 1;
}

// Walks the code units of either text form.
template <class Action> void ForEachUnit(std::string_view text, Action&& action) {
    Utf16::ForEachUnit(text, action);
}
template <class Action> void ForEachUnit(std::u16string_view text, Action&& action) {
    for (char16_t c : text)
        action(c);
}

template <class Text> void CheckGeneral(Text str) {
    bool valid = true;
    // The walk goes on after a bad unit, so valid is combined with its old value; otherwise a
    // later good unit would hide the bad one.
    ForEachUnit(str, [&valid](char16_t c) { valid = valid && !IsSurrogate(c) && !IsControl(c); });
    if (!valid) throw SkarvoException(ExceptionCode::GeneralStringInvalidChar);
}

template <class Text> void CheckNameOf(Text str) {
    bool valid = true;
    ForEachUnit(str, [&valid](char16_t c) { valid = valid && StringHelper::IsValidateNameCarachter(c); });
    if (!valid) throw SkarvoException(ExceptionCode::GeneralStringInvalidChar);
}

template <class Text> int32_t LegacyCount(Text str) {
    // 64-bit so that an absurdly long text cannot overflow before it is reported.
    int64_t count = 0;
    ForEachUnit(str, [&count](char16_t c) { count += LegacyWidth(c); });
    // Clamped because a plain cast could make a huge count negative, which would then pass any
    // length limit.
    return count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count);
}

template <class Text> bool LimitCount(Text str, int32_t limit, int32_t& strIndex) {
    int64_t running = 0;
    int32_t index = 0;
    bool within = true;
    // With limit 3, "aéb" runs through 1, 3 and 4, so the index is 2 and the result true. The walk
    // continues past the limit because the result speaks of the whole text. The index counts
    // UTF-16 units, also for a UTF-8 text, so it is no byte offset there.
    ForEachUnit(str, [&](char16_t c) {
        running += LegacyWidth(c);
        if (within && running <= limit) {
            ++index;
        } else {
            within = false;
        }
    });
    strIndex = index;
    return running > limit;
}

template <class Text> void CheckLegacy(Text str, int32_t length) {
    // A count equal to length passes.
    if (LegacyCount(str) > length) throw SkarvoException(ExceptionCode::GeneralStringLength);
}

} // namespace

void StringHelper::CheckGeneralCharacter(std::string_view str) {
    CheckGeneral(str);
}
void StringHelper::CheckGeneralCharacter(std::u16string_view str) {
    CheckGeneral(str);
}

bool StringHelper::IsValidateNameCarachter(char16_t c) {
    return !IsWhiteSpace(c) && !IsSurrogate(c) && !IsControl(c) && c != u'@' && c != u'[' && c != u']';
}

void StringHelper::CheckName(std::string_view str) {
    CheckNameOf(str);
}
void StringHelper::CheckName(std::u16string_view str) {
    CheckNameOf(str);
}

bool StringHelper::IsWellFormedUtf8(std::string_view str) {
    // A stray byte decodes to the replacement character, which writes back otherwise; a lone surrogate
    // (three bytes ED A0..BF ..) decodes and writes back as itself, and is no character.
    const std::u16string units = Utf16::FromUtf8(str);
    if (Utf16::ToUtf8(units) != str) return false;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char16_t c = units[i];
        // A low half met here has no high half before it, since a proper pair is stepped over as
        // one below.
        if (c >= 0xDC00 && c <= 0xDFFF) return false;
        if (c >= 0xD800 && c <= 0xDBFF) {
            // The bound is tested first, so a high half at the very end is refused without reading
            // past the text.
            if (i + 1 >= units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF) return false;
            ++i;
        }
    }
    return true;
}

// Judges a single code unit, so characters beyond the basic plane are not recognised;
// CheckLordName has already refused their surrogates through CheckName.
bool StringHelper::IsInvisibleOrDirectional(char16_t c) {
    return c == 0x00AD || c == 0x034F || c == 0x061C || c == 0x115F || c == 0x1160 || c == 0x17B4 ||
           c == 0x17B5 || (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0x3164 ||
           (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF || c == 0xFFA0 || (c >= 0xFFF9 && c <= 0xFFFB);
}

void StringHelper::CheckLordName(std::string_view name) {
    // Comes first so that the later walks see only properly decoded text. The length comes last: a
    // name that is both too long and holds a forbidden character reports the character.
    if (!IsWellFormedUtf8(name)) throw SkarvoException(ExceptionCode::GeneralStringInvalidChar);
    CheckName(name);
    bool visible = true;
    Utf16::ForEachUnit(name, [&visible](char16_t c) { visible = visible && !IsInvisibleOrDirectional(c); });
    if (!visible) throw SkarvoException(ExceptionCode::GeneralStringInvalidChar);
    CheckLegacyByteCount(name, MaxLordNameCharacterCount);
}

// Letters and digits as the platform's character classes count them, for the scripts world names use.
bool StringHelper::IsWorldNameCharacter(char16_t c) {
    if (c < 128) return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    // The ranges take in accented Latin without the signs × and ÷, Greek, Cyrillic, kana, CJK
    // ideographs, Hangul syllables and the full-width digits and letters. Surrogates lie in none
    // of them, so a character made of a pair is refused.
    return (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7) || (c >= 0x0370 && c <= 0x03FF) ||
           (c >= 0x0400 && c <= 0x04FF) || (c >= 0x3041 && c <= 0x3096) || (c >= 0x30A1 && c <= 0x30FA) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xFF10 && c <= 0xFF19) ||
           (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}

void StringHelper::CheckWorldName(std::string_view name) {
    if (!IsWellFormedUtf8(name)) throw SkarvoException(ExceptionCode::GeneralMessageInvalidCharacter);
    const int32_t bytes = GetLegacyByteCount(name);
    // Here the length comes before the characters, unlike for a lord's name: "a!" counts 2 and
    // reports its length. Twelve ASCII letters or six Hangul syllables just fit, while a single
    // syllable counts 2 and is too short.
    if (bytes < 3 || bytes > 12) throw SkarvoException(ExceptionCode::GeneralStringLength);
    bool valid = true;
    Utf16::ForEachUnit(name, [&valid](char16_t c) { valid = valid && IsWorldNameCharacter(c); });
    if (!valid) throw SkarvoException(ExceptionCode::GeneralMessageInvalidCharacter);
}

int32_t StringHelper::GetLegacyByteCount(std::string_view str) {
    return LegacyCount(str);
}
int32_t StringHelper::GetLegacyByteCount(std::u16string_view str) {
    return LegacyCount(str);
}

bool StringHelper::GetLimitCountByLegacyByteCount(std::string_view str, int32_t limit, int32_t& strIndex) {
    return LimitCount(str, limit, strIndex);
}
bool StringHelper::GetLimitCountByLegacyByteCount(std::u16string_view str, int32_t limit, int32_t& strIndex) {
    return LimitCount(str, limit, strIndex);
}

void StringHelper::CheckLegacyByteCount(std::string_view str, int32_t length) {
    CheckLegacy(str, length);
}
void StringHelper::CheckLegacyByteCount(std::u16string_view str, int32_t length) {
    CheckLegacy(str, length);
}

} // namespace Tarnwick::Skarvo
