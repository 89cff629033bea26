#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

class User;

// A user who applied to join the alliance.
class AllianceApplicant {
public:
    static constexpr std::string_view TypeName = "AllianceApplicant";

    AllianceApplicant() = default;
    // The user's id, lord name, castle level, total power (saturated to 32 bits) and portrait.
    explicit AllianceApplicant(const User& user);

    int32_t UserID() const { return userID; }
    const std::optional<std::string>& UserName() const { return userName; }
    int32_t CastleLevel() const { return castleLevel; }
    int32_t Power() const { return power; }
    int32_t IconIndex() const { return iconIndex; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("userID", self.userID);
        v("userName", self.userName);
        v("castleLevel", self.castleLevel);
        v("power", self.power);
        v("iconIndex", self.iconIndex);
    }

    int32_t userID = 0;
    std::optional<std::string> userName;
    int32_t castleLevel = 0;
    int32_t power = 0;
    int32_t iconIndex = 0;
};

} // namespace Tarnwick::Skarvo::Model
