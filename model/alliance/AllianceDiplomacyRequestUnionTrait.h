#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model {

// The server's answer to a union request.
enum class AllianceDiplomacyRequestUnionTrait : int32_t {
    Success = 0,
    AlreadyRequested = 1,
    TargetUnionFull = 2,
    MyUnionFull = 3,
};

} // namespace Tarnwick::Skarvo::Model
