/*
 * Checks a list of key and value pairs that can be searched from either side. Keys are unique but
 * values may repeat, and pairs keep their insertion order, which decides both value lookups and
 * indexes.
 */
#include "core/PairList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/StandardExceptions.h"

namespace {

TEST(PairListTest, KeysAreUniqueAndLookupsTakeTheFirstMatch) {
    PairList<int, std::string> list;
    EXPECT_TRUE(list.Add(1, "X"));
    // A repeated key is refused and the stored "X" stays; Add does not overwrite.
    EXPECT_FALSE(list.Add(1, "Y"));
    EXPECT_EQ(list.GetValue(1), "X");
    EXPECT_TRUE(list.Add(2, "X"));
    EXPECT_EQ(list.GetKey("X"), 1); // the earlier pair
    EXPECT_EQ(list.Count(), 2);
    EXPECT_TRUE(list.ContainsKey(2));
    EXPECT_TRUE(list.ContainsValue("X"));
    EXPECT_FALSE(list.ContainsValue("Z"));

    // Absent lookups answer the defaults.
    EXPECT_EQ(list.GetKey("Z"), 0);
    // A missing key reads the same as a stored empty string, so ContainsKey is needed to tell them
    // apart.
    EXPECT_EQ(list.GetValue(9), "");
    PairList<int, std::shared_ptr<int>> objects;
    EXPECT_EQ(objects.GetValue(1), nullptr);
}

TEST(PairListTest, TheSameTypeOnBothSidesKeepsTheLookupsApart) {
    PairList<int, int> list;
    list.Add(1, 10);
    list.Add(10, 100);
    // Here 10 is a key in one pair and a value in the other, so a mixed-up lookup would show.
    EXPECT_EQ(list.GetValue(10), 100);
    EXPECT_EQ(list.GetKey(10), 1);
    EXPECT_EQ(list.GetPair(1)->key, 10);
}

TEST(PairListTest, IndexesAtOrBeyondCountAreAbsentAndNegativeOnesFail) {
    PairList<int, int> list;
    list.Add(1, 10);
    list.Add(2, 20);
    list.Add(3, 30);
    EXPECT_EQ(list.GetPair(list.Count()), nullptr);
    EXPECT_FALSE(list.RemoveAt(list.Count()));
    EXPECT_THROW((void)list.GetPair(-1), Tarnwick::Skarvo::ArgumentOutOfRangeException);
    EXPECT_THROW((void)list.RemoveAt(-1), Tarnwick::Skarvo::ArgumentOutOfRangeException);

    list.GetPair(2)->value = 33; // the stored pair itself
    EXPECT_EQ(list.GetValue(3), 33);

    EXPECT_TRUE(list.Remove(1));
    EXPECT_EQ(list.GetPair(0)->key, 2); // the former second pair moved down
    EXPECT_FALSE(list.Remove(1));
    // Index 1 now holds key 3, since removing key 1 shifted the rest down.
    EXPECT_TRUE(list.RemoveAt(1));
    EXPECT_EQ(list.Count(), 1);
}

} // namespace
