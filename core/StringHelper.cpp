#include "core/StringHelper.h"

#include "core/SkarvoException.h"
#include "core/Utf16.h"

namespace Tarnwick::Skarvo {

namespace {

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
    return count > INT32_MAX ? INT32_MAX : static_cast<int32_t>(count);
}

template <class Text> bool LimitCount(Text str, int32_t limit, int32_t& strIndex) {
    int64_t running = 0;
    int32_t index = 0;
    bool within = true;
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
