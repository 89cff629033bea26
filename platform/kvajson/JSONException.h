#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Skarvo::Client::KvAJson {

// A failure of the bridge JSON reader: the reader's message, " at character ", the position and " of "
// with the whole input.
class JSONException : public std::runtime_error {
public:
    explicit JSONException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace Tarnwick::Skarvo::Client::KvAJson
