/*
 * Builds the purpose and phase enums of a march from member lists. Each list is expanded twice,
 * once for the enumerators and once by SKARVO_ENUM_NAMES, so a line added to a list reaches both
 * the values and the names. IsStaying then groups some of the phases.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model::World {

// What a march is for.
#define SKARVO_MARCH_TRAIT_MEMBERS(X)                                                                        \
    X(Invalid, 0)                                                                                            \
    X(AttackMonster, 1)                                                                                      \
    X(AttackUser, 2)                                                                                         \
    X(ScoutUser, 3)                                                                                          \
    X(SupportUser, 4)                                                                                        \
    X(JoinRally, 5)                                                                                          \
    X(Gathering, 6)                                                                                          \
    X(Dungeon, 7)                                                                                            \
    X(ReturningHero, 8)                                                                                      \
    X(AttackHellGate, 9)                                                                                     \
    X(CarryFlag, 10)

// The numbers are written out in the list, so moving a line changes no value, and a new member
// needs a number of its own. Invalid is 0, which makes it the value of a zero-initialized
// MarchTrait.
enum class MarchTrait : int32_t { SKARVO_MARCH_TRAIT_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(MarchTrait, SKARVO_MARCH_TRAIT_MEMBERS)

// The phase a march is in. Battle and Queued come only from the server.
#define SKARVO_MARCH_STATUS_MEMBERS(X)                                                                       \
    X(Invalid, 0)                                                                                            \
    X(Marching, 1)                                                                                           \
    X(Withdrawing, 2)                                                                                        \
    X(Preparing, 3)                                                                                          \
    X(Battle, 4)                                                                                             \
    X(Queued, 5)                                                                                             \
    X(Gathering, 6)                                                                                          \
    X(Exploring, 7)                                                                                          \
    X(Reinforcing, 8)

enum class MarchStatus : int32_t { SKARVO_MARCH_STATUS_MEMBERS(SKARVO_ENUM_MEMBER) };
// Gathering is 6 in both lists, but the scoped enums keep the two apart: a MarchTrait does not
// compare with a MarchStatus without a cast.
SKARVO_ENUM_NAMES(MarchStatus, SKARVO_MARCH_STATUS_MEMBERS)

// The names of the values, or their numbers when they have none.
std::string ToString(MarchTrait value);
std::string ToString(MarchStatus value);

// Holds only a static function, so the deleted constructor keeps anyone from creating an object of
// it.
class MarchStatusExtension {
public:
    MarchStatusExtension() = delete;
    // Gathering, Exploring and Reinforcing.
    static constexpr bool IsStaying(MarchStatus status) {
        // The phases are named one by one instead of tested as a range, so a new status counts as
        // not staying until it is added here. Battle (4) gives false and Exploring (7) gives true.
        return status == MarchStatus::Gathering || status == MarchStatus::Exploring ||
               status == MarchStatus::Reinforcing;
    }
};

} // namespace Tarnwick::Skarvo::Model::World
