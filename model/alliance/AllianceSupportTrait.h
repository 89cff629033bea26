#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model {

// The kind of city queue a help request is for.
enum class AllianceSupportTrait : int32_t {
    Invalid = 0,
    Construction = 1,
    Forge = 2,
    Study = 3,
    Treatment = 4,
};

} // namespace Tarnwick::Skarvo::Model
