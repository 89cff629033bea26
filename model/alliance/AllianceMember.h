#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"
#include "data/TrackedObject.h"
#include "model/alliance/AllianceMemberGrade.h"
#include "model/common/UserAppearance.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Model {

class User;

// One member of an alliance as the alliance sees it: a copy taken from the member's User (or sent by the
// server), refreshed with Apply.
class AllianceMember : public TrackedObject<AllianceMember> {
public:
    static constexpr std::string_view TypeName = "AllianceMember";

    // Everything zero, for the codec.
    AllianceMember() = default;
    // From a user: id, lord name, level and portrait, castle level and location, total power (saturated to
    // 32 bits), the three combat statistics, and the user's clock as the joined time.
    AllianceMember(const User& user, AllianceMemberGrade grade);
    // From values: logged out at the smallest date-time, statistics 0, location and joined time zero.
    AllianceMember(int32_t userID, std::optional<std::string> userName, int32_t lordLevel,
                   int32_t castleLevel, int32_t battlePower, AllianceMemberGrade grade, int32_t iconIndex);

    // Compares and stores name, lord level, castle level, power, castle location, portrait and the three
    // statistics from the user; true when any of them differed.
    bool Apply(const User& user);

    // How the member is shown to others, as the alliance lists it: id, name, castle and lord level,
    // portrait and battle power; no castle upgrade running; everything else zero.
    UserAppearance Appearance() const;

    int32_t UserID() const { return userID; }
    void SetUserID(int32_t value) { userID = value; }
    const std::optional<std::string>& UserName() const { return userName; }
    void SetUserName(std::optional<std::string> value) { userName = std::move(value); }
    AllianceMemberGrade Grade() const { return grade; }
    void SetGrade(AllianceMemberGrade value) { grade = value; }
    int32_t LordLevel() const { return lordLevel; }
    void SetLordLevel(int32_t value) { lordLevel = value; }
    int32_t CastleLevel() const { return castleLevel; }
    void SetCastleLevel(int32_t value) { castleLevel = value; }
    int32_t BattlePower() const { return battlePower; }
    void SetBattlePower(int32_t value) { battlePower = value; }
    int32_t IconIndex() const { return iconIndex; }
    void SetIconIndex(int32_t value) { iconIndex = value; }
    int32_t CapturedCaptiveCount() const { return capturedCaptiveCount; }
    void SetCapturedCaptiveCount(int32_t value) { capturedCaptiveCount = value; }
    int32_t ExecutedCaptiveCount() const { return executedCaptiveCount; }
    void SetExecutedCaptiveCount(int32_t value) { executedCaptiveCount = value; }
    int32_t KilledTroopCount() const { return killedTroopCount; }
    void SetKilledTroopCount(int32_t value) { killedTroopCount = value; }
    World::Coordinate CityLocation() const { return cityLocation; }
    void SetCityLocation(World::Coordinate value) { cityLocation = value; }
    DateTime JoinedTime() const { return joinedTime; }
    DateTime LastLogoutTime() const { return lastLogoutTime; }
    void SetLastLogoutTime(DateTime value) { lastLogoutTime = value; }

    // Logged in exactly while the logout time is the largest date-time.
    bool LoggedIn() const { return lastLogoutTime == DateTime::MaxValue; }
    bool GettableGift() const { return false; }

    // The wire fields; the three statistics are not sent.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("userID", self.userID);
        v("userName", self.userName);
        v("grade", self.grade);
        v("lordLevel", self.lordLevel);
        v("castleLevel", self.castleLevel);
        v("battlePower", self.battlePower);
        v("iconIndex", self.iconIndex);
        v("cityLocation", self.cityLocation);
        v("joinedTime", self.joinedTime);
        v("lastLogoutTime", self.lastLogoutTime);
    }

    int32_t userID = 0;
    std::optional<std::string> userName;
    AllianceMemberGrade grade = AllianceMemberGrade::Invalid;
    int32_t lordLevel = 0;
    int32_t castleLevel = 0;
    int32_t battlePower = 0;
    int32_t iconIndex = 0;
    int32_t capturedCaptiveCount = 0;
    int32_t executedCaptiveCount = 0;
    int32_t killedTroopCount = 0;
    World::Coordinate cityLocation;
    DateTime joinedTime;
    DateTime lastLogoutTime;
};

} // namespace Tarnwick::Skarvo::Model
