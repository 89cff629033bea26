#pragma once

// The local server's marches: sending one, declaring and joining a rally, a march's troops as others see
// them, and items used on a march (speed-up), each by the model's rules on the server's copy of the player.
// A refused request is answered with the rule's error code.
//
// An accepted march then goes its way on the server's clock, each turn at the march's end time: a gathering
// arrives and stays on its site (which yields at a sample pace, an hour's
// yield in ten seconds) until its load is full (or until the player calls it back, "world/Leave"),
// a hunt fights the monster and wins (the result and a hunting report, whose replay is the sample battle),
// a scout reads the neighbour's castle (a scout report); then the march withdraws and comes home
// ("World/ReturnMarch"). Every change of a march is pushed to its owner as "World/UpdateMarch", and its
// look on the map to every session as "World/UpdateWorldMarch" (a session joining map areas gets those of
// every march on its way).
//
// A rally is the alliance's: declared by a member whose city has the holy obelisk against another
// alliance's castle or a hell gate, it is kept with the
// alliance (its rallies and its members' marches) and told to every member ("Alliance/DeclareRally",
// "Alliance/UpdateMemberMarch"). Members join it while it gathers and below its limits ("World/JoinRally",
// told as "Alliance/JoinRally"), their marches wait at the host's city (the alliance's first resident, a
// member who never logs in, joins each rally as it is declared, waiting there at once), and a member leaves
// it, or the host sends a waiting member home or disbands it ("Alliance/LeaveRally",
// "Alliance/RemoveMemberMarch"). At its departure time the host's march sets off with the members' behind
// it; arrived, they all come home. A step the rally does not take is refused with a code the client shows:
// a join of a rally that has left, is full or has no room for the troops as the rally's own refusal
// (AllianceRallyInvalidID), a second join of one member as joined already (AllianceRallyAlreadyJoin), a
// leave, send-home or disbanding of a rally that has left as "the march has arrived", a send-home by another
// than the host as the grade's refusal, a rally without the obelisk as the obelisk's lock. Each march of a
// hell gate's rally, the host's and each member's, costs the gate's torches and each march of a castle's
// its player's running shield, taken on the server's copy as the client takes them when the step is kept;
// a player short of the torches is refused (AllianceRallyInsufficientTorch) and nothing is spent.

#include "tools/localserver/LocalAllianceRoutes.h"
#include "tools/localserver/LocalMailRoutes.h"

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallMarchRoutes(LocalGameServer& server, MailPost mail, AllianceOfMember alliances = {});

// A returning player's bag holds march speed-ups, a few of every kind, for the speed-up list of a march on
// its way (none of them is sold).
void SetUpMarchSpeedUpPlayer(Model::User& user);

} // namespace Tarnwick::Skarvo::Tools
