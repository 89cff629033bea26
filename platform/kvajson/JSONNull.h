#pragma once

#include <string_view>

namespace Tarnwick::Skarvo::Client::KvAJson {

// The bridge JSON's null marker. Every instance equals every other; its text is "null".
struct JSONNull {
    static constexpr std::string_view Text = "null";
    friend constexpr bool operator==(JSONNull, JSONNull) { return true; }
};

} // namespace Tarnwick::Skarvo::Client::KvAJson
