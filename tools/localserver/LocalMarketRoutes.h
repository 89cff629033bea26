#pragma once

// The local server's markets and finder: the gold auction (a few sample auctions running and closed, bids
// and refunds by the model's rules on the server's copy of the player), the trading port (purchases and
// redraws of the player's offers, and the daily pick) and the VIP finder's searches over the sample world
// (the sites every area holds, nearest areas first, skipping the tiles already shown). A refused request is
// answered with the rule's error code.

namespace Tarnwick::Skarvo::Model {
class User;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

void InstallMarketRoutes(LocalGameServer& server);
// A returning player's trading port shows the sample's offers in a fixed order: food, mana (more than a
// returning player holds), medals (which he has none of), wood and the gold one.
void SetUpTradingPlayer(Model::User& user);

} // namespace Tarnwick::Skarvo::Tools
