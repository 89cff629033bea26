/*
 * Bundles the general settings of an alliance into one value that is filled in a single step or
 * member by member.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/LanguageCode.h"

namespace Tarnwick::Skarvo::Model {

// The body of a settings change: every general setting of the alliance.
struct AllianceConfigParameter {
    AllianceConfigParameter() = default;
    // The last two arguments are both plain integers, power before castle level, so swapping them
    // would compile unnoticed.
    AllianceConfigParameter(std::optional<std::string> name, std::optional<std::string> shortName,
                            std::optional<std::string> notice, Localization::LanguageCode languageCode,
                            bool requireApproval, int32_t requiredPower, int32_t requiredCastleLevel)
        : Name(std::move(name)), ShortName(std::move(shortName)), Notice(std::move(notice)),
          LanguageCode(languageCode), RequireApproval(requireApproval), RequiredPower(requiredPower),
          RequiredCastleLevel(requiredCastleLevel) {}

    std::optional<std::string> Name;
    std::optional<std::string> ShortName;
    std::optional<std::string> Notice;
    // A default-built body has no texts, no language, no approval step and minimums of 0.
    Localization::LanguageCode LanguageCode = Localization::LanguageCode::None;
    bool RequireApproval = false;
    int32_t RequiredPower = 0;
    int32_t RequiredCastleLevel = 0;
};

} // namespace Tarnwick::Skarvo::Model
