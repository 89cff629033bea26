#include "platform/kvajson/JSONTokener.h"

#include "core/LogText.h"
#include "platform/kvajson/JSONException.h"
#include "platform/kvajson/JsonInterop.h"

namespace Tarnwick::Skarvo::Client::KvAJson {

void JSONTokener::SyntaxError(const std::string& message) const {
    throw JSONException(message + " at character " + std::to_string(pos) + " of " + LogQuote(inputStr));
}

JSONValue JSONTokener::nextValue() {
    if (nextClean() == 0) SyntaxError("End of input");
    back();
    std::string_view rest(inputStr);
    rest.remove_prefix(pos);
    Json json = ParseText(rest);
    pos = inputStr.size();
    return FromJson(json);
}

char JSONTokener::next() {
    return pos < inputStr.size() ? inputStr[pos++] : '\0';
}

char JSONTokener::next(char c) {
    char actual = next();
    if (actual != c) SyntaxError(std::string("Expected ") + c + " but was " + actual);
    return actual;
}

std::string JSONTokener::next(std::size_t length) {
    if (length > inputStr.size() - pos) SyntaxError(std::to_string(length) + " is out of bounds");
    std::string result = inputStr.substr(pos, length);
    pos += length;
    return result;
}

char JSONTokener::nextClean() {
    while (pos < inputStr.size()) {
        char c = inputStr[pos++];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        if (c == '#' || (c == '/' && pos < inputStr.size() && inputStr[pos] == '/')) {
            while (pos < inputStr.size() && inputStr[pos] != '\n' && inputStr[pos] != '\r')
                ++pos;
            continue;
        }
        if (c == '/' && pos < inputStr.size() && inputStr[pos] == '*') {
            auto end = inputStr.find("*/", pos + 1);
            if (end == std::string::npos) SyntaxError("Unterminated comment");
            pos = end + 2;
            continue;
        }
        return c;
    }
    return '\0';
}

std::string JSONTokener::nextTo(const std::optional<std::string>& excluded) {
    if (!excluded) throw std::invalid_argument("excluded == null");
    std::size_t start = pos;
    while (pos < inputStr.size()) {
        char c = inputStr[pos];
        if (c == '\r' || c == '\n' || excluded->find(c) != std::string::npos) break;
        ++pos;
    }
    std::string text = inputStr.substr(start, pos - start);
    auto b = text.find_first_not_of(" \t\r\n\f");
    if (b == std::string::npos) return {};
    return text.substr(b, text.find_last_not_of(" \t\r\n\f") - b + 1);
}

void JSONTokener::skipPast(std::string_view text) {
    auto at = inputStr.find(text, pos);
    pos = at == std::string::npos ? inputStr.size() : at + text.size();
}

char JSONTokener::skipTo(char c) {
    auto at = inputStr.find(c, pos);
    if (at == std::string::npos) return '\0';
    pos = at;
    return c;
}

void JSONTokener::back() {
    if (pos > 0) --pos;
}

int JSONTokener::dehexchar(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

} // namespace Tarnwick::Skarvo::Client::KvAJson
