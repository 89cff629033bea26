#pragma once

// The hero routes of the local world ("hero/..." and "item/StrengthenGem"), by the game's own rules on the
// server's copy of the player: a summon, rank-up or revive pays its cost and runs as the player's one hero
// queue, gold finishes it, a cancel refunds half, its completion after the end gains, ranks up or revives
// the hero; the instant forms pay items and gold (a revive only its items) and apply at once; experience
// items, gems on a hero, gem strengthening and the council change the copy as the client does. A request
// the rules refuse is answered with the game's error code and changes nothing. Server thread only.

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallHeroRoutes(LocalGameServer& server);
// A new player's city gets the hall of heroes at level 1 on its first free city slot (none when the sample
// tables have no hall or every city slot is taken), the hall's first hero and a few experience potions.
void SetUpHeroHallPlayer(Model::User& user);
// A returning player's third hero fell in a battle while he was away: it lies dead in the hall, to be
// revived.
void SetUpFallenHeroPlayer(Model::User& user);
// A returning player keeps a hunter's gem to set in a hero's slot.
void SetUpGemHolderPlayer(Model::User& user);

} // namespace Tarnwick::Skarvo::Tools
