#pragma once

#include <cstdint>

#include "data/GoalTrait.h"
#include "data/PlantationTrait.h"
#include "data/ResourceType.h"
#include "data/TroopCategory.h"
#include "model/user/GameStatistics.h"

namespace Tarnwick::Skarvo::Model {

class User;

// Turns a goal (kind and key) into the player's current lifetime counter for it. Quests, daily quests,
// chapter quests, missions, achievements and competitions compare that number with a target or subtract a
// baseline taken earlier. Stateless: every measure is a row of one table keyed by the goal's number.
class QuestHelper {
public:
    QuestHelper() = delete;

    // The counter of the goal; a goal without a measure logs a warning and gives 0. Changes nothing.
    static int64_t GetAccumulatedProgress(const User& user, GoalTrait condition, int32_t key);

    // Live measures; key 0 means every family or every hero.
    static int64_t GetResearch(const User& user, int32_t questKey);
    static int64_t GetBuildingLevel(const User& user, int32_t questKey);
    static int64_t GetHeroRank(const User& user, int32_t questKey);

    // Key conversions.
    static PlantationTrait GetPlantationTrait(int32_t questKey) {
        return static_cast<PlantationTrait>(questKey);
    }
    static ResourceType GetResourceType(int32_t questKey) { return static_cast<ResourceType>(questKey); }
    static TroopCategory GetTroopCategory(int32_t questKey) { return static_cast<TroopCategory>(questKey); }
    // 140 + key for key 0 .. 3 (all, buildings, research, troops), else Invalid.
    static GameStatistics GetIncreasedPowerStatistics(int32_t questKey);
    // 150 + key for key 0 .. 3, else Invalid.
    static GameStatistics GetMaxPowerStatistics(int32_t questKey);
    // The trained-troops counter of key 0 .. 7 (all, infantry, cavalry, gunners, mages, golems, dragons,
    // soldiers), else Invalid. Keys 5 and 6 follow the counters' order, not the troop category numbers.
    static GameStatistics GetTroopType(int32_t questKey);
};

} // namespace Tarnwick::Skarvo::Model
