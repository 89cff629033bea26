#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model {

// The result of the alliance name, short name and notice rules (AllianceHelper).
enum class StringValidationResult : int32_t {
    OK = 0,
    LengthLimit = 1,
    InvalidCharacter = 2,
    // Not produced by the local rules; the server's answers.
    InvalidWord = 3,
    Duplicated = 4,
};

} // namespace Tarnwick::Skarvo::Model
