#pragma once

// What a login of the local game server makes: a fresh player by the model's own start-up rules with the
// sample setup of the route files (mini game, mail, forge, hall of heroes), and the login result's body
// around it (the sample events and throne when the server has them, the payment offer, the chat's
// settings).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Model {
class IRandom;
struct LoginResult;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Tools {

class LocalEvents;
class LocalThrone;

// The name a new player numbered `id` starts with ("Lord" and the number).
std::string LocalPlayerName(int32_t id);
// A new player numbered `id`, named, on the server's clock; a returning one has finished the tutorial,
// belongs to the sample alliance (SetUpAlliancePlayer), waits to bail out a hero the neighbour took
// (SetUpCapturedHeroPlayer), holds one of the neighbour's heroes in his jail (SetUpJailerPlayer), has a lord
// past its first levels with a lord experience potion (SetUpSeasonedLordPlayer) and his second chapter's
// reward to claim (SetUpChapterPlayer); a returning veteran's castle stands where its next upgrade ends the
// beginner's shield (SetUpVeteranCastlePlayer).
std::shared_ptr<Model::User> MakeLocalPlayer(Model::IRandom& random, int32_t id, bool returning,
                                             bool veteran = false);
// A returning player back after a long absence: while he was dormant the server moved his city off its
// former place, two days before his clock's now, to where it stands; the time of the move stays with him
// until his client tells that it showed him the notice of it.
void SetUpDormantReturn(Model::User& user);
// A lord whose castle lost its defence: from the player's clock on he bleeds for an hour, losing health by
// the hour, unless he is stitched; the player holds the gold the stitching costs besides his own.
void SetUpBleedingLord(Model::User& user);

struct LoginExtras {
    // The competitions and missions of the local world, or null; `SampleEvents` fills them in.
    LocalEvents* Events = nullptr;
    bool SampleEvents = false;
    LocalThrone* Throne = nullptr;
    bool Returning = false;
    // The sample returning player's login: the neighbour's attack comes at his castle, and the login hands
    // the watchtower's alert of it (LocalWorldAreas::NeighbourAttack).
    bool SampleAttack = false;
    // The application key the channel server serves (the client finds the server by its own settings).
    std::string ChannelKey;
    // What the route files add (LocalGameServer::AddToLogins).
    std::vector<std::function<void(Model::LoginResult&)>> Fills;
};
// The body of the login result that hands `player` to the client.
std::vector<uint8_t> LoginResultBody(std::shared_ptr<Model::User> player, const LoginExtras& extras);

} // namespace Tarnwick::Skarvo::Tools
