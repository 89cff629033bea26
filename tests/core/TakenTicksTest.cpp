/*
 * Checks a set of taken ticks that answers which tick is the first free one at or after a given
 * tick. Fixed cases join and split runs of neighbouring ticks and probe both ends of the 64-bit
 * range. A randomised test then compares every answer and the size with a plain std::set walked
 * tick by tick.
 */
#include "core/TakenTicks.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <stdexcept>

using namespace Tarnwick::Skarvo;

namespace {

// The first free tick by walking the set, as a reference.
int64_t WalkFirstFree(const std::set<int64_t>& set, int64_t tick) {
    while (set.contains(tick))
        ++tick;
    return tick;
}

} // namespace

TEST(TakenTicksTest, RunsMergeAndSplitAsTicksComeAndGo) {
    TakenTicks taken;
    // 10 and 12 stand apart until 11 bridges them, and 14 stands alone until 13 joins it to the
    // rest.
    for (int64_t t : {10, 12, 11, 14, 13}) // 10..14 joined from both sides
        taken.Insert(t);
    EXPECT_EQ(taken.FirstFree(9), 9);
    EXPECT_EQ(taken.FirstFree(10), 15);
    EXPECT_EQ(taken.FirstFree(14), 15);

    taken.Erase(12); // splits into 10..11 and 13..14
    EXPECT_EQ(taken.FirstFree(10), 12);
    EXPECT_EQ(taken.FirstFree(13), 15);
    taken.Erase(10); // 11 alone
    EXPECT_EQ(taken.FirstFree(11), 12);
    taken.Erase(14); // 13 alone
    EXPECT_EQ(taken.FirstFree(13), 14);
    taken.Erase(99); // not taken: nothing
    // Only 11 and 13 are left.
    EXPECT_EQ(taken.Size(), 2u);
}

TEST(TakenTicksTest, TheEndsOfTheRange) {
    TakenTicks taken;
    taken.Insert(INT64_MIN);
    taken.Insert(INT64_MIN + 1);
    EXPECT_EQ(taken.FirstFree(INT64_MIN), INT64_MIN + 2);
    taken.Insert(INT64_MAX - 1);
    EXPECT_EQ(taken.FirstFree(INT64_MAX - 1), INT64_MAX);
    taken.Insert(INT64_MAX);
    // With the two topmost ticks taken there is nothing free at or above the probe, so the search
    // throws instead of wrapping round to INT64_MIN.
    EXPECT_THROW(taken.FirstFree(INT64_MAX - 1), std::overflow_error);
    EXPECT_THROW(taken.FirstFree(INT64_MAX), std::overflow_error);
    taken.Erase(INT64_MAX - 1);
    EXPECT_EQ(taken.FirstFree(INT64_MAX - 1), INT64_MAX - 1);
    taken.Clear();
    EXPECT_EQ(taken.FirstFree(INT64_MAX), INT64_MAX);
}

// Random inserts and erases over a narrow range, so runs form, join and split all the time.
TEST(TakenTicksTest, AgreesWithAWalkOverRandomChanges) {
    TakenTicks taken;
    std::set<int64_t> reference;
    // A fixed seed keeps the sequence repeatable, so the reported step number can be used to reach
    // a failure again.
    std::mt19937_64 random(5);
    std::uniform_int_distribution<int64_t> tick(-40, 40);
    for (int step = 0; step < 20'000; ++step) {
        const int64_t t = tick(random);
        // The reference decides between erase and insert, so every step really changes both sets.
        if (reference.contains(t)) {
            taken.Erase(t);
            reference.erase(t);
        } else {
            taken.Insert(t);
            reference.insert(t);
        }
        const int64_t probe = tick(random);
        // ASSERT stops at the first difference, since later steps would only repeat the same
        // divergence.
        ASSERT_EQ(taken.FirstFree(probe), WalkFirstFree(reference, probe)) << "step " << step;
        ASSERT_EQ(taken.Size(), reference.size());
    }
}
