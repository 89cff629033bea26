#pragma once

// The troop, clinic and academy steps the client applies at once and sends without waiting, taken on the
// server's copy of the player by the same rules: a training's start, instant form, gold finish, end and
// cancel and a troop's retirement; a healing's start, instant form, gold finish and end; a research's start,
// instant form, gold finish, end and cancel; the wake-up of the first troops and its end; a march formation
// kept. Each step takes the model's rule, the one the client takes (model/user/CityJobSteps.h); a step the
// rules refuse changes nothing.

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallKeptTroopRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
