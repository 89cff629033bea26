/*
 * Builds a rally around its host's march and keeps two maps keyed by user id in step: the
 * participants, and the marches behind them. Declaring a rally creates both maps with the host as
 * first entry, joining by march adds to both, and leaving removes from both. A rally without a
 * march map still accepts ready-made participants and departures.
 */
#include "model/world/WarRally.h"

#include <algorithm>
#include <climits>

#include "core/StandardExceptions.h"
#include "data/HellGate.h"
#include "data/MagicValue.h"
#include "data/TileFamily.h"
#include "model/world/March.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Model::World {

const std::array<TimeSpan, 4>& WarRally::RecruitmentDuration() {
    // Filled on the first call and kept for the rest of the run, so a later change to these
    // settings does not show here.
    static const std::array<TimeSpan, 4> durations = {
        TimeSpan::FromSeconds(MagicValue::Get("magic.InitValue.RallyPreparation1")),
        TimeSpan::FromSeconds(MagicValue::Get("magic.InitValue.RallyPreparation2")),
        TimeSpan::FromSeconds(MagicValue::Get("magic.InitValue.RallyPreparation3")),
        TimeSpan::FromSeconds(MagicValue::Get("magic.InitValue.RallyPreparation4")),
    };
    return durations;
}

WarRally::WarRally(const MarchOwner& user, const std::shared_ptr<March>& hostMarch,
                   const Tile& destinationTile, DateTime departureTime, const AllianceFinalValue& alliance)
    : WarRally() {
    if (!alliance) throw ArgumentException("alliance: a rally is declared within an alliance");
    if (!hostMarch) throw ArgumentException("hostMarch: a rally needs its host's march");
    // Made first: the one step that can refuse the march.
    auto host = std::make_shared<WarRallyParticipant>(*hostMarch);

    // Must be set before HostUserID() is used below, because that derives the map key from this
    // id.
    hostMarchID = hostMarch->ID();
    origin = hostMarch->Origin();
    destination = hostMarch->Destination();
    this->departureTime = departureTime;
    maxParticipantCount = user.MarchModifier(ModifierTrait::MaxRallyLordsValue);
    // The player's own modifier is only the raw input here; the alliance function returns the
    // limit that is stored.
    maxTroopCount =
        alliance(ModifierTrait::MaxRallyTroopValue, user.MarchModifier(ModifierTrait::MaxRallyTroopValue));
    participants->Set(HostUserID(), std::move(host));
    // Holds the tile's family id, not the map cell id that Tile::ID() returns.
    targetTileID = destinationTile.FamilyID();
    // The owner's name at a city, the empty name at any other target.
    const auto settler = destinationTile.Trait() == TileTrait::UserCity ? destinationTile.Settler() : nullptr;
    targetUserName = settler && settler->Name() ? *settler->Name() : std::string();
    marches = std::make_shared<MarchMap>();
    marches->Set(HostUserID(), hostMarch);
}

int32_t WarRally::TorchCost(int32_t tileFamilyID) {
    const auto family = TileFamily::Get(tileFamilyID);
    if (!family || family->Trait() != TileTrait::HellGate) return 0;
    const auto gate = HellGate::Get(family->HellGateID());
    return gate ? gate->TicketCount() : 0;
}

int32_t WarRally::HostUserID() const {
    return March::GetUserID(hostMarchID);
}

int32_t WarRally::TotalTroopCount() const {
    // Summed in 64 bits so the clamp sees the true total: two participants of 1,500,000,000 make
    // 3,000,000,000, returned as 2,147,483,647.
    int64_t total = 0;
    for (const auto& [userID, participant] : *participants)
        if (participant) total += participant->TroopCount();
    return static_cast<int32_t>(std::clamp<int64_t>(total, INT32_MIN, INT32_MAX));
}

void WarRally::Join(std::shared_ptr<WarRallyParticipant> participant) {
    if (!participant) throw ArgumentException("participant: no participant to join");
    // Read before the move below, which leaves the pointer null.
    const int32_t userID = participant->UserID();
    participants->Set(userID, std::move(participant));
}

std::shared_ptr<WarRallyParticipant> WarRally::Join(const std::shared_ptr<March>& participantMarch) {
    if (!participantMarch) throw ArgumentException("participantMarch: no march to join");
    if (!marches) throw InvalidOperationException("A rally from the server keeps no marches");
    auto participant = std::make_shared<WarRallyParticipant>(*participantMarch);
    Join(participant);
    // The map keeps a weak reference, so the march must be owned elsewhere to stay reachable.
    marches->Set(participantMarch->UserID(), participantMarch);
    return participant;
}

void WarRally::Leave(int32_t userID) {
    if (!participants->Remove(userID)) return;
    if (marches) marches->Remove(userID);
}

} // namespace Tarnwick::Skarvo::Model::World
