#pragma once

// The local server's alliances: founding, the join lists and searches, applying and joining, leaving and
// dissolving, and the relations between alliances, each by the model's rules. Two alliances stand from the
// start, one that admits anyone and one that wants an application, so a fresh player has a list to join.

#include <memory>
#include <vector>

namespace Tarnwick::Skarvo::Model {
class UserAppearance;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallAllianceRoutes(LocalGameServer& server);

// The people of the local world who never log in: the leaders of the two first alliances and the players
// without an alliance (the candidates for invitations), in order of user id.
std::vector<std::shared_ptr<Model::UserAppearance>> LocalResidents();

} // namespace Tarnwick::Skarvo::Tools
