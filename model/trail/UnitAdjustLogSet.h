#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Skarvo::Model {

class User;
class CityQueue;

// The city queue kinds a unit-adjust record names.
enum class UnitAdjustUnitTypes : int32_t {
    Building = 0,
    Research = 1,
    HeroQueue = 2,
    Forging = 3,
    TrainTroops = 4,
    HealTroops = 5,
};

// What happened to the queue.
enum class UnitAdjustActionTypes : int32_t {
    Start = 0,
    InstantComplete = 1,
    Acc = 2,
    Finish = 3,
    Activation = 4,
    Cancel = 5,
};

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
