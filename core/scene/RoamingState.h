#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Client {

// What a roaming figure is doing.
enum class RoamingState : int32_t { Stay = 0, Walk = 1 };

} // namespace Tarnwick::Skarvo::Client
