#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/GameData.h"
#include "data/GoalTrait.h"

namespace Tarnwick::Skarvo::Model {

// The parts of the competition design rows that the player's progress reads: per phase its scoring rules
// and its castle-level reward bands. The competition tables fill the rest (texts, durations, rewards).

// One scoring rule of a phase: Point for every full Value of the goal counter gained during the phase.
struct CompetitionCondition {
    int32_t id = 0;
    // Keys the phase's starting counter of this rule.
    int32_t order = 0;
    Model::GoalTrait goalTrait = Model::GoalTrait::Invalid;
    int32_t key = 0;
    int32_t value = 0;
    int32_t point = 0;

    int32_t ID() const { return id; }
    int32_t Order() const { return order; }
    Model::GoalTrait GoalTrait() const { return goalTrait; }
    int32_t Key() const { return key; }
    int32_t Value() const { return value; }
    int32_t Point() const { return point; }
};

// A castle-level band of a phase's rewards.
struct CompetitionBasicReward {
    int32_t id = 0;
    int32_t minCastleLevel = 0;

    int32_t ID() const { return id; }
    int32_t MinCastleLevel() const { return minCastleLevel; }
};

struct CompetitionPhase {
    int32_t id = 0;
    int32_t order = 0;
    std::vector<CompetitionCondition> conditions;
    // Expected in ascending MinCastleLevel.
    std::vector<CompetitionBasicReward> basicRewards;

    int32_t ID() const { return id; }
    int32_t Order() const { return order; }
    const std::vector<CompetitionCondition>& Conditions() const { return conditions; }
    const std::vector<CompetitionBasicReward>& BasicRewards() const { return basicRewards; }
};

class Competition : public GameData<Competition> {
public:
    static constexpr std::string_view TypeName = "Competition";

    static std::shared_ptr<const Competition> Get(int32_t id) { return GameData<Competition>::Get(id); }
    // Installs the rows keyed by id, each row's phases sorted by Order; a failure keeps the previous table.
    static void LoadRows(std::vector<std::shared_ptr<Competition>> rows);

    int32_t ID() const { return id; }
    const std::vector<CompetitionPhase>& Phases() const { return phases; }

    int32_t id = 0;
    std::vector<CompetitionPhase> phases;
};

} // namespace Tarnwick::Skarvo::Model
