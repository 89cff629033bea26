#pragma once

#include <optional>
#include <string>

namespace Tarnwick::Skarvo::Model {

// The body of a founding request: name, short name (tag) and notice.
struct AllianceCreateParameter {
    AllianceCreateParameter() = default;
    AllianceCreateParameter(std::optional<std::string> name, std::optional<std::string> shortName,
                            std::optional<std::string> notice)
        : Name(std::move(name)), ShortName(std::move(shortName)), Notice(std::move(notice)) {}

    std::optional<std::string> Name;
    std::optional<std::string> ShortName;
    std::optional<std::string> Notice;
};

} // namespace Tarnwick::Skarvo::Model
