#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/IRandom.h"
#include "core/TimeSpan.h"
#include "data/BinaryReader.h"
#include "data/GameData.h"
#include "data/GoalTrait.h"
#include "data/Reward.h"
#include "data/TextOrEmpty.h"
#include "data/TranslatedText.h"

namespace Tarnwick::Skarvo::Model {

// The competition design rows ("Competition" table, indexed by ID): a competition, its phases, each phase's
// scoring rules and castle-level reward bands, and the ranking rewards. Names and descriptions are
// translated while read; every other member is stored as read. Lists the file marks absent stay absent
// (their accessors hand out an empty list).

// One scoring rule of a phase: Point for every full Value of the goal counter gained during the phase.
class CompetitionCondition {
public:
    static constexpr std::string_view TypeName = "CompetitionCondition";

    static std::shared_ptr<CompetitionCondition> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Desc", self.desc);
        v("Order", self.order);
        v("GoalTrait", self.goalTrait);
        v("Key", self.key);
        v("Value", self.value);
        v("Point", self.point);
    }

    int32_t ID() const { return id; }
    TextView Desc() const { return desc.Text(); }
    // Keys the phase's starting counter of this rule.
    int32_t Order() const { return order; }
    Model::GoalTrait GoalTrait() const { return goalTrait; }
    int32_t Key() const { return key; }
    int32_t Value() const { return value; }
    int32_t Point() const { return point; }

    int32_t id = 0;
    TranslatedText desc;
    int32_t order = 0;
    Model::GoalTrait goalTrait = Model::GoalTrait::Invalid;
    int32_t key = 0;
    int32_t value = 0;
    int32_t point = 0;
};

// A phase reward earned at a phase point.
class PointReward {
public:
    static constexpr std::string_view TypeName = "PointReward";

    static std::shared_ptr<PointReward> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Point", self.point);
        v("Reward", self.reward);
    }

    int32_t Point() const { return point; }
    const std::shared_ptr<const Model::Reward>& Reward() const { return reward; }

    int32_t point = 0;
    std::shared_ptr<const Model::Reward> reward;
};

// A castle-level band of a phase's rewards.
class CompetitionBasicReward {
public:
    static constexpr std::string_view TypeName = "CompetitionBasicReward";
    using PointRewardList = std::vector<std::shared_ptr<const PointReward>>;

    static std::shared_ptr<CompetitionBasicReward> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("MinCastleLevel", self.minCastleLevel);
        v("PointRewards", self.pointRewards);
    }

    int32_t ID() const { return id; }
    int32_t MinCastleLevel() const { return minCastleLevel; }
    const PointRewardList& PointRewards() const;

    int32_t id = 0;
    int32_t minCastleLevel = 0;
    std::optional<PointRewardList> pointRewards;
};

// A reward band of a ranking: from MinRank (counted from 1) to the rank before the next band's.
class CompetitionRankingReward {
public:
    static constexpr std::string_view TypeName = "CompetitionRankingReward";

    static std::shared_ptr<CompetitionRankingReward> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("MinRank", self.minRank);
        v("Reward", self.reward);
    }

    int32_t MinRank() const { return minRank; }
    const std::shared_ptr<const Model::Reward>& Reward() const { return reward; }

    int32_t minRank = 0;
    std::shared_ptr<const Model::Reward> reward;
};

class CompetitionPhase {
public:
    static constexpr std::string_view TypeName = "CompetitionPhase";
    using ConditionList = std::vector<std::shared_ptr<const CompetitionCondition>>;
    // Expected in ascending MinCastleLevel.
    using BasicRewardList = std::vector<std::shared_ptr<const CompetitionBasicReward>>;
    using RankingRewardList = std::vector<std::shared_ptr<const CompetitionRankingReward>>;

    static std::shared_ptr<CompetitionPhase> DeserializeFrom(BinaryReader& reader);
    // The ranking capacity comes before the duration in a row.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Order", self.order);
        v("Icon", self.icon);
        v("Name", self.name);
        v("Desc", self.desc);
        v("MaxRankingEntry", self.maxRankingEntry);
        v("Duration", self.duration);
        v("Conditions", self.conditions);
        v("BasicRewards", self.basicRewards);
        v("RankingRewards", self.rankingRewards);
    }

    int32_t ID() const { return id; }
    int32_t Order() const { return order; }
    TextView Icon() const { return TextOrEmpty(icon); }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }
    // Capacity of the phase ranking.
    int32_t MaxRankingEntry() const { return maxRankingEntry; }
    TimeSpan Duration() const { return TimeSpan::FromSeconds(duration); }
    // This phase and all before it; set at load.
    TimeSpan AccumulatedDuration() const { return accumulatedDuration; }
    const ConditionList& Conditions() const;
    const BasicRewardList& BasicRewards() const;
    const RankingRewardList& RankingRewards() const;
    // The end of this phase for a competition started at `startTime`.
    DateTime GetEndTime(DateTime startTime) const { return startTime.Add(accumulatedDuration); }

    int32_t id = 0;
    int32_t order = 0;
    TableText icon;
    TranslatedText name;
    TranslatedText desc;
    int32_t maxRankingEntry = 0;
    // Seconds.
    int32_t duration = 0;
    std::optional<ConditionList> conditions;
    std::optional<BasicRewardList> basicRewards;
    std::optional<RankingRewardList> rankingRewards;
    TimeSpan accumulatedDuration;
};

class Competition : public GameData<Competition> {
public:
    static constexpr std::string_view TypeName = "Competition";
    static constexpr std::string_view FileName = "Competition";
    using PhaseList = std::vector<std::shared_ptr<const CompetitionPhase>>;
    using RankingRewardList = CompetitionPhase::RankingRewardList;

    static std::shared_ptr<const Competition> Get(int32_t id) { return GameData<Competition>::Get(id); }
    // Loads the table and prepares it as LoadRows does; a failure keeps the previous table.
    static void LoadData(std::string_view fileName);
    // Installs the rows keyed by id, each row's phases sorted by Order with their accumulated durations, and
    // groups the regular rows by Sequence. A row without a phase list fails with InvalidDataException; a
    // failure keeps the previous table.
    static void LoadRows(std::vector<std::shared_ptr<Competition>> rows);
    // One competition of the regular group after `previousSequence` (wrapping, skipping empty groups), picked
    // with `random`; null when there is no regular group.
    static std::shared_ptr<const Competition> PickRegularCompetition(int32_t previousSequence,
                                                                     IRandom& random);

    static std::shared_ptr<Competition> DeserializeFrom(BinaryReader& reader);
    // The ranking capacity comes before the cool time in a row.
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Sequence", self.sequence);
        v("StartingDayOfWeek", self.startingDayOfWeek);
        v("Icon", self.icon);
        v("Name", self.name);
        v("Desc", self.desc);
        v("MaxRankingEntry", self.maxRankingEntry);
        v("CoolTime", self.coolTime);
        v("Phases", self.phases);
        v("RankingRewards", self.rankingRewards);
    }

    int32_t ID() const { return id; }
    // 0 for a one-off competition; n >= 1 puts it in the n-th group of regular competitions.
    int32_t Sequence() const { return sequence; }
    bool IsRegular() const { return sequence != 0; }
    // Sunday 0 ... Saturday 6.
    int32_t StartingDayOfWeek() const { return startingDayOfWeek; }
    TimeSpan CoolTime() const { return TimeSpan::FromSeconds(coolTime); }
    TextView Icon() const { return TextOrEmpty(icon); }
    TextView Name() const { return name.Text(); }
    TextView Desc() const { return desc.Text(); }
    // Translate the given key.
    void SetName(std::optional<std::string> key) { name = TranslatedText::FromKey(std::move(key)); }
    void SetDesc(std::optional<std::string> key) { desc = TranslatedText::FromKey(std::move(key)); }
    int32_t MaxRankingEntry() const { return maxRankingEntry; }
    // Sorted by Order at load.
    const PhaseList& Phases() const;
    const RankingRewardList& RankingRewards() const;
    // The whole length: the last phase's accumulated duration (zero without phases).
    TimeSpan TotalDuration() const;

    int32_t id = 0;
    int32_t sequence = 0;
    int32_t startingDayOfWeek = 0;
    TableText icon;
    TranslatedText name;
    TranslatedText desc;
    int32_t maxRankingEntry = 0;
    // Seconds.
    int32_t coolTime = 0;
    std::optional<PhaseList> phases;
    std::optional<RankingRewardList> rankingRewards;
};

} // namespace Tarnwick::Skarvo::Model
