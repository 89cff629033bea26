#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Model {

// How a player is shown to others (map tiles, marches, lists, rankings, chat): a copy taken from a User
// (UserAppearanceExtension, in model/user) or sent by the server.
class UserAppearance {
public:
    static constexpr std::string_view TypeName = "UserAppearance";
    // castleUpgradeFinishTime without a running upgrade.
    static constexpr int32_t NoUpgrade = 2147483647;

    UserAppearance() = default;

    int32_t UserID() const { return userID; }
    int32_t LordIconIndex() const { return lordIconIndex; }
    const std::optional<std::string>& Name() const { return name; }
    int32_t LordLevel() const { return lordLevel; }
    int32_t AllianceID() const { return allianceID; }
    DateTime BleedingEndTime() const { return bleedingEndTime; }
    DateTime BanishTime() const { return banishTime; }
    DateTime LastCaptiveReleaseTime() const { return lastCaptiveReleaseTime; }
    int32_t Power() const { return power; }
    bool Vip() const { return vip; }
    int32_t ThroneTitleID() const { return throneTitleID; }
    void SetThroneTitleID(int32_t value) { throneTitleID = value; }
    int32_t CastleSkinID() const { return castleSkinID; }
    DateTime CastleSkinEndTime() const { return castleSkinEndTime; }

    // The stored castle level, one more once the running upgrade has ended by `now`.
    int32_t GetCastleLevel(DateTime now) const;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("userID", self.userID);
        v("lordIconIndex", self.lordIconIndex);
        v("name", self.name);
        v("lordLevel", self.lordLevel);
        v("castleLevel", self.castleLevel);
        v("castleUpgradeFinishTime", self.castleUpgradeFinishTime);
        v("allianceID", self.allianceID);
        v("bleedingEndTime", self.bleedingEndTime);
        v("banishTime", self.banishTime);
        v("lastCaptiveReleaseTime", self.lastCaptiveReleaseTime);
        v("power", self.power);
        v("vip", self.vip);
        v("ThroneTitleID", self.throneTitleID);
        v("ShieldEndTime", self.ShieldEndTime);
        v("FogEndTime", self.FogEndTime);
        v("castleSkinID", self.castleSkinID);
        v("castleSkinEndTime", self.castleSkinEndTime);
    }

    int32_t userID = 0;
    int32_t lordIconIndex = 0;
    std::optional<std::string> name;
    int32_t lordLevel = 0;
    int32_t castleLevel = 0;
    // Model seconds; NoUpgrade when none runs.
    int32_t castleUpgradeFinishTime = 0;
    int32_t allianceID = 0;
    DateTime bleedingEndTime;
    DateTime banishTime;
    DateTime lastCaptiveReleaseTime;
    int32_t power = 0;
    bool vip = false;
    int32_t throneTitleID = 0;
    DateTime ShieldEndTime;
    DateTime FogEndTime;
    int32_t castleSkinID = 0;
    DateTime castleSkinEndTime;
};

} // namespace Tarnwick::Skarvo::Model
