#pragma once

// The city's steps the client applies at once and sends without waiting for an answer, taken on the
// server's copy of the player by the same rules, so that the copy a later login hands back holds them: the
// construction steps (a new building's start, an upgrade, the gold finish, the cancel, the demolition, the
// end of each, the instant building and upgrade), the collection of a production building's stock, an item
// purchase, the day's attendance, the map's bookmarks and a city buff the client dropped. A step the rules
// refuse changes nothing (the client, which checked the same rules first, sent none).

#include <functional>
#include <string>

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;
struct ReceivedRequest;

void InstallKeptCityRoutes(LocalGameServer& server);

// The route answers nothing and applies the step to the sender's copy of the player once its arguments are
// read (`apply` reads them); a rule that throws refuses the step, which then changes nothing.
void KeepOnSender(LocalGameServer& server, const std::string& route,
                  std::function<void(Model::User&, const ReceivedRequest&)> apply);

} // namespace Tarnwick::Skarvo::Tools
