/*
 * Checks the editing, bounds, capacity and iteration rules of List. Any change made through the
 * list's own methods invalidates iterators taken before it, and they report this by throwing when
 * next used. Writing through an element reference does not count as such a change.
 */
#include "core/List.h"
#include "core/StandardExceptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tarnwick::Skarvo {
namespace {

TEST(ListTest, EditsKeepOrder) {
    List<std::string> list{"a", "b", "a"};
    list.Insert(0, "z");
    // Inserting at Count appends, so for Insert the index one past the last element is valid.
    list.Insert(list.Count(), "end");
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"z", "a", "b", "a", "end"}));

    EXPECT_TRUE(list.Remove("a")); // the first equal one
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"z", "b", "a", "end"}));
    EXPECT_FALSE(list.Remove("missing"));
    list.RemoveAt(0);
    EXPECT_EQ(list.IndexOf("a"), 1);
    EXPECT_EQ(list.IndexOf("missing"), -1);
    EXPECT_TRUE(list.Contains("end"));

    // The argument grows during the call, so the result must hold exactly the original three
    // elements twice.
    list.AddRange(list); // a range that is the list itself
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"b", "a", "end", "b", "a", "end"}));
    EXPECT_EQ(list.RemoveAll([](const std::string& item) { return item == "b"; }), 2);
    // With both "b" items gone, index 0 now holds "a".
    list.Set(0, "A");
    EXPECT_EQ(list[0], "A");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(ListTest, IndexesOutsideTheListThrow) {
    List<int> list{1, 2};
    EXPECT_THROW((void)list[2], ArgumentOutOfRangeException);
    EXPECT_THROW((void)list[-1], ArgumentOutOfRangeException);
    EXPECT_THROW(list.RemoveAt(2), ArgumentOutOfRangeException);
    // Insert accepts 2 here, the count, so 3 is its first bad index, while RemoveAt and Set
    // already refuse 2.
    EXPECT_THROW(list.Insert(3, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(list.Insert(-1, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(list.Set(2, 0), ArgumentOutOfRangeException);
    // The refused calls left the contents as they were.
    EXPECT_EQ(list.ToVector(), (std::vector{1, 2}));

    std::vector<int> array(3);
    // From offset 2 only one slot is left for two elements.
    EXPECT_THROW(list.CopyTo(std::span(array), 2), ArgumentException);
    list.CopyTo(std::span(array), 1);
    EXPECT_EQ(array, (std::vector{0, 1, 2}));
}

TEST(ListTest, CapacityIsSetExactly) {
    List<int> list{1, 2, 3};
    list.SetCapacity(10);
    EXPECT_EQ(list.Capacity(), 10);
    // Shrinking to the count is allowed; anything lower throws instead of dropping elements.
    list.SetCapacity(3);
    EXPECT_EQ(list.Capacity(), 3);
    EXPECT_THROW(list.SetCapacity(2), ArgumentOutOfRangeException);
    EXPECT_EQ(list.ToVector(), (std::vector{1, 2, 3}));
}

TEST(ListTest, ChangingTheListWhileWalkingItThrows) {
    using Change = void (*)(List<int>&);
    const std::vector<std::pair<const char*, Change>> changes{
        {"Add", [](List<int>& list) { list.Add(9); }},
        {"Insert", [](List<int>& list) { list.Insert(0, 9); }},
        {"RemoveAt", [](List<int>& list) { list.RemoveAt(0); }},
        {"Set", [](List<int>& list) { list.Set(0, 9); }},
        {"Clear", [](List<int>& list) { list.Clear(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        // Each change gets a new list, so one case cannot affect the next.
        List<int> list{1, 2, 3};
        // Taken before the change, so that both advancing and reading have to notice it. Set is
        // included although it leaves the count alone.
        auto it = list.begin();
        change(list);
        EXPECT_THROW(++it, InvalidOperationException);
        EXPECT_THROW((void)*it, InvalidOperationException);
    }

    List<int> list{1, 2, 3};
    EXPECT_THROW(
        {
            for (int item : list) {
                // The Add itself succeeds and the following increment throws, so the list holds 1,
                // 2, 3, 4 when the next loop doubles it.
                if (item == 3) list.Add(4); // even after the last element
            }
        },
        InvalidOperationException);

    for (int& item : list)
        item *= 2; // writing through a reference is no change
    EXPECT_EQ(list.ToVector(), (std::vector{2, 4, 6, 8}));
}

} // namespace
} // namespace Tarnwick::Skarvo
