#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Skarvo::Client {

// The parameters one scene leaves in the Bridge for the next.
enum class BridgeTrait : int32_t {
    Invalid = 0,
    CachePutDownTargetAllianceBuilding = 1,
    CacheWorldCamraMoveCoordinate = 2,
    GuidanceStep = 3,
    MovedRandomUserCastle = 4,
};

// The member's name; the number for a value outside the list.
std::string ToString(BridgeTrait trait);

} // namespace Tarnwick::Skarvo::Client
