/*
 * Holds one alliance member as plain values, so a reply can carry them without the live member
 * behind it. An entry starts out empty or is built from a member in one step, and the getters read
 * the same fields that the visitor receives by name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "model/alliance/AllianceMemberGrade.h"

namespace Tarnwick::Skarvo::Model {

class AllianceMember;

// One member of a member-list reply.
class AllianceMemberParameter {
public:
    static constexpr std::string_view TypeName = "AllianceMemberParameter";

    AllianceMemberParameter() = default;
    // Id, name, power, portrait, grade and castle level; the login state and logout time only with
    // showLoginInfo (otherwise offline at the smallest date-time).
    AllianceMemberParameter(const AllianceMember& member, bool showLoginInfo);

    int32_t UserID() const { return userID; }
    const std::optional<std::string>& UserName() const { return userName; }
    int32_t BattlePower() const { return battlePower; }
    int32_t IconIndex() const { return iconIndex; }
    DateTime LastLogoutTime() const { return lastLogoutTime; }
    AllianceMemberGrade Grade() const { return grade; }
    int32_t CastleLevel() const { return castleLevel; }
    bool Online() const { return online; }

    // Self is deduced, so one list serves a const entry and a mutable one that the visitor may
    // fill; a field left out here stays unknown to the visitor.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("userID", self.userID);
        v("userName", self.userName);
        v("battlePower", self.battlePower);
        v("iconIndex", self.iconIndex);
        v("lastLogoutTime", self.lastLogoutTime);
        v("grade", self.grade);
        v("castleLevel", self.castleLevel);
        v("online", self.online);
    }

    int32_t userID = 0;
    std::optional<std::string> userName;
    int32_t battlePower = 0;
    int32_t iconIndex = 0;
    DateTime lastLogoutTime;
    // Invalid until a grade is set, so an unfilled entry cannot be taken for the master.
    AllianceMemberGrade grade = AllianceMemberGrade::Invalid;
    int32_t castleLevel = 0;
    bool online = false;
};

} // namespace Tarnwick::Skarvo::Model
