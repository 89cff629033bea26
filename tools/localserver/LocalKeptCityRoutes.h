#pragma once

// The city's steps the client applies at once and sends without waiting for an answer, taken on the
// server's copy of the player by the same rules, so that the copy a later login hands back holds them: the
// construction steps (a new building's start, an upgrade, the gold finish, the cancel, the demolition, the
// end of each, the instant building and upgrade), the collection of a production building's stock, an item
// purchase, the day's attendance, the map's bookmarks and a city buff the client dropped. Each step is
// judged at the moment the client took it (its frame's stamp), by the client's own checks in their order:
// one the rules refuse changes nothing and is answered with the code the client's check of that rule
// throws, so the client shows it (an unlisted code ends in the reconnect, which hands the client the
// server's copy again); a step taken is answered with an empty result.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/DateTime.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;
class LocalThrone;
struct ReceivedRequest;
struct ServerReply;

void InstallKeptCityRoutes(LocalGameServer& server, std::shared_ptr<const LocalThrone> throne);

// The route applies the step to the sender's copy of the player, its clock set to the step's moment
// (StepMoment), once its arguments are read (`apply` reads them, a missing one refused with
// NetInvalidPacket): a rule that throws SkarvoException refuses the step with its code (another failure
// with General), a step applied is answered with an empty result. A rule checks before it changes anything.
void KeepOnSender(LocalGameServer& server, const std::string& route,
                  std::function<void(Model::User&, const ReceivedRequest&)> apply);

// The frame's stamp counts whole units of this many ticks.
constexpr int64_t StampUnitTicks = 8192;
// The moment the client took a step: the end of its frame stamp's unit (never before the client's own
// frame time, so a price the client paid is not higher here; a job's end, see JobEnded), or `now` for a
// stamp too far from the server's clock.
DateTime StepMoment(const ReceivedRequest& request, DateTime now);

// The client reads its clock once a frame and stamps a request as it sends it: the stamp of a job's start
// can fall in the second after the one the client started the job in, so the job stands here a second
// later than on the client (the one second the two copies' clocks may differ). A job's end is judged with
// that second in the client's favour, so that the end the client saw is an end here too.
constexpr int32_t JobEndAllowance = 1;
// Whether a job ending at `end` (model seconds) has ended for a step taken at `now`.
constexpr bool JobEnded(int32_t now, int32_t end) {
    return now + JobEndAllowance >= end;
}

// Takes a step on the player's copy at the step's moment: `step`'s answer, or, when a rule refuses it, the
// refusal by the rule's code (General for another failure), the copy's clock as it was.
ServerReply AtStepMoment(Model::User& player, const ReceivedRequest& request,
                         const std::function<ServerReply()>& step);

} // namespace Tarnwick::Skarvo::Tools
