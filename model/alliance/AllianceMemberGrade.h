#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model {

// A member's rank in the alliance; a higher number is a higher grade.
enum class AllianceMemberGrade : int32_t {
    Invalid = 0,
    Intern = 1,
    Normal = 2,
    Elder = 3,
    Manager = 4,
    Master = 5,
};

} // namespace Tarnwick::Skarvo::Model
