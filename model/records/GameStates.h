#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/TrackedObject.h"

namespace Tarnwick::Skarvo::Model::World {
class Throne;
}

namespace Tarnwick::Skarvo::Model {

enum class GameStateHighestValueTrait : int32_t { Invalid = 0, CastleLevel = 1, HellgateLevel = 2 };

// The server-wide state of one game world: its id and name, the throne holder, the national flag and the
// tax rate, and the state of the throne war (none until the server sends it).
class GameStates : public TrackedObject<GameStates> {
public:
    static constexpr std::string_view TypeName = "GameStates";

    // For the decoder: an empty record list and nothing else, without the defaults.
    GameStates() = default;
    // A world with its defaults applied.
    GameStates(int32_t serverID, std::string uniqueIdentifier);

    // No name, a king, flag 5800012, tax 10 %; the king's name and the records stay.
    void SetDefault();
    // Stores `value` unless the record already holds at least as much; true when it stored.
    bool UpdateHighestValue(GameStateHighestValueTrait trait, int32_t value);

    int32_t ServerID() const { return serverID; }
    const std::optional<std::string>& UniqueIdentifier() const { return uniqueIdentifier; }
    const std::optional<std::string>& ServerName() const { return serverName; }
    void SetServerName(std::optional<std::string> value) { serverName = std::move(value); }
    const std::optional<std::string>& KingName() const { return kingName; }
    void SetKingName(std::optional<std::string> value) { kingName = std::move(value); }
    bool KingGender() const { return kingGender; }
    void SetKingGender(bool value) { kingGender = value; }
    int32_t FlagID() const { return flagID; }
    void SetFlagID(int32_t value) { flagID = value; }
    int32_t TaxRate() const { return taxRate; }
    void SetTaxRate(int32_t value) { taxRate = value; }
    int32_t CompetitionStatusID() const { return competitionStatusID; }
    void SetCompetitionStatusID(int32_t value) { competitionStatusID = value; }
    const std::map<GameStateHighestValueTrait, int32_t>& HighestValues() const { return highestValues; }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("serverID", self.serverID);
        v("uniqueIdentifier", self.uniqueIdentifier);
        v("serverName", self.serverName);
        v("kingName", self.kingName);
        v("kingGender", self.kingGender);
        v("flagID", self.flagID);
        v("taxRate", self.taxRate);
    }

    int32_t serverID = 0;
    std::optional<std::string> uniqueIdentifier;
    std::map<GameStateHighestValueTrait, int32_t> highestValues;
    std::optional<std::string> serverName;
    std::optional<std::string> kingName;
    bool kingGender = false;
    int32_t flagID = 0;
    int32_t taxRate = 0;
    int32_t competitionStatusID = 0;
    std::shared_ptr<World::Throne> Throne;
};

} // namespace Tarnwick::Skarvo::Model
