/*
 * Prepares the competition rows at load and picks the next regular one by its sequence. `LoadRows`
 * must run first, as it fills the static groups the pick reads; until then the pick returns null.
 */
#include "model/user/Competition.h"

#include <algorithm>
#include <utility>

#include "core/ListExtension.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// Slot n - 1 holds the regular rows of Sequence n in table order; an empty slot has no row of that sequence.
std::vector<std::vector<std::shared_ptr<const Competition>>>& RegularCompetitions() {
    static std::vector<std::vector<std::shared_ptr<const Competition>>> groups;
    return groups;
}

} // namespace

void Competition::LoadRows(std::vector<std::shared_ptr<Competition>> rows) {
    std::vector<std::vector<std::shared_ptr<const Competition>>> groups;
    for (const auto& row : rows) {
        if (!row) continue;
        std::stable_sort(
            row->phases.begin(), row->phases.end(),
            [](const CompetitionPhase& a, const CompetitionPhase& b) { return a.order < b.order; });
        TimeSpan sum;
        // Needs the sorted order: durations of 2, 3 and 1 days accumulate to 2, 5 and 6.
        for (auto& phase : row->phases) {
            sum = sum + phase.Duration();
            phase.accumulatedDuration = sum;
        }
        // Rows with a sequence of 0 or below are loaded but never picked.
        if (row->sequence > 0) {
            if (groups.size() < static_cast<std::size_t>(row->sequence)) groups.resize(row->sequence);
            groups[static_cast<std::size_t>(row->sequence - 1)].push_back(row);
        }
    }
    GameData<Competition>::LoadData(std::move(rows), [](const Competition& row) { return row.id; });
    RegularCompetitions() = std::move(groups);
}

std::shared_ptr<const Competition> Competition::PickRegularCompetition(int32_t previousSequence, IRandom& random) {
    const auto& groups = RegularCompetitions();
    if (groups.empty()) return nullptr;
    // Slots start at 0, so the previous sequence is already the next one's slot: of 3 groups, 1
    // leads to Sequence 2 and 3 wraps to Sequence 1. The loop ends because the last slot always
    // holds a row.
    std::size_t slot = static_cast<std::size_t>(std::max(previousSequence, 0)) % groups.size();
    while (groups[slot].empty()) slot = (slot + 1) % groups.size();
    const auto& group = groups[slot];
    return ListExtension::Pick(group, random);
}

} // namespace Tarnwick::Skarvo::Model
