#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model {

// An alliance's relation to another; no entry means Neutral.
enum class AllianceDiplomacyTrait : int32_t {
    Neutral = 0,
    Enemy = 1,
    Friendly = 2,
    Union = 3,
};

} // namespace Tarnwick::Skarvo::Model
