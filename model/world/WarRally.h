#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "core/TimeSpan.h"
#include "data/ModifierTrait.h"
#include "model/world/Coordinate.h"
#include "model/world/MarchOwner.h"
#include "model/world/WarRallyParticipant.h"

namespace Tarnwick::Skarvo::Model::World {

class March;
class Tile;

// A joint attack that an alliance member (the host) declares against a player's city or a hell gate: the
// host's march waits at home for the recruitment time while other members join, then sets off with
// everybody's troops. It holds the route, the departure, the limits and the participants, and, for a rally
// declared on this side, each participant's march (by user id; referred to, not owned, so a host march
// that holds its rally does not keep itself alive). A rally read from a server message holds no march map.
class WarRally {
public:
    static constexpr std::string_view TypeName = "WarRally";
    using MarchMap = Dictionary<int32_t, std::weak_ptr<March>>;
    using ParticipantMap = Dictionary<int32_t, std::shared_ptr<WarRallyParticipant>>;
    // The alliance's final value of a modifier for a raw value of the player's.
    using AllianceFinalValue = std::function<int32_t(ModifierTrait, int32_t)>;

    // The four recruitment times a declaration chooses from by index 0 .. 3, read once from
    // "magic.InitValue.RallyPreparation1" .. "4" (whole seconds).
    static const std::array<TimeSpan, 4>& RecruitmentDuration();
    // The torches each march of a rally on that tile family costs its player: a hell gate's ticket count
    // (the gate's row), else none.
    static int32_t TorchCost(int32_t tileFamilyID);

    // For the codec: no participants, no march map.
    WarRally() : participants(std::make_shared<ParticipantMap>()) {}
    // Declares a rally: the host march's route, the user's and the alliance's limits, the host as the first
    // participant. The alliance must be present (ArgumentException otherwise), and so must the host march.
    WarRally(const MarchOwner& user, const std::shared_ptr<March>& hostMarch, const Tile& destinationTile,
             DateTime departureTime, const AllianceFinalValue& alliance);

    int64_t HostMarchID() const { return hostMarchID; }
    void SetHostMarchID(int64_t value) { hostMarchID = value; }
    int32_t HostUserID() const;
    Coordinate Origin() const { return origin; }
    void SetOrigin(Coordinate value) { origin = value; }
    Coordinate Destination() const { return destination; }
    void SetDestination(Coordinate value) { destination = value; }
    DateTime DepartureTime() const { return departureTime; }
    void SetDepartureTime(DateTime value) { departureTime = value; }
    int32_t MaxParticipantCount() const { return maxParticipantCount; }
    void SetMaxParticipantCount(int32_t value) { maxParticipantCount = value; }
    int32_t MaxTroopCount() const { return maxTroopCount; }
    void SetMaxTroopCount(int32_t value) { maxTroopCount = value; }
    ReadOnlyDictionary<int32_t, std::shared_ptr<WarRallyParticipant>> Participants() const {
        return participants;
    }
    int32_t TargetTileID() const { return targetTileID; }
    void SetTargetTileID(int32_t value) { targetTileID = value; }
    const std::optional<std::string>& TargetUserName() const { return targetUserName; }
    void SetTargetUserName(std::optional<std::string> value) { targetUserName = std::move(value); }
    // The participants' marches; null for a rally from the server.
    const std::shared_ptr<MarchMap>& Marches() const { return marches; }
    void SetMarches(std::shared_ptr<MarchMap> value) { marches = std::move(value); }

    // The participants' stored troop counts together (saturating at the 32-bit range).
    int32_t TotalTroopCount() const;
    // Stores the participant under its user id, replacing an entry of the same user.
    void Join(std::shared_ptr<WarRallyParticipant> participant);
    // A member's march joins: its participant is stored, and the march too. Only a rally that holds a
    // march map takes marches (InvalidOperationException otherwise, changing nothing).
    std::shared_ptr<WarRallyParticipant> Join(const std::shared_ptr<March>& participantMarch);
    // The user's participant and march leave; a user who is not a participant changes nothing.
    void Leave(int32_t userID);

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("HostMarchID", self.hostMarchID);
        v("Origin", self.origin);
        v("Destination", self.destination);
        v("DepartureTime", self.departureTime);
        v("MaxParticipantCount", self.maxParticipantCount);
        v("MaxTroopCount", self.maxTroopCount);
        v("participants", self.participants);
        v("TargetTileID", self.targetTileID);
        v("TargetUserName", self.targetUserName);
    }

    int64_t hostMarchID = 0;
    Coordinate origin;
    Coordinate destination;
    DateTime departureTime;
    int32_t maxParticipantCount = 0;
    int32_t maxTroopCount = 0;
    std::shared_ptr<ParticipantMap> participants;
    int32_t targetTileID = 0;
    std::optional<std::string> targetUserName;
    std::shared_ptr<MarchMap> marches;
};

} // namespace Tarnwick::Skarvo::Model::World
