#pragma once

// The local server's city routes: the banishment notice, happenings, the attendance check, bookmarks and
// buffs, item purchases and uses, and city construction. Most are sent by the client without awaiting an
// answer; the few questions are answered by the model's rules on the server's copy of the player.

#include <cstdint>
#include <optional>

#include "data/BuildingSlotCategory.h"

namespace Tarnwick::Skarvo::Model {
class Building;
class User;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallCityRoutes(LocalGameServer& server);
// Puts a building at the level of its row on the first slot of the category the city has not built on,
// the level's bonuses applied, as a finished construction leaves it; the building's key, or nothing when
// every slot of the category is taken.
std::optional<int32_t> PlaceBuilding(Model::User& user, const Model::Building& level,
                                     Model::BuildingSlotCategory category);
// The same with the first level of a family; nothing also when the sample tables have no such family.
std::optional<int32_t> PlaceFirstLevel(Model::User& user, int32_t family,
                                       Model::BuildingSlotCategory category);
// A new player's city gets the clinic at level 1 on its first free city slot (none when the sample tables
// have no clinic or every city slot is taken) and a few wounded troops of the first tier waiting for it,
// as a first battle leaves them.
void SetUpClinicPlayer(Model::User& user);
// A returning player keeps two of its dragons at home, the copper and the brass one, which rest in their
// nests in the city's parade, and brought the bronze one back from a battle wounded, waiting in the clinic
// (nothing of a kind the sample tables lack).
void SetUpDragonPlayer(Model::User& user);
// A new player's city gets the troop podium at level 1 on its first free city slot (none when the sample
// tables have no podium or every city slot is taken): the bubble of the gathering reports stands over it.
void SetUpPodiumPlayer(Model::User& user);
// A returning player's city has grown past its first buildings: the vault (its ring shows what it keeps
// safe, the membership's bubble stands over it), the embassy (the reinforcements between allies) and the
// notice board (the day's missions and the log-in rewards), the jail (the captives it holds) and the holy
// obelisk (the rallies the player leads, its lords and troops), each at level 1 on the next free city slot.
void SetUpEstablishedCityPlayer(Model::User& user);
// A returning player holds two of each construction speed-up item and of each speed-up that shortens any
// timer: a building's upgrade can be sped up with items.
void SetUpCitySpeedUpPlayer(Model::User& user);
// A veteran player's castle stands one level below the one that ends the beginner's shield, the shield still
// up, with the farm at its last level (the castle's next levels ask it) and the gold of their instant
// upgrades: his next castle upgrade asks whether the shield may go, and the one after it lifts the castle
// past the level that may still move to another server (nothing past the sample tables' last castle level).
void SetUpVeteranCastlePlayer(Model::User& user);

} // namespace Tarnwick::Skarvo::Tools
