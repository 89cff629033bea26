#pragma once

// How deep a JSON text nests, found without parsing it, so that a reader can refuse a text whose nesting
// would exhaust the stack of a recursive parser, copy or writer before any of them runs. Header-only and
// plain C++17: the local channel server, built apart as C++17, uses it too.

#include <cstddef>
#include <string_view>

namespace Tarnwick::Skarvo {

// Follows a JSON text character by character and tells which characters belong to strings (quotes and
// escapes included), so a scanner can look at the structure alone.
struct JsonStringSkipper {
    bool inString = false;
    bool escaped = false;

    // True when `c` is part of a string.
    bool Skip(char c) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            return true;
        }
        if (c == '"') inString = true;
        return inString;
    }
};

// The deepest nesting of arrays and objects in `text` (0 for a plain value); brackets inside strings do not
// count. Stops at the first level past `limit` and returns limit + 1. Malformed text is counted as far as
// it goes: the parser that follows refuses it.
inline std::size_t JsonNesting(std::string_view text, std::size_t limit) {
    std::size_t depth = 0;
    std::size_t deepest = 0;
    JsonStringSkipper strings;
    for (const char c : text) {
        if (strings.Skip(c)) continue;
        if (c == '[' || c == '{') {
            if (++depth > deepest) {
                deepest = depth;
                if (deepest > limit) return limit + 1;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

inline bool JsonNestingWithin(std::string_view text, std::size_t limit) {
    return JsonNesting(text, limit) <= limit;
}

} // namespace Tarnwick::Skarvo
