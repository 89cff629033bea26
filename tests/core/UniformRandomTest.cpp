#include "core/UniformRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>

namespace Tarnwick::Skarvo::Model {
namespace {

// Every draw stays inside its range, the upper bound left out, and every value of a small range comes up;
// an empty or inverted range gives its lower bound.
TEST(UniformRandomTest, DrawsCoverTheirRangeWithoutItsUpperBound) {
    UniformRandom random(7);
    std::set<int32_t> seen;
    std::set<int32_t> bytes;
    for (int i = 0; i < 4000; ++i) {
        const int32_t v = random.Next(-2, 3);
        ASSERT_TRUE(v >= -2 && v < 3) << v;
        seen.insert(v);
        ASSERT_GE(random.Next(), 0);
        const int32_t w = random.Next(4);
        ASSERT_TRUE(w >= 0 && w < 4) << w;
        const double d = random.NextDouble();
        ASSERT_TRUE(d >= 0.0 && d < 1.0) << d;
        std::array<uint8_t, 4> buffer{};
        random.NextBytes(buffer);
        bytes.insert(buffer.begin(), buffer.end());
    }
    EXPECT_EQ(seen, (std::set<int32_t>{-2, -1, 0, 1, 2}));
    EXPECT_EQ(bytes.size(), 256u) << "every byte value, 0 and 255 included";
    EXPECT_EQ(random.Next(5, 5), 5);
    EXPECT_EQ(random.Next(5, 1), 5);
    EXPECT_EQ(random.Next(0), 0);
    EXPECT_EQ(random.Next(-3), 0);
}

// One seed, one sequence (what a test or a stored seed relies on); the unseeded form keeps to its range too.
TEST(UniformRandomTest, ASeedRepeatsItsSequence) {
    UniformRandom a(20260101u), b(20260101u), c(20260102u);
    bool differs = false;
    for (int i = 0; i < 16; ++i) {
        const int32_t x = a.Next(0, 1'000'000);
        EXPECT_EQ(x, b.Next(0, 1'000'000));
        differs = differs || x != c.Next(0, 1'000'000);
    }
    EXPECT_TRUE(differs) << "another seed, another sequence";
    UniformRandom unseeded;
    const int32_t v = unseeded.Next(10, 20);
    EXPECT_TRUE(v >= 10 && v < 20) << v;
}

} // namespace
} // namespace Tarnwick::Skarvo::Model
