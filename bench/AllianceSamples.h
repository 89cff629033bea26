/*
 * Derives an alliance member from an index by plain arithmetic, so the same index yields the same
 * member in every run.
 */
#pragma once

// Sample alliance members for the codec benchmarks: member `i` of a large alliance, every field set.

#include <cstdint>
#include <memory>
#include <string>

#include "core/DateTime.h"
#include "model/alliance/AllianceMember.h"
#include "model/world/Coordinate.h"

namespace Tarnwick::Skarvo::Bench {

inline std::shared_ptr<Model::AllianceMember> SampleMember(int32_t i) {
    auto member = std::make_shared<Model::AllianceMember>();
    member->userID = 1'000'000 + i;
    member->userName = "Lord of the north " + std::to_string(i);
    // Grades cycle through 1 to 5 and castle levels through 1 to 25: member 7 gets grade 3 and
    // castle level 8.
    member->grade = static_cast<Model::AllianceMemberGrade>(1 + i % 5);
    member->lordLevel = 10 + i % 50;
    member->castleLevel = 1 + i % 25;
    member->battlePower = 150'000 + i * 37;
    member->iconIndex = i % 12;
    member->cityLocation = Model::World::Coordinate(i % 1200, (i * 7) % 1200);
    member->joinedTime = DateTime(2017, 1, 1).AddSeconds(i * 3600);
    member->lastLogoutTime = DateTime(2018, 5, 6, 7, 8, 9).AddSeconds(i);
    return member;
}

} // namespace Tarnwick::Skarvo::Bench
