#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo {

// Texts are UTF-8, but the server counts and checks them in UTF-16 code units. These helpers walk a UTF-8
// text as the code units it stands for: a code point above U+FFFF is two surrogate units, an ill-formed
// sequence is one U+FFFD per maximal ill-formed part, and an encoded lone surrogate (ED A0..BF xx) is kept
// as that surrogate unit so that texts received from UTF-16 sources keep it and checks can refuse it.
struct Utf16 {
    // Decodes the code point starting at `position` and moves `position` past it.
    static char32_t DecodeNext(std::string_view text, size_t& position);

    template <class Action> static void ForEachUnit(std::string_view text, Action&& action) {
        size_t position = 0;
        while (position < text.size()) {
            const char32_t codePoint = DecodeNext(text, position);
            if (codePoint >= 0x10000) {
                action(static_cast<char16_t>(0xD800 + ((codePoint - 0x10000) >> 10)));
                action(static_cast<char16_t>(0xDC00 + ((codePoint - 0x10000) & 0x3FF)));
            } else {
                action(static_cast<char16_t>(codePoint));
            }
        }
    }

    static size_t Length(std::string_view text);
    static std::u16string FromUtf8(std::string_view text);
    // Lone surrogates are written as three-byte sequences, the inverse of FromUtf8.
    static std::string ToUtf8(std::u16string_view text);
};

} // namespace Tarnwick::Skarvo
