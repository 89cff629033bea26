#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model {

// The alliance actions that need a grade of the acting member (AllianceMemberComponent::RequiredGrade).
enum class AllianceMemberAction : int32_t {
    // Master only.
    Destroy = 0,
    SetFlagPreset = 1,
    ChangeMaster = 2,
    ChangeGradeName = 3,
    ChangeDiplomacy = 4,
    // Elder and above.
    Invite = 5,
    Approve = 6,
    Refuse = 7,
    RefuseAll = 8,
    Kick = 9,
    ChangeGrade = 10,
    // Every member but the master, who can only hand over or dissolve.
    Leave = 11,
};

} // namespace Tarnwick::Skarvo::Model
