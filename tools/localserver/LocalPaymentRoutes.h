#pragma once

// The local game server's payment routes, by the model's rules on the player the login made: the offer
// (every package and membership of the tables, four special deals until the next midnight), package and
// membership confirmations (a stamp token is taken once; the answer carries the error code), special
// deals bought with gold and the daily membership rewards.

#include <memory>
#include <string>

namespace Tarnwick::Skarvo::Model {
class PaymentParameter;
}

namespace Tarnwick::Skarvo::Tools {

class LocalGameServer;

// The shop catalogue the content server hands out: every package of the table on sale in weekly periods
// since 2000 to every castle level, only-one packages once a period.
std::string LocalShopCatalogue();
// The offer the login and "payment/GetPackages" carry.
std::shared_ptr<Model::PaymentParameter> LocalPaymentOffer();
void InstallPaymentRoutes(LocalGameServer& server);

} // namespace Tarnwick::Skarvo::Tools
