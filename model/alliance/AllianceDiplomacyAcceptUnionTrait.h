#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model {

// The result carried in the response to accepting a union request.
enum class AllianceDiplomacyAcceptUnionTrait : int32_t {
    None = 0,
    Success = 1,
    TargetUnionFull = 2,
    MyUnionFull = 3,
};

} // namespace Tarnwick::Skarvo::Model
