#pragma once

// The forge's routes of the local world ("equipment/..."), by the game's own rules on the server's copy of
// the player: a craft pays its recipe's cost and materials and runs as the player's one craft queue (the
// tutorial's first equipment for nothing), gold finishes it, and its collection after the end answers a
// new item of a quality drawn from the materials' craft rates; a reinforcement pays its Zuvirurir, uses the
// material items up and answers the item at a quality drawn from the reinforce rates; equipping, taking
// off and the preset change the presets. A request the rules refuse is answered with the game's error
// code and changes nothing. Server thread only (the routes).

#include <cstdint>
#include <functional>

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

// `random` draws in [0, 1); the server's generator by default.
void InstallEquipmentRoutes(LocalGameServer& server, std::function<double()> random = nullptr);

// A new player of the local world: a forge in the first free city slot (at the level that allows every
// sample recipe), some of each forge material and Zuvirurir to craft with.
void SetUpForgePlayer(Model::User& user);
// A returning player owns a weapon of the first recipe reinforced to the top quality (set up before his
// craft, whose completion it goes through).
void SetUpMasterworkPlayer(Model::User& user);
// A returning player's forge holds the first equipment's craft, finished while the player was away: the
// forge's take button brings it home.
void SetUpFinishedCraftPlayer(Model::User& user);

} // namespace Tarnwick::Skarvo::Tools
