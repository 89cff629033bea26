/*
 * Pins how ranking rows are ordered, how they are stamped with a time and which rankings belong to
 * alliances. The order is checked first pair by pair and then through a real sort, so that the
 * sign of the comparison and the resulting list agree. Rows for the ordering tests get their time
 * by hand, while the constructor test needs the game clock pinned.
 */
#include "model/records/RankingEntity.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/DateTime.h"
#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "tests/support/PinnedClock.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

namespace {

// Fills a default-built row field by field, so the registration time is the one passed in and not
// a reading of the game clock.
std::shared_ptr<RankingEntity> Row(int32_t target, int32_t value, DateTime registered) {
    auto row = std::make_shared<RankingEntity>();
    row->targetID = target;
    row->value = value;
    row->registeredTime = registered;
    return row;
}

// The game clock pinned at one instant for the holder's life.
struct ClockAt : Testing::PinnedClock {
    // The instant is captured by value, so the clock does not depend on the constructor argument
    // living on.
    explicit ClockAt(DateTime at) : Testing::PinnedClock([at] { return at; }) {}
};

} // namespace

TEST(RankingEntityTest, HigherValueRanksFirstThenEarlierRegistration) {
    const DateTime noon(2026, 12, 26, 12, 0, 0);
    const DateTime later(2026, 12, 26, 12, 0, 1);
    struct Case {
        int32_t value;
        DateTime time;
        int32_t otherValue;
        DateTime otherTime;
        int sign;
    };
    // A negative sign means the first row is listed first. Equal value and equal time must give 0
    // although the two rows have targets 1 and 2, so the target is no tie-breaker.
    const Case cases[] = {
        {500, later, 400, noon, -1}, // a higher value wins even when reached later
        {400, noon, 500, noon, 1},   {500, noon, 500, later, -1}, // a tie goes to the earlier registration
        {500, later, 500, noon, 1},  {500, noon, 500, noon, 0},   {-5, noon, 3, noon, 1},
    };
    for (const auto& c : cases) {
        const auto self = Row(1, c.value, c.time);
        const auto other = Row(2, c.otherValue, c.otherTime);
        const int32_t result = self->CompareTo(other.get());
        // Reduces the result to its sign, so the comparison may return a number of any size: 7
        // becomes 1, -7 becomes -1 and 0 stays 0.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.value << " vs " << c.otherValue;
    }
    // An absent row compares as smaller.
    EXPECT_GT(Row(1, 0, noon)->CompareTo(nullptr), 0);
}

TEST(RankingEntityTest, SortingByTheComparisonGivesTheListOrder) {
    const DateTime t0(2026, 1, 1);
    std::vector<std::shared_ptr<RankingEntity>> rows = {Row(1, 10, t0 + TimeSpan::FromSeconds(5)),
                                                        Row(2, 30, t0), Row(3, 10, t0), Row(4, 20, t0)};
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->CompareTo(b.get()) < 0; });
    std::vector<int32_t> targets;
    for (const auto& row : rows)
        targets.push_back(row->TargetID());
    // Values 30 and 20 lead with targets 2 and 4. The two rows of value 10 follow by time: target
    // 3 registered at t0, target 1 five seconds later.
    EXPECT_EQ(targets, (std::vector<int32_t>{2, 4, 3, 1}));
}

TEST(RankingEntityTest, TheValueConstructorStampsTheGameClockAndTheDecoderOneNothing) {
    const DateTime at(2026, 12, 26, 9, 30, 0);
    // The pin has to be in place before the row is built and last until the comparison, or the two
    // clock readings could differ.
    ClockAt clock(at);
    const RankingEntity reached(77, RankingTrait::LordLevel, 41);
    EXPECT_EQ(reached.TargetID(), 77);
    EXPECT_EQ(reached.Trait(), RankingTrait::LordLevel);
    EXPECT_EQ(reached.Value(), 41);
    EXPECT_EQ(reached.RegisteredTime(), TimeHelper::Now());

    const RankingEntity decoded;
    EXPECT_EQ(decoded.RegisteredTime(), DateTime());
    EXPECT_EQ(decoded.UserAppearance(), nullptr);
}

TEST(RankingEntityTest, OnlyTheRankingsNamedAllianceRankAlliances) {
    std::vector<RankingTrait> alliance;
    // The scan runs upward by number, so the expected list must be in numeric order too.
    for (int32_t value = 0; value <= 15; ++value) {
        const auto trait = static_cast<RankingTrait>(value);
        if (RankingTraitTethods::IsAlliance(trait)) alliance.push_back(trait);
    }
    EXPECT_EQ(alliance,
              (std::vector<RankingTrait>{
                  RankingTrait::AllianceTotalPower, RankingTrait::AllianceKilledTroopCount,
                  RankingTrait::AllianceAcquiredCaptiveCount, RankingTrait::AllianceExecutedCaptiveCount,
                  RankingTrait::AllianceHellGatePointCount, RankingTrait::AlliancePvPReportList,
                  RankingTrait::AllianceEquipmentList}));
    // A value outside the enumeration has no name, so it is no alliance ranking.
    EXPECT_FALSE(RankingTraitTethods::IsAlliance(static_cast<RankingTrait>(99)));
}
