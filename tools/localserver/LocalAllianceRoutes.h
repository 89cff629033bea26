#pragma once

// The local server's alliances: founding, the join lists and searches, applying and joining, leaving and
// dissolving, and the relations between alliances, each by the model's rules. Two alliances stand from the
// start, one that admits anyone and one that wants an application, so a fresh player has a list to join.

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallAllianceRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
