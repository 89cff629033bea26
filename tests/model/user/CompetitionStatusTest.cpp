/*
 * Checks how a competition status moves through its phases and how competitions are picked in
 * rotation. Both read the static Competition table, which the fixture fills before a test and
 * empties after it. A status adds the phase durations to its start time, and keeps a final ranking
 * plus a phase ranking that is renewed when the index moves to another phase. The picker goes from
 * one sequence number to the next one in use.
 */
#include "model/user/CompetitionStatus.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

#include "tests/support/ModelTesting.h"
#include "tests/support/ScriptedRandom.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

std::shared_ptr<const CompetitionPhase> Phase(int32_t order, int32_t seconds, int32_t capacity) {
    auto phase = std::make_shared<CompetitionPhase>();
    phase->id = order;
    phase->order = order;
    phase->duration = seconds;
    phase->maxRankingEntry = capacity;
    return phase;
}

std::shared_ptr<Competition> Row(int32_t id, int32_t sequence) {
    auto row = std::make_shared<Competition>();
    row->id = id;
    row->sequence = sequence;
    row->maxRankingEntry = 3;
    // The phases are listed as 2, 1, 3, so the expected times hold only if they are sorted by
    // order first: 2 hours, then 1 hour, then 30 minutes.
    row->phases = Competition::PhaseList{Phase(2, 3600, 2), Phase(1, 7200, 2), Phase(3, 1800, 2)};
    return row;
}

class CompetitionStatusTest : public ::testing::Test {
protected:
    // Sequence 0 keeps row 3 out of the rotation, and no row has sequence 2, which leaves a gap
    // between the other two.
    void SetUp() override { Competition::LoadRows({Row(1, 1), Row(2, 3), Row(3, 0)}); }
    void TearDown() override { Competition::LoadRows({}); }
};

} // namespace

TEST_F(CompetitionStatusTest, PhasesAccumulateInOrder) {
    const DateTime start(2026, 1, 5);
    CompetitionStatus status(10, 1, start);
    // Before the first phase the next event is the start itself. Afterwards it is the end of the
    // current phase: 2 hours in for index 0, and 2 + 1 + 0.5 hours in for index 2.
    EXPECT_EQ(status.NextEventTime(), start);
    status.SetCurrentPhaseIndex(0);
    EXPECT_EQ(status.NextEventTime(), DateTime(2026, 1, 5, 2, 0, 0));
    status.SetCurrentPhaseIndex(2);
    EXPECT_EQ(status.NextEventTime(), DateTime(2026, 1, 5, 3, 30, 0));
    EXPECT_EQ(status.EndTime(), DateTime(2026, 1, 5, 3, 30, 0));
    status.SetCurrentPhaseIndex(3);
    EXPECT_TRUE(status.Finished());
    EXPECT_EQ(status.NextEventTime(), DateTime::MaxValue);
    // The table has no row 99, so there are no phases to add up and the end falls back to the
    // smallest date.
    EXPECT_EQ(CompetitionStatus(11, 99, start).EndTime(), DateTime::MinValue);
}

TEST_F(CompetitionStatusTest, RankingsFollowThePhaseAndAStatusWithoutThemIsSafe) {
    CompetitionStatus status(10, 1, DateTime(2026, 1, 5));
    status.UpdatePoint(7, 0, 5); // before the first phase: only the final ranking
    // Ranks count from 0, and -1 means that the user is not in the ranking.
    EXPECT_EQ(status.GetTotalRank(7), 0);
    EXPECT_EQ(status.GetPhaseRank(7), -1);
    status.SetCurrentPhaseIndex(0);
    status.UpdatePoint(7, 5, 3);
    EXPECT_EQ(status.GetPhaseRank(7), 0);
    const auto phaseRanking = status.PhaseRankings();
    status.SetCurrentPhaseIndex(0); // same index: kept
    EXPECT_EQ(status.PhaseRankings(), phaseRanking);
    status.SetCurrentPhaseIndex(1); // next phase: a fresh, empty ranking
    EXPECT_EQ(status.GetPhaseRank(7), -1);
    status.SetCurrentPhaseIndex(2);
    status.SetCurrentPhaseIndex(5); // past the last phase: the last ranking stays
    EXPECT_NE(status.PhaseRankings(), nullptr);

    CompetitionStatus fromMessage; // the reader's form: no rankings
    EXPECT_NO_THROW(fromMessage.UpdatePoint(7, 10, 10));
    EXPECT_EQ(fromMessage.GetPhaseRank(7), -1);
    EXPECT_EQ(fromMessage.GetTotalRank(7), -1);
    EXPECT_TRUE(fromMessage.FinalRankingUserIds().empty());
}

TEST_F(CompetitionStatusTest, RegularGroupsWrapAndSkipEmptySlots) {
    Testing::ScriptedRandom random({0, 0});
    EXPECT_EQ(Competition::PickRegularCompetition(1, random)->ID(), 2); // slot 1 is empty: group 3
    EXPECT_EQ(Competition::PickRegularCompetition(3, random)->ID(), 1); // after the last group: the first
    Competition::LoadRows({Row(3, 0)});
    // A table with sequence 0 alone has no group to pick from. The result is null, which a caller
    // has to test before using it.
    EXPECT_EQ(Competition::PickRegularCompetition(0, random), nullptr);
}

// A table row may name any Sequence: the groups cost memory by the rows present, not by the largest number.
TEST_F(CompetitionStatusTest, HugeSequenceIsOneGroupAmongEmptySlots) {
    Testing::ScriptedRandom random({0, 0, 0, 0});
    Competition::LoadRows({Row(1, 1), Row(2, 2'000'000'000), Row(4, std::numeric_limits<int32_t>::max())});
    // Stepping through the empty slots one at a time would take about two billion steps here.
    EXPECT_EQ(Competition::PickRegularCompetition(1, random)->ID(), 2); // slots 1 .. 2e9 - 2 empty
    EXPECT_EQ(Competition::PickRegularCompetition(2'000'000'000, random)->ID(), 4); // the last slot
    // The step after the largest int32 must wrap to the first group; a plain + 1 would overflow.
    EXPECT_EQ(Competition::PickRegularCompetition(std::numeric_limits<int32_t>::max(), random)->ID(), 1);
    EXPECT_EQ(Competition::PickRegularCompetition(0, random)->ID(), 1);
}
