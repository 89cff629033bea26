/*
 * Converts between UTF-8 and UTF-16 and counts UTF-16 units. DecodeNext reads one code point from
 * UTF-8 and moves the caller's position on, while ToUtf8 joins surrogate pairs and hands each code
 * point to AppendCodePoint. Malformed UTF-8 does not stop decoding: it yields the replacement
 * character.
 */
#include "core/Utf16.h"

namespace Tarnwick::Skarvo {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool InRange(unsigned char byte, unsigned char low, unsigned char high) {
    return byte >= low && byte <= high;
}

// Writes the shortest form for the value's size, six bits per trailing byte: U+20AC becomes E2 82
// AC.
void AppendCodePoint(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

// `position` must be below text.size() on entry. It moves by at least one byte per call, so a loop
// over the text ends even on malformed input.
char32_t Utf16::DecodeNext(std::string_view text, size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;

    int continuations = 0;
    char32_t codePoint = 0;
    // Allowed range of the first continuation byte; the later ones are always 80..BF.
    unsigned char low = 0x80, high = 0xBF;
    // C0 and C1 could only begin overlong forms, so two-byte leads start at C2.
    if (InRange(lead, 0xC2, 0xDF)) {
        continuations = 1;
        codePoint = lead & 0x1F;
    } else if (InRange(lead, 0xE0, 0xEF)) {
        continuations = 2;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0; // no overlong forms
    } else if (InRange(lead, 0xF0, 0xF4)) {
        continuations = 3;
        codePoint = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F; // nothing above U+10FFFF
    } else {
        return kReplacement;
    }

    for (int i = 0; i < continuations; ++i) {
        if (position >= text.size()) return kReplacement;
        const auto byte = static_cast<unsigned char>(text[position]);
        // The offending byte is not consumed and becomes the next lead: E2 82 41 gives U+FFFD,
        // then "A".
        if (!InRange(byte, i == 0 ? low : 0x80, i == 0 ? high : 0xBF)) return kReplacement;
        codePoint = (codePoint << 6) | (byte & 0x3F);
        ++position;
    }
    return codePoint;
}

size_t Utf16::Length(std::string_view text) {
    size_t count = 0;
    // Uses the same walk as FromUtf8, so the count equals the length of its result without
    // building the string.
    ForEachUnit(text, [&count](char16_t) { ++count; });
    return count;
}

std::u16string Utf16::FromUtf8(std::string_view text) {
    std::u16string result;
    result.reserve(text.size());
    ForEachUnit(text, [&result](char16_t unit) { result += unit; });
    return result;
}

std::string Utf16::ToUtf8(std::u16string_view text) {
    std::string result;
    // A lower bound, exact for ASCII; other text makes the string grow.
    result.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Each surrogate carries ten bits above 0x10000: D83D DE00 gives 0x10000 + 0xF400 +
            // 0x200 = U+1F600. The extra ++i skips the second half.
            unit = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        AppendCodePoint(result, unit);
    }
    return result;
}

} // namespace Tarnwick::Skarvo
