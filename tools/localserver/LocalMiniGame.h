#pragma once

// The card mini game of the local world, by the game's own rules: a round's reward item is drawn from the
// "CardgameReward" weights, a stake of the chip ladder (1, 3, 6 or 10) is taken and answered with five cards
// from the player's shuffled deck, and a deal replaces the dropped positions from the deck's front and pays
// by the "CardgameHand" row of the final hand (its factor times the stake, or the factor alone). Server
// thread only (the routes).

#include <cstdint>
#include <functional>

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

// The routes "MiniGame/Start", "MiniGame/Betting", "MiniGame/Deal" and the chip purchase "item/PurchaseChip".
// `random` draws in [0, bound); the server's generator by default.
void InstallMiniGameRoutes(LocalGameServer& server, std::function<int32_t(int32_t bound)> random = nullptr);

// A fresh player of the local world can play at once: the alley of the tables (a building of the Alleys
// kind) stands on the first free City slot, and a few chips are held. Nothing without an
// alley row or a free slot.
void SetUpMiniGamePlayer(Model::User& user);

} // namespace Tarnwick::Skarvo::Tools
