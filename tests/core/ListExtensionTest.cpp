/*
 * Checks the list helpers against both List and std::vector, and in places through a shared
 * pointer or a read-only wrapper. Random picks use ScriptedRandom, which returns prepared numbers
 * and records the bound of each draw, so a test can check both the result and how the number was
 * requested. Empty input, bounds and invalid arguments are covered next to the ordinary cases.
 */
#include "core/ListExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "core/StandardExceptions.h"
#include "tests/support/ScriptedRandom.h"

namespace Tarnwick::Skarvo {
namespace {

using Testing::ScriptedRandom;

TEST(ListExtensionTest, BinarySearchGivesTheIndexOrTheComplementOfTheInsertionPoint) {
    auto minus = [](int element, int value) { return element - value; };
    const std::vector<int> sorted{1, 3, 5, 7};
    struct Case {
        std::vector<int> list;
        int value;
        int32_t expected;
    };
    // A miss returns the bitwise complement of the insertion index: 4 belongs at index 2, and ~2
    // is -3. The complement keeps a miss negative even at index 0, where ~0 is -1, so a result of
    // 0 is a real hit.
    const std::vector<Case> cases{
        {sorted, 4, -3}, {sorted, 5, 2}, {sorted, 0, -1}, {sorted, 8, -5}, {sorted, 1, 0}, {{}, 4, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ListExtension::BinarySearch(c.list, c.value, minus), c.expected);
    }

    // The comparator gets the element first and the sought value second.
    std::vector<std::string> names{"ab", "abcd"};
    // Both sizes are cast before subtracting, because an unsigned difference would wrap instead of
    // going negative.
    auto byLength = [](const std::string& element, size_t length) {
        return int(element.size()) - int(length);
    };
    EXPECT_EQ(ListExtension::BinarySearch(names, size_t(4), byLength), 1);
}

TEST(ListExtensionTest, LastOfAnEmptyListFails) {
    EXPECT_EQ(ListExtension::Last(List<std::string>{"x"}), "x");
    EXPECT_EQ(ListExtension::Last(std::vector{1, 2}), 2);
    EXPECT_THROW(ListExtension::Last(List<int>()), ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtension::Last(std::vector<int>()), ArgumentOutOfRangeException);
}

TEST(ListExtensionTest, UniformPickDrawsBelowTheCount) {
    ScriptedRandom random{2};
    auto list = std::make_shared<List<std::string>>(List<std::string>{"a", "b", "c"});
    // The scripted 2 is used directly as the index, and the recorded bound of 3 is exclusive.
    EXPECT_EQ(ListExtension::Pick(ReadOnlyList<std::string>(list), random), "c");
    ASSERT_EQ(random.DrawCount(), 1u);
    EXPECT_EQ(random.Draws()[0].maxValue, 3);

    // An empty list gives the default value, null or 0, without using up a number from the
    // generator.
    ScriptedRandom untouched;
    EXPECT_EQ(ListExtension::Pick(List<std::shared_ptr<int>>(), untouched), nullptr);
    EXPECT_EQ(ListExtension::Pick(std::vector<int>(), untouched), 0);
    EXPECT_EQ(untouched.DrawCount(), 0u);
}

TEST(ListExtensionTest, WeightedPickTakesTheFirstEntryAboveTheDraw) {
    struct Entry {
        char name;
        int accumulated;
    };
    // The weights are running totals, so an entry's share is its total minus the previous one: a
    // has 10, b has 0 and c has 20. A draw of 9 is below 10 and picks a; a draw of 10 is not, so
    // it passes both a and b and lands on c.
    const std::vector<Entry> entries{{'a', 10}, {'b', 10}, {'c', 30}};
    auto weight = [](const Entry& entry) { return entry.accumulated; };
    const std::vector<std::pair<int, char>> cases{{0, 'a'}, {9, 'a'}, {10, 'c'}, {29, 'c'}};
    for (const auto& [drawn, expected] : cases) {
        SCOPED_TRACE(drawn);
        ScriptedRandom random{drawn};
        EXPECT_EQ(ListExtension::Pick(entries, random, weight).name, expected);
        EXPECT_EQ(random.Draws().at(0).maxValue, 30); // drawn below the last accumulated weight
    }

    ScriptedRandom untouched;
    EXPECT_EQ(ListExtension::Pick(std::vector<Entry>(), untouched, weight).accumulated, 0);
    // A total of 0 leaves no number to draw below it, so this throws, unlike the empty list above.
    const std::vector<Entry> nothingToPick{{'a', 0}};
    EXPECT_THROW(ListExtension::Pick(nothingToPick, untouched, weight), ArgumentOutOfRangeException);
    EXPECT_EQ(untouched.DrawCount(), 0u);
}

TEST(ListExtensionTest, GetSublistCopiesOnePage) {
    auto list = std::make_shared<List<int>>();
    for (int i = 0; i < 25; ++i)
        list->Add(i);
    struct Case {
        int page;
        int pageSize;
        std::vector<int> expected;
    };
    // Pages count from 0 and start at page * pageSize: page 2 starts at 20 and gets the five
    // elements left, while page 3 would start at 30, past the end, and is empty.
    const std::vector<Case> cases{
        {0, 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {2, 10, {20, 21, 22, 23, 24}},
        {3, 10, {}},
        {1, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        EXPECT_EQ(ListExtension::GetSublist(list, c.page, c.pageSize), c.expected);
    }
    // A null list reads as empty, but a negative page or size is an error.
    EXPECT_EQ(ListExtension::GetSublist(std::shared_ptr<List<int>>(), 0, 10), std::vector<int>());
    EXPECT_THROW(ListExtension::GetSublist(*list, -1, 10), ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtension::GetSublist(*list, 0, -1), ArgumentOutOfRangeException);
    EXPECT_EQ(list->Count(), 25);
}

TEST(ListExtensionTest, EnsureSizeOnlyGrows) {
    List<std::string> list{"a", "b"};
    ListExtension::EnsureSize(list, 5);
    EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"a", "b", "", "", ""}));
    EXPECT_EQ(list.Capacity(), 5);
    // A size below the count is ignored; nothing is cut off.
    ListExtension::EnsureSize(list, 1);
    EXPECT_EQ(list.Count(), 5);

    std::vector<int> plain{1};
    ListExtension::EnsureSize(plain, 3);
    EXPECT_EQ(plain, (std::vector{1, 0, 0}));
}

} // namespace
} // namespace Tarnwick::Skarvo
