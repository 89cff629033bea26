#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/kvajson/JSONValue.h"

namespace Tarnwick::Skarvo::Client::KvAJson {

// The bridge JSON reader over one text. nextValue reads the rest of the text as one standard JSON value
// (RFC 8259, with "//" and "/* */" comments allowed) with the platform's JSON library. Integers that fit
// 32 bits read as 32-bit, larger ones as 64-bit, others as doubles. The character helpers below walk the
// text in bytes.
class JSONTokener {
public:
    explicit JSONTokener(std::string text) : inputStr(std::move(text)) {}

    // Throws JSONException ("End of input" for nothing left, otherwise the library's message), with
    // " at character <pos> of <input>" appended.
    JSONValue nextValue();

    bool more() const { return pos < inputStr.size(); }
    // The next character, or 0 at the end.
    char next();
    // The next character, which must be c ("Expected <c> but was <actual>").
    char next(char c);
    // The next length characters ("<length> is out of bounds" past the end).
    std::string next(std::size_t length);
    // The next character after white space and comments; 0 at the end.
    char nextClean();
    // The text up to one of excluded or a line break, trimmed; a missing excluded throws
    // "excluded == null".
    std::string nextTo(const std::optional<std::string>& excluded);
    // Moves past the text, or to the end when it does not occur.
    void skipPast(std::string_view text);
    // Moves to c and returns it, or returns 0 and stays.
    char skipTo(char c);
    // One character back, not below 0.
    void back();
    static int dehexchar(char c);

    std::string inputStr;
    std::size_t pos = 0;

private:
    [[noreturn]] void SyntaxError(const std::string& message) const;
};

} // namespace Tarnwick::Skarvo::Client::KvAJson
