/*
 * Holds a self-contained record of one conquest. The full constructor takes what it needs from the
 * alliance once, and the getters then read the record without going back to it. Fields hands the
 * same members to a visitor by name, and the default constructor gives an empty record to start
 * from.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "model/world/MapAlliance.h"

namespace Tarnwick::Skarvo::Model::World {

// One conquest in the throne's history: the war's generation, when it ended and who took the throne.
class ThroneConqueror {
public:
    static constexpr std::string_view TypeName = "ThroneConqueror";

    ThroneConqueror() = default;
    // The king is the alliance's master (none: no king's name, icon or id).
    ThroneConqueror(int32_t generation, const MapAlliance& alliance, DateTime conqueredTime);

    int32_t Generation() const { return generation; }
    DateTime ConqueredTime() const { return conqueredTime; }
    const std::optional<std::string>& KingName() const { return kingName; }
    const std::optional<std::string>& AllianceName() const { return allianceName; }
    const std::optional<std::string>& AllianceShortName() const { return allianceShortName; }
    int32_t KingIconIndex() const { return kingIconIndex; }
    int32_t AllianceID() const { return allianceID; }
    int32_t AllianceMasterID() const { return allianceMasterID; }

    // Self is deduced, so one list serves a const record as well as a mutable one. The strings are
    // the names the visitor sees, so they must stay the same even if a member is renamed.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("generation", self.generation);
        v("conqueredTime", self.conqueredTime);
        v("kingName", self.kingName);
        v("allianceName", self.allianceName);
        v("allianceShortName", self.allianceShortName);
        v("kingIconIndex", self.kingIconIndex);
        v("allianceID", self.allianceID);
        v("allianceMasterID", self.allianceMasterID);
    }

    int32_t generation = 0;
    DateTime conqueredTime;
    // Has no value in a default record or when the alliance had no master, in which case
    // allianceMasterID is 0 too.
    std::optional<std::string> kingName;
    std::optional<std::string> allianceName;
    std::optional<std::string> allianceShortName;
    int32_t kingIconIndex = 0;
    int32_t allianceID = 0;
    int32_t allianceMasterID = 0;
};

} // namespace Tarnwick::Skarvo::Model::World
