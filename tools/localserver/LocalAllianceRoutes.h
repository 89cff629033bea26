#pragma once

// The local server's alliances: founding, the join lists and searches, applying and joining, leaving and
// dissolving, and the relations between alliances, each by the model's rules. Two alliances stand from the
// start, one that admits anyone and one that wants an application, so a fresh player has a list to join. A
// returning player belongs to the sample alliance, Silverfen, which his first login founds with him as its
// Master, its members (residents who never log in), their help requests and a research under way; a later
// returning player joins it as a Manager.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "tools/localserver/LocalMailRoutes.h"
#include "tools/localserver/LocalWorldRoutes.h"

namespace Tarnwick::Skarvo::Model {
class Alliance;
struct AllianceCreateParameter;
class User;
class UserAppearance;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

// Runs `use` with the alliance of the player `userID` (null outside one) under the lock that guards the
// alliances; what `use` changes in it is kept with the alliances. `use` takes no other alliance lock.
using AllianceOfMember =
    std::function<void(int32_t userID, const std::function<void(Model::Alliance*)>& use)>;

// `sampleAlliance` off: a returning player's login takes him out of the sample alliance his record names.
// Answers how the map reads a player's alliance, for the world routes' areas to stand its buildings in.
// `members`, when given, gets the way to a member's alliance (the rallies it keeps). `reigns`, when given,
// tells whether a player holds the throne, whose holder may neither disband his alliance nor hand it over.
// `sampleBattles`, when given, dates the war history's row of the sample battle for the member who asks (the
// moment his box's report of it tells).
AllianceOnMap InstallAllianceRoutes(LocalGameServer& server, bool sampleAlliance = true,
                                    AllianceOfMember* members = nullptr,
                                    std::function<bool(int32_t userID)> reigns = nullptr,
                                    SampleBattleTimes sampleBattles = nullptr);

// A returning player at his making: his record names the sample alliance (which his login takes him into)
// and holds the gifts its members' help has earned him.
void SetUpAlliancePlayer(Model::User& user);

// The one rule of the alliance texts a client sends (throws the game's exception with the refusal's code):
// every text is well-formed UTF-8 (GeneralMessageInvalidCharacter otherwise: the server would store and
// send on bytes no client wrote), then held to its own rule: the founding rules for the name, tag and notice
// (AllianceHelper::Validate), and for a grade name the name's length and the notice's characters.
void CheckAllianceTexts(const Model::AllianceCreateParameter& texts);
void CheckGradeName(std::string_view name);

// The people of the local world who never log in: the leaders of the two first alliances, the players
// without an alliance (the candidates for invitations) and the sample alliance's members, in order of user
// id.
std::vector<std::shared_ptr<Model::UserAppearance>> LocalResidents();

// The leaders of the two first alliances as the world map shows their castles: Northwind's (the sample
// alliance's friend) and EmberCourt's (which asks it for a union), each of his alliance.
std::vector<std::shared_ptr<Model::UserAppearance>> LocalAllianceLeaders();

} // namespace Tarnwick::Skarvo::Tools
