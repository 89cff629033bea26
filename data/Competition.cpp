/*
 * Loads the competition table and picks the next regular competition from it. Loading checks,
 * copies and sorts each row's phases, stores running time totals in the copies, then installs the
 * rows by id and the groups by Sequence. The picker reads just those groups, which share their row
 * objects with the id table. The list accessors turn an absent list into an empty one, so callers
 * can iterate straight away.
 */
#include "data/Competition.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/ListExtension.h"
#include "data/DataLoader.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// The regular rows grouped by Sequence, in table order, and the slot count: the largest Sequence. Slot n - 1
// is the group of Sequence n; a sequence without a row is an empty slot. Only the groups present are held,
// so a row of a huge Sequence costs one group, not a slot per number below it.
struct RegularGroups {
    std::map<int32_t, std::vector<std::shared_ptr<const Competition>>> bySequence;
    int32_t slotCount = 0;
};

RegularGroups& RegularCompetitions() {
    static RegularGroups groups;
    return groups;
}

// Returns a reference either to the row's own list or to one empty list per type that lives until
// exit, so nothing is copied.
template <class L> const L& OrEmpty(const std::optional<L>& list) {
    static const L empty;
    return list ? *list : empty;
}

} // namespace

const CompetitionBasicReward::PointRewardList& CompetitionBasicReward::PointRewards() const {
    return OrEmpty(pointRewards);
}

const CompetitionPhase::ConditionList& CompetitionPhase::Conditions() const {
    return OrEmpty(conditions);
}
const CompetitionPhase::BasicRewardList& CompetitionPhase::BasicRewards() const {
    return OrEmpty(basicRewards);
}
const CompetitionPhase::RankingRewardList& CompetitionPhase::RankingRewards() const {
    return OrEmpty(rankingRewards);
}

const Competition::PhaseList& Competition::Phases() const {
    return OrEmpty(phases);
}
const Competition::RankingRewardList& Competition::RankingRewards() const {
    return OrEmpty(rankingRewards);
}

// Relies on the sums stored by LoadRows; phases that were just read still carry a zero total.
TimeSpan Competition::TotalDuration() const {
    const auto& list = Phases();
    return list.empty() || !list.back() ? TimeSpan() : list.back()->AccumulatedDuration();
}

void Competition::LoadData(std::string_view fileName) {
    LoadRows(DataLoader::Load<Competition>(fileName));
}

void Competition::LoadRows(std::vector<std::shared_ptr<Competition>> rows) {
    RegularGroups groups;
    for (const auto& row : rows) {
        if (!row) continue;
        // An absent list is refused, but a present, empty list passes and gives a competition of
        // zero length.
        if (!row->phases) {
            throw InvalidDataException("Competition " + std::to_string(row->id) + " has no phase list.");
        }
        // Each phase is copied before its accumulated duration is set: rows are shared read-only.
        PhaseList sorted;
        for (const auto& phase : *row->phases) {
            if (!phase) {
                throw InvalidDataException("Competition " + std::to_string(row->id) +
                                           " has an absent phase.");
            }
            // An absent list passes this check; only a null entry inside a present list counts.
            const auto absent = [](const auto& list) {
                return list &&
                       std::any_of(list->begin(), list->end(), [](const auto& entry) { return !entry; });
            };
            if (absent(phase->conditions) || absent(phase->basicRewards) || absent(phase->rankingRewards)) {
                throw InvalidDataException("Competition phase " + std::to_string(phase->id) +
                                           " has an absent entry.");
            }
            sorted.push_back(std::make_shared<CompetitionPhase>(*phase));
        }
        // Stable, so phases with the same Order keep their file order. The sums below depend on
        // this order, so the sort comes first.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a->Order() < b->Order(); });
        TimeSpan sum;
        for (auto& phase : sorted) {
            // Casting const away is allowed because the copy above was created as a non-const
            // object. Durations of 60, 120 and 30 seconds give totals of 60, 180 and 210.
            auto timed = std::const_pointer_cast<CompetitionPhase>(phase);
            sum = sum + timed->Duration();
            timed->accumulatedDuration = sum;
        }
        row->phases = std::move(sorted);
        // Rows with a Sequence of 0 or below stay reachable by id but are never picked as regular.
        if (row->sequence > 0) {
            groups.bySequence[row->sequence].push_back(row);
            groups.slotCount = std::max(groups.slotCount, row->sequence);
        }
    }
    // The rows go in before the groups: if this throws, the old groups still match the old table.
    GameData<Competition>::LoadData(std::move(rows), [](const Competition& row) { return row.id; });
    RegularCompetitions() = std::move(groups);
}

std::shared_ptr<const Competition> Competition::PickRegularCompetition(int32_t previousSequence,
                                                                       IRandom& random) {
    const auto& groups = RegularCompetitions();
    // Also guards the modulo below, as slotCount is 0 exactly when there are no groups.
    if (groups.bySequence.empty()) return nullptr;
    // Slot (previous mod count) is the group of Sequence slot + 1; empty slots are passed over, wrapping
    // to the first group after the last.
    const int32_t slot = std::max(previousSequence, 0) % groups.slotCount;
    // With groups 1, 2 and 5, slotCount is 5: after 2 the search starts at 3 and lands on 5, and
    // after 5 it starts at 1. A negative previous number counts as 0.
    auto group = groups.bySequence.lower_bound(slot + 1);
    if (group == groups.bySequence.end()) group = groups.bySequence.begin();
    return ListExtension::Pick(group->second, random);
}

std::shared_ptr<Competition> Competition::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Competition>(reader);
}
std::shared_ptr<CompetitionPhase> CompetitionPhase::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<CompetitionPhase>(reader);
}
std::shared_ptr<CompetitionCondition> CompetitionCondition::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<CompetitionCondition>(reader);
}
std::shared_ptr<CompetitionBasicReward> CompetitionBasicReward::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<CompetitionBasicReward>(reader);
}
std::shared_ptr<PointReward> PointReward::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<PointReward>(reader);
}
std::shared_ptr<CompetitionRankingReward> CompetitionRankingReward::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<CompetitionRankingReward>(reader);
}

} // namespace Tarnwick::Skarvo::Model
