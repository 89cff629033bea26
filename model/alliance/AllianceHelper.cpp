/*
 * Checks alliance texts in two steps, legacy byte length first and then each UTF-16 code unit
 * against the rule for that kind of text. The validators return a result without throwing;
 * Validate runs them for a founding request and lets CheckResult turn the first failure into an
 * exception. The overloads taking an index apply the same rules to a single code unit.
 */
#include "model/alliance/AllianceHelper.h"

#include <string>

#include "core/SkarvoException.h"
#include "core/StringHelper.h"
#include "core/Utf16.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// U+1F600, for example, is stored as D83D DE00, and both units fall in this range.
bool IsSurrogate(char16_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

// The control characters of the UTF-16 code unit rules: C0, DEL and C1.
bool IsControl(char16_t c) {
    // A line feed (0x0A) and a tab (0x09) are below 0x20, so a notice has to be a single line.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The index counts UTF-16 units, not bytes of the UTF-8 text, hence the conversion before the
// bounds test.
template <class Rule> bool UnitAt(std::string_view text, int32_t index, Rule&& rule) {
    if (text.empty() || index < 0) return false;
    const std::u16string units = Utf16::FromUtf8(text);
    if (static_cast<std::size_t>(index) >= units.size()) return false;
    return rule(units[static_cast<std::size_t>(index)]);
}

// True for an empty text. After the first failure the remaining units are still visited, but the
// rule is no longer called.
template <class Rule> bool Every(std::string_view text, Rule&& rule) {
    bool valid = true;
    Utf16::ForEachUnit(text, [&](char16_t c) { valid = valid && rule(c); });
    return valid;
}

// The view points into the optional's string, so the parameter must outlive it.
std::string_view OrEmpty(const std::optional<std::string>& text) {
    return text ? std::string_view(*text) : std::string_view();
}

} // namespace

bool AllianceHelper::IsValidateNameCarachter(char16_t c) {
    return StringHelper::IsValidateNameCarachter(c);
}

bool AllianceHelper::IsValidateNameCharacter(std::string_view text, int32_t index) {
    return UnitAt(text, index, [](char16_t c) { return IsValidateNameCarachter(c); });
}

StringValidationResult AllianceHelper::ValidateName(std::string_view text) {
    const int32_t length = StringHelper::GetLegacyByteCount(text);
    // Eight units above 127 count 16 and pass; nine count 18 and fail.
    if (length < MinNameLength || length > MaxNameLength) return StringValidationResult::LengthLimit;
    if (!Every(text, [](char16_t c) { return IsValidateNameCarachter(c); }))
        return StringValidationResult::InvalidCharacter;
    return StringValidationResult::OK;
}

bool AllianceHelper::IsValidateShortNameCharacter(char16_t c) {
    // Clearing the ASCII case bit folds a to z onto A to Z.
    const auto upper = static_cast<char16_t>(c & ~char16_t{0x20});
    // 'q' (0x71) folds to 'Q' (0x51). Digits are tested on c itself because the fold turns '0'
    // (0x30) into 0x10.
    return (upper >= u'A' && upper <= u'Z') || (c >= u'0' && c <= u'9');
}

bool AllianceHelper::IsValidateShortNameCharacter(std::string_view text, int32_t index) {
    return UnitAt(text, index, [](char16_t c) { return IsValidateShortNameCharacter(c); });
}

StringValidationResult AllianceHelper::ValidateShortName(std::string_view text) {
    // A unit above 127 counts 2, so one of them plus a letter reaches 3 and passes here; the
    // character test then refuses it.
    if (StringHelper::GetLegacyByteCount(text) != MaxShortNameLength)
        return StringValidationResult::LengthLimit;
    if (!Every(text, [](char16_t c) { return IsValidateShortNameCharacter(c); }))
        return StringValidationResult::InvalidCharacter;
    return StringValidationResult::OK;
}

bool AllianceHelper::IsValidateNoticeCharacter(char16_t c) {
    return !IsControl(c) && !IsSurrogate(c);
}

bool AllianceHelper::IsValidateNoticeCharacter(std::string_view text, int32_t index) {
    return UnitAt(text, index, [](char16_t c) { return IsValidateNoticeCharacter(c); });
}

StringValidationResult AllianceHelper::ValidateNotice(std::string_view text) {
    // There is no lower limit, so an empty notice is OK.
    if (StringHelper::GetLegacyByteCount(text) > MaxNoticeLength) return StringValidationResult::LengthLimit;
    if (!Every(text, [](char16_t c) { return IsValidateNoticeCharacter(c); }))
        return StringValidationResult::InvalidCharacter;
    return StringValidationResult::OK;
}

void AllianceHelper::CheckResult(StringValidationResult result) {
    switch (result) {
    case StringValidationResult::LengthLimit:
        throw SkarvoException(ExceptionCode::GeneralMessageTooLong);
    case StringValidationResult::InvalidCharacter:
        throw SkarvoException(ExceptionCode::GeneralMessageInvalidCharacter);
    case StringValidationResult::InvalidWord:
        throw SkarvoException(ExceptionCode::GeneralMessageInvalidWord);
    case StringValidationResult::OK:
    case StringValidationResult::Duplicated:
        return;
    }
}

// The first failing text decides the error. An absent name has length 0 and fails as LengthLimit,
// while an absent notice passes.
void AllianceHelper::Validate(const AllianceCreateParameter& parameter) {
    CheckResult(ValidateName(OrEmpty(parameter.Name)));
    CheckResult(ValidateShortName(OrEmpty(parameter.ShortName)));
    CheckResult(ValidateNotice(OrEmpty(parameter.Notice)));
}

} // namespace Tarnwick::Skarvo::Model
