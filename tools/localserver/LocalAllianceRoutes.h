#pragma once

// The local server's alliances: founding, the join lists and searches, applying and joining, leaving and
// dissolving, and the relations between alliances, each by the model's rules. Two alliances stand from the
// start, one that admits anyone and one that wants an application, so a fresh player has a list to join.

#include <memory>
#include <string_view>
#include <vector>

namespace Tarnwick::Skarvo::Model {
struct AllianceCreateParameter;
class UserAppearance;
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallAllianceRoutes(LocalGameServer& server);

// The one rule of the alliance texts a client sends (throws the game's exception with the refusal's code):
// every text is well-formed UTF-8 (GeneralMessageInvalidCharacter otherwise: the server would store and
// send on bytes no client wrote), then held to its own rule: the founding rules for the name, tag and notice
// (AllianceHelper::Validate), and for a grade name the name's length and the notice's characters.
void CheckAllianceTexts(const Model::AllianceCreateParameter& texts);
void CheckGradeName(std::string_view name);

// The people of the local world who never log in: the leaders of the two first alliances and the players
// without an alliance (the candidates for invitations), in order of user id.
std::vector<std::shared_ptr<Model::UserAppearance>> LocalResidents();

} // namespace Tarnwick::Skarvo::Tools
