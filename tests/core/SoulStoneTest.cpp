#include "core/SoulStone.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace Tarnwick::Skarvo {
namespace {

TEST(SoulStoneTest, TheFreePartPaysFirst) {
    SoulStone stone(10, 5);
    stone.Decrease(12);
    EXPECT_EQ(stone.freeValue, 0);
    EXPECT_EQ(stone.paidValue, 3);

    SoulStone enough(10, 5);
    enough.Decrease(10);
    EXPECT_EQ(enough.freeValue, 0);
    EXPECT_EQ(enough.paidValue, 5);

    SoulStone overdrawn(1, 1);
    overdrawn.Decrease(5); // the paid part is not checked
    EXPECT_EQ(overdrawn.paidValue, -3);
}

TEST(SoulStoneTest, NegativeAmountsFailAndChangeNothing) {
    SoulStone stone(10, 5);
    EXPECT_THROW(stone.Decrease(-1), std::invalid_argument);
    EXPECT_THROW(stone.IncreaseFree(-1), std::invalid_argument);
    EXPECT_THROW(stone.IncreasePaid(-1), std::invalid_argument);
    EXPECT_EQ(stone.GetValue(), 15);
    stone.IncreaseFree(1);
    stone.IncreasePaid(2);
    EXPECT_EQ(stone.freeValue, 11);
    EXPECT_EQ(stone.paidValue, 7);
}

} // namespace
} // namespace Tarnwick::Skarvo
