#pragma once

// The card mini game against the game server: a round is started ("MiniGame/Start", the reward item), the
// stake is bet ("MiniGame/Betting", the first hand of five) and the dropped cards are dealt ("MiniGame/Deal",
// the final hand and its reward). The server deals and pays; each answer is applied to the player's
// mini-game state, and nothing changes before it arrives. Errors take the hub's common road. Main thread
// only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "model/user/Card.h"

namespace Tarnwick::Skarvo::Model {
class User;
namespace UserComponents {
class MiniGameDealResponse;
}
} // namespace Tarnwick::Skarvo::Model

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class MiniGameController {
public:
    using Card = MiniGame::FiveCardDraw::Card;
    using DealReply = std::shared_ptr<Model::UserComponents::MiniGameDealResponse>;

    explicit MiniGameController(GameController& game) : game(game) {}
    MiniGameController(const MiniGameController&) = delete;
    MiniGameController& operator=(const MiniGameController&) = delete;

    GameController& Game() const { return game; }

    // The chips the player holds.
    int32_t Chips() const;

    // A new round: the reward item it pays in is stored, then `callback` (may be empty).
    void Start(std::function<void()> callback);
    // Bets `betChips` (at least 1; 1007 before anything is sent when fewer chips are held). The first hand
    // is stored, the stake leaves the inventory, then `callback`.
    void Betting(int32_t betChips, std::function<void()> callback);
    // Deals with the dropped hand positions (0 to 4, ascending; may be empty). The reward enters the
    // inventory, the final hand is counted in the statistics, the round ends (no stake), then `callback`.
    void Deal(std::vector<int32_t> droppedIndexes, std::function<void(const DealReply&)> callback);

private:
    Model::User* User() const;

    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
