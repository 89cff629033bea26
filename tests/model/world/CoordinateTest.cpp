#include "model/world/Coordinate.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace Tarnwick::Skarvo::Model::World {
namespace {

TEST(CoordinateTest, VectorArithmeticAndLengths) {
    const Coordinate sum = Coordinate(2, 3) + Coordinate(-5, 1);
    EXPECT_EQ(sum, Coordinate(-3, 4));
    EXPECT_EQ(sum.EuclidLength(), 7);
    EXPECT_DOUBLE_EQ(sum.Length(), 5.0);
    EXPECT_EQ(Coordinate(2, 3) - Coordinate(-5, 1), Coordinate(7, 2));
    EXPECT_DOUBLE_EQ(Coordinate::GetDistance(Coordinate(0, 0), Coordinate(3, 4)), 5.0);
    EXPECT_DOUBLE_EQ(Coordinate::GetDistance(Coordinate(3, 4), Coordinate(0, 0)), 5.0);
    EXPECT_DOUBLE_EQ(Coordinate::GetDistance(1, 1, 4, 5), 5.0);
    // Scaling truncates toward zero on each axis.
    EXPECT_EQ(Coordinate(7, 7) * 0.5f, Coordinate(3, 3));
    EXPECT_EQ(Coordinate(-7, 7) * 0.5, Coordinate(-3, 3));
    EXPECT_EQ(Coordinate(3, -3) * 0.5, Coordinate(1, -1));
}

TEST(CoordinateTest, KeysTextAndSharedValues) {
    EXPECT_EQ(Coordinate(1199, 1199).ToInt(), 78'578'863);
    EXPECT_EQ(Coordinate(12, 345).ToString(), "(12, 345)");
    EXPECT_EQ(Coordinate::Invalid(), Coordinate(-1, -1));
    EXPECT_NE(Coordinate::Invalid(), Coordinate::Origin());
    EXPECT_EQ(Coordinate(), Coordinate::Origin());

    std::unordered_set<Coordinate> set{Coordinate(1, 2), Coordinate(2, 1), Coordinate(1, 2)};
    EXPECT_EQ(set.size(), 2u);
    EXPECT_TRUE(set.contains(Coordinate(2, 1)));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::World
