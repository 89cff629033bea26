#pragma once

// Describes how a record type maps to a database table. The client never reads it.

#include <optional>
#include <string>
#include <utility>

namespace Tarnwick::Skarvo {

struct DBTableAttribute {
    DBTableAttribute() = default;
    explicit DBTableAttribute(std::string name) : Name(std::move(name)) {}
    DBTableAttribute(std::string name, bool flatten) : Name(std::move(name)), Flatten(flatten) {}

    std::optional<std::string> Name;
    bool Flatten = false;
};

} // namespace Tarnwick::Skarvo
