#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "data/LanguageCode.h"

namespace Tarnwick::Skarvo::Model {

class Alliance;

// An alliance's public card, as join lists, searches, invitations, diplomacy lists and the alliance's own
// screen show it. Other alliances' cards come from the server; the player's own alliance builds its card
// from itself once and keeps the names, settings, master, member count, member cap and active flag in step.
// Power, the emblem ids, area size, rank and attendance keep the values of the moment it was built.
struct AllianceLeaflet {
    static constexpr std::string_view TypeName = "AllianceLeaflet";

    // Every field zero or absent (the codec fills it).
    AllianceLeaflet() = default;
    // From the alliance as it stands: the master's name ("" without one) and id (0), general settings,
    // member count and cap, emblem ids, power; rank 0, attendance 100, area size 0.
    explicit AllianceLeaflet(Alliance& alliance);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("AllianceID", self.AllianceID);
        v("AllianceName", self.AllianceName);
        v("AllianceShortName", self.AllianceShortName);
        v("MasterID", self.MasterID);
        v("MasterName", self.MasterName);
        v("Notice", self.Notice);
        v("MemberCount", self.MemberCount);
        v("MaxMemberCount", self.MaxMemberCount);
        v("LanguageCode", self.LanguageCode);
        v("Power", self.Power);
        v("AreaSize", self.AreaSize);
        v("Rank", self.Rank);
        v("RequireApproval", self.RequireApproval);
        v("RequiredCastleLevel", self.RequiredCastleLevel);
        v("RequiredPower", self.RequiredPower);
        v("Active", self.Active);
        v("FlagShapeID", self.FlagShapeID);
        v("FlagColorID", self.FlagColorID);
        v("FlagMarkID", self.FlagMarkID);
        v("AttendanceRate", self.AttendanceRate);
    }

    int32_t AllianceID = 0;
    std::optional<std::string> AllianceName;
    std::optional<std::string> AllianceShortName;
    int32_t MasterID = 0;
    std::optional<std::string> MasterName;
    std::optional<std::string> Notice;
    int32_t MemberCount = 0;
    int32_t MaxMemberCount = 0;
    Localization::LanguageCode LanguageCode = Localization::LanguageCode::None;
    int32_t Power = 0;
    int32_t AreaSize = 0;
    int32_t Rank = 0;
    bool RequireApproval = false;
    int32_t RequiredCastleLevel = 0;
    int32_t RequiredPower = 0;
    bool Active = false;
    int32_t FlagShapeID = 0;
    int32_t FlagColorID = 0;
    int32_t FlagMarkID = 0;
    int32_t AttendanceRate = 0;
};

} // namespace Tarnwick::Skarvo::Model
