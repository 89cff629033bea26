#pragma once

#include <optional>
#include <string>

namespace Tarnwick::Skarvo::Model {

// The text of a nullable table string, "" when it is absent. Rows keep the absence (so the writer and
// the JSON form put it back) and hand out the text through this.
inline const std::string& TextOrEmpty(const std::optional<std::string>& text) {
    static const std::string empty;
    return text ? *text : empty;
}

} // namespace Tarnwick::Skarvo::Model
