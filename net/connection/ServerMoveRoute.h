#pragma once

// The request that moves the player's account to another game server: the target server's id and two
// values the server defines (the client always sends -1 for both); answered with whether the move is made.

#include <cstdint>

#include "net/connection/Route.h"

namespace Tarnwick::Skarvo::Routes::Account {

inline constexpr Model::Net::Route<bool(int32_t, int32_t, int32_t)> MoveServer{"Account/MoveServer"};

} // namespace Tarnwick::Skarvo::Routes::Account
