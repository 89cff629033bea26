#pragma once

#include <optional>
#include <string>

#include "data/TableText.h"

namespace Tarnwick::Skarvo::Model {

// The text of a nullable string, "" when it is absent. Rows keep the absence (so the writer and the JSON
// form put it back) and hand out the text through this (the TableText form, for row fields, is beside
// TableText).
inline const std::string& TextOrEmpty(const std::optional<std::string>& text) {
    static const std::string empty;
    return text ? *text : empty;
}

} // namespace Tarnwick::Skarvo::Model
