#pragma once

// Conversions between the bridge JSON model and the JSON library. For the platform's .cpp files only:
// it brings in the library's header.

#include <cstddef>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/kvajson/JSONValue.h"

namespace Tarnwick::Skarvo::Client::KvAJson {

using Json = nlohmann::ordered_json;

JSONValue FromJson(const Json& json);
Json ToJson(const JSONValue& value);
// Compact text; every string escaped, invalid UTF-8 replaced.
std::string Dump(const Json& json);
// Arrays and objects nest at most this deep in a text that is read.
inline constexpr std::size_t MaxNesting = 64;
// The whole text as one JSON value (comments allowed); JSONException on any error, with the position and
// a short quote of the text, and on nesting deeper than MaxNesting.
Json ParseText(std::string_view text);

} // namespace Tarnwick::Skarvo::Client::KvAJson
