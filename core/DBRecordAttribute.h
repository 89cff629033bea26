#pragma once

// Describes how a field of a record maps to a database column. The client never reads it.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Tarnwick::Skarvo {

struct DBRecordAttribute {
    DBRecordAttribute() = default;
    explicit DBRecordAttribute(std::string name) : Name(std::move(name)) {}

    std::optional<std::string> Name;
    bool DocumentID = false;
    bool AutoIncrementID = false;
    bool Index = false;
    bool Unique = false;
    int32_t Length = 0;
    int32_t KeyLength = 0;
    int32_t ValueLength = 0;
    bool Flatten = false;
    bool AsJson = false;
    std::optional<std::string> ForceMySqlType;
};

} // namespace Tarnwick::Skarvo
