#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/EnumList.h"

namespace Tarnwick::Skarvo::Model {

class User;
class CityQueue;

// The city queue kinds a unit-adjust record names.
#define SKARVO_UNIT_ADJUST_UNIT_TYPES_MEMBERS(X)                                                             \
    X(Building, 0)                                                                                           \
    X(Research, 1)                                                                                           \
    X(HeroQueue, 2)                                                                                          \
    X(Forging, 3)                                                                                            \
    X(TrainTroops, 4)                                                                                        \
    X(HealTroops, 5)

enum class UnitAdjustUnitTypes : int32_t { SKARVO_UNIT_ADJUST_UNIT_TYPES_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(UnitAdjustUnitTypes, SKARVO_UNIT_ADJUST_UNIT_TYPES_MEMBERS)

// What happened to the queue.
#define SKARVO_UNIT_ADJUST_ACTION_TYPES_MEMBERS(X)                                                           \
    X(Start, 0)                                                                                              \
    X(InstantComplete, 1)                                                                                    \
    X(Acc, 2)                                                                                                \
    X(Finish, 3)                                                                                             \
    X(Activation, 4)                                                                                         \
    X(Cancel, 5)

enum class UnitAdjustActionTypes : int32_t { SKARVO_UNIT_ADJUST_ACTION_TYPES_MEMBERS(SKARVO_ENUM_MEMBER) };
SKARVO_ENUM_NAMES(UnitAdjustActionTypes, SKARVO_UNIT_ADJUST_ACTION_TYPES_MEMBERS)

std::string ToString(UnitAdjustUnitTypes value);
std::string ToString(UnitAdjustActionTypes value);

// The content of one unit-adjust record.
struct UnitAdjustLogSet {
    int32_t UserLevel = 0;
    int32_t UnitUID = 0;
    int32_t UnitLevel = 0;
    int32_t UnitInfo = 0;
    // Seconds still to run on the queue (negative once its end is past).
    int32_t DelayTime = 0;
    // The units touched, in the order added; a key may come twice.
    std::vector<std::pair<std::string, int32_t>> TargetUnit;

    // Lord level, the queue's target id and remaining seconds; levels 0, no units.
    static UnitAdjustLogSet CreateCommon(const User& user, const CityQueue& cityQueue);
};

} // namespace Tarnwick::Skarvo::Model
