/*
 * Checks the key and count of a MinionUnit and of a Unit built from a text id, whose key stays at
 * "0_0".
 */
#include "core/Unit.h"

#include <gtest/gtest.h>

#include "core/MinionUnit.h"

namespace {

TEST(UnitTest, KeyAndCount) {
    MinionUnit unit(101, 3, 50);
    EXPECT_EQ(unit.GetKey(), "101_3");
    // A negative amount lowers the count: 50 - 20 = 30.
    unit.IncreaseCount(-20);
    EXPECT_EQ(unit.count, 30);

    Unit byText("archer", 2, 5); // the text-keyed fields only
    EXPECT_EQ(byText._id, "archer");
    EXPECT_EQ(byText._count, 5);
    EXPECT_EQ(byText.GetKey(), "0_0");
}

} // namespace
