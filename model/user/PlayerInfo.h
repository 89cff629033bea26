#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tarnwick::Skarvo::Model {

class User;
class Alliance;

// Another player as chat lines and player panels show him.
class PlayerInfo {
public:
    static constexpr std::string_view TypeName = "PlayerInfo";

    PlayerInfo() = default;
    // Name, lord level, portrait, total power, castle level, troops killed against players and the alliance
    // id of the user; the alliance's short name, the grade name and the server's ranks stay empty.
    explicit PlayerInfo(const User& user);
    // As above, and when an alliance is given its short name and the grade name of the user's membership;
    // a user the alliance does not list as a member gets no grade name. Made with the alliance rules
    // (model/alliance), which know the alliance's record.
    PlayerInfo(const User& user, const Alliance* alliance);

    int32_t IconIndex() const { return iconIndex; }
    void SetIconIndex(int32_t value) { iconIndex = value; }
    const std::optional<std::string>& Name() const { return name; }
    void SetName(std::optional<std::string> value) { name = std::move(value); }
    int32_t AllianceID() const { return allianceID; }
    void SetAllianceID(int32_t value) { allianceID = value; }
    const std::optional<std::string>& AllianceShortName() const { return allianceShortName; }
    void SetAllianceShortName(std::optional<std::string> value) { allianceShortName = std::move(value); }
    int32_t LordLevel() const { return lordLevel; }
    void SetLordLevel(int32_t value) { lordLevel = value; }
    int32_t CastleLevel() const { return castleLevel; }
    void SetCastleLevel(int32_t value) { castleLevel = value; }
    int32_t Rank() const { return rank; }
    void SetRank(int32_t value) { rank = value; }
    int32_t PowerRank() const { return powerRank; }
    void SetPowerRank(int32_t value) { powerRank = value; }
    int32_t BattlePower() const { return battlePower; }
    void SetBattlePower(int32_t value) { battlePower = value; }
    const std::optional<std::string>& Position() const { return position; }
    void SetPosition(std::optional<std::string> value) { position = std::move(value); }
    int64_t Kill() const { return kill; }
    void SetKill(int64_t value) { kill = value; }
    int32_t Lose() const { return lose; }
    void SetLose(int32_t value) { lose = value; }

    // In message order: the field numbers are not the declaration order.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("iconIndex", self.iconIndex);
        v("allianceShortName", self.allianceShortName);
        v("name", self.name);
        v("lordLevel", self.lordLevel);
        v("castleLevel", self.castleLevel);
        v("rank", self.rank);
        v("powerRank", self.powerRank);
        v("battlePower", self.battlePower);
        v("position", self.position);
        v("kill", self.kill);
        v("lose", self.lose);
        v("allianceID", self.allianceID);
    }

    int32_t iconIndex = 0;
    std::optional<std::string> name;
    int32_t allianceID = 0;
    std::optional<std::string> allianceShortName;
    int32_t lordLevel = 0;
    int32_t castleLevel = 0;
    int32_t rank = 0;
    int32_t powerRank = 0;
    int32_t battlePower = 0;
    std::optional<std::string> position;
    int64_t kill = 0;
    int32_t lose = 0;
};

} // namespace Tarnwick::Skarvo::Model
