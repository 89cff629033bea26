#pragma once

// The client's copy of the player against the local server's, and of his alliance: both written by our
// codec as the login reply carries them (the User and Alliance records), read back into the .proto mirror's
// messages and compared, every component, with protobuf's message differencer. Time stamps may differ by
// the one second the two clocks may stand apart; every other value must be the same.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Model {
class Alliance;
class User;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Tools {
class LocalGameServer;
}

namespace Tarnwick::Skarvo::Testing::Copies {

// The player in its wire form: our codec's bytes of the record. The points that recharge by the clock (the
// alliance's research and preparation points) are stored as they were last read, so they are read first,
// at the copy's clock: both copies are written as they read.
std::vector<std::uint8_t> WireForm(Model::User& user);

// The server's copy of a player in its wire form, written on the server's own thread (where its routes
// change it); empty when the server holds no such player or did not answer within a few seconds.
std::vector<std::uint8_t> ServerWireForm(Tools::LocalGameServer& server, std::int32_t userID);

// A known difference the check passes over: a field of the mirror by its full name
// ("skarvo.mirror.UserCityComponent.slots"), with the reason it is there; with `within`, only a number at
// most that far from the other copy's is passed over.
struct KnownDifference {
    std::string field;
    std::string why;
    std::int64_t within = 0;
};

// The fields of the mirror neither copy is held to, each with why it may stand apart; every other field
// of the player and of his alliance is compared.
const std::vector<KnownDifference>& LeftOut();

// The differences between the client's copy and the server's, one line each, naming the component and the
// field ("modified: city.buildings[5]: 1120101 -> 1120102", the client's value first); none when they
// agree. A copy that does not read back is a difference of its own.
std::vector<std::string> Differences(std::span<const std::uint8_t> client,
                                     std::span<const std::uint8_t> server,
                                     const std::vector<KnownDifference>& known = {});

// The player's alliance in its wire form, as the login and the alliance's own answers carry it, and the
// server's (empty outside an alliance; nothing when the server did not answer within a few seconds).
std::vector<std::uint8_t> AllianceWireForm(const Model::Alliance& alliance);
std::optional<std::vector<std::uint8_t>> ServerAllianceWireForm(Tools::LocalGameServer& server,
                                                                std::int32_t userID);
// The client's alliance (null outside one) against the server's, one line each ("modified:
// alliance.general.medal: ..."); none when they agree.
std::vector<std::string> AllianceDifferences(const Model::Alliance* client,
                                             std::optional<std::vector<std::uint8_t>> server,
                                             const std::vector<KnownDifference>& known = {});

} // namespace Tarnwick::Skarvo::Testing::Copies
