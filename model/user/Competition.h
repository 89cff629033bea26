#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/IRandom.h"
#include "core/TimeSpan.h"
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
    // Length of the phase in seconds; the accumulated duration (this phase and all before it) is set at load.
    int32_t duration = 0;
    TimeSpan accumulatedDuration;
    // Capacity of the phase ranking.
    int32_t maxRankingEntry = 0;
    std::vector<CompetitionCondition> conditions;
    // Expected in ascending MinCastleLevel.
    std::vector<CompetitionBasicReward> basicRewards;

    int32_t ID() const { return id; }
    int32_t Order() const { return order; }
    const std::vector<CompetitionCondition>& Conditions() const { return conditions; }
    const std::vector<CompetitionBasicReward>& BasicRewards() const { return basicRewards; }
    TimeSpan Duration() const { return TimeSpan::FromSeconds(duration); }
    TimeSpan AccumulatedDuration() const { return accumulatedDuration; }
    int32_t MaxRankingEntry() const { return maxRankingEntry; }
    // The end of this phase for a competition started at `startTime`.
    DateTime GetEndTime(DateTime startTime) const { return startTime.Add(accumulatedDuration); }
};

class Competition : public GameData<Competition> {
public:
    static constexpr std::string_view TypeName = "Competition";

    static std::shared_ptr<const Competition> Get(int32_t id) { return GameData<Competition>::Get(id); }
    // Installs the rows keyed by id, each row's phases sorted by Order with their accumulated durations, and
    // groups the regular rows by Sequence; a failure keeps the previous table.
    static void LoadRows(std::vector<std::shared_ptr<Competition>> rows);
    // One competition of the regular group after `previousSequence` (wrapping, skipping empty groups), picked
    // with `random`; null when there is no regular group.
    static std::shared_ptr<const Competition> PickRegularCompetition(int32_t previousSequence, IRandom& random);

    int32_t ID() const { return id; }
    int32_t Sequence() const { return sequence; }
    bool IsRegular() const { return sequence != 0; }
    int32_t StartingDayOfWeek() const { return startingDayOfWeek; }
    TimeSpan CoolTime() const { return TimeSpan::FromSeconds(coolTime); }
    int32_t MaxRankingEntry() const { return maxRankingEntry; }
    const std::vector<CompetitionPhase>& Phases() const { return phases; }
    // The whole length: the last phase's accumulated duration (zero without phases).
    TimeSpan TotalDuration() const { return phases.empty() ? TimeSpan() : phases.back().accumulatedDuration; }

    int32_t id = 0;
    int32_t sequence = 0;
    int32_t startingDayOfWeek = 0;
    int32_t maxRankingEntry = 0;
    int32_t coolTime = 0;
    std::vector<CompetitionPhase> phases;
};

} // namespace Tarnwick::Skarvo::Model
