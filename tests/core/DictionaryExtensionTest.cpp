/*
 * Runs the map helpers over Dictionary, SortedDictionary and read-only views that share ownership
 * of a map. Expected results often depend on enumeration order, which PairsOf captures: slot order
 * for Dictionary, ascending keys for SortedDictionary. The arithmetic cases sit at the integer
 * limits, where sums must wrap around. The remaining tests cover how a failed copy leaves its
 * target and what the First helpers return for an empty map.
 */
#include "core/DictionaryExtension.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "core/ReadOnlySortedDictionary.h"
#include "core/StandardExceptions.h"

namespace Tarnwick::Skarvo {
namespace {

// Copies the pairs in enumeration order, so one comparison checks content and order together.
template <class Map>
std::vector<std::pair<typename Map::key_type, typename Map::mapped_type>> PairsOf(const Map& map) {
    return {map.begin(), map.end()};
}

TEST(DictionaryExtensionTest, GetDefaultNeverInserts) {
    Dictionary<int, int> map{{5, 0}};
    EXPECT_EQ(DictionaryExtension::GetDefault(map, 5, 7), 0); // a stored default is still found
    EXPECT_EQ(DictionaryExtension::GetDefault(map, 6, 7), 7);
    // Asking for the absent key 6 must leave no entry behind, so the count stays at 1.
    EXPECT_EQ(map.Count(), 1);

    auto objects = std::make_shared<SortedDictionary<int, std::shared_ptr<std::string>>>();
    ReadOnlySortedDictionary<int, std::shared_ptr<std::string>> view = objects;
    EXPECT_EQ(DictionaryExtension::GetDefault(view, 1, nullptr), nullptr);
}

TEST(DictionaryExtensionTest, IncreaseValueStoresAndWraps) {
    struct Case {
        const char* name;
        std::vector<int32_t> increments;
        int32_t expected;
    };
    const int32_t max = std::numeric_limits<int32_t>::max();
    const int32_t min = std::numeric_limits<int32_t>::min();
    // Each case starts from an absent key, which counts as 0. For {max, 1} the total goes from 0
    // to 2147483647 and then to -2147483648. Plain signed addition would be undefined behaviour at
    // that step, so the wrap has to be deliberate.
    const std::vector<Case> cases{
        {"zero creates the key", {0}, 0},
        {"back to zero keeps the key", {5, -5}, 0},
        {"negative stays", {-3}, -3},
        {"wraps above the maximum", {max, 1}, min},
        {"wraps below the minimum", {min, -1}, max},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Dictionary<int, int32_t> map;
        int32_t last = 0;
        for (int32_t increment : c.increments)
            last = DictionaryExtension::IncreaseValue(map, 3, increment);
        EXPECT_EQ(last, c.expected);
        // Must come before the indexing below, which throws for an absent key. It also shows that
        // a total of zero does not drop the key.
        ASSERT_TRUE(map.ContainsKey(3));
        EXPECT_EQ(map[3], c.expected);
    }

    SortedDictionary<std::string, int64_t> wide{{"a", std::numeric_limits<int64_t>::max()}};
    EXPECT_EQ(DictionaryExtension::IncreaseValue(wide, "a", 1), std::numeric_limits<int64_t>::min());

    Dictionary<int, int32_t> order{{1, 1}};
    DictionaryExtension::IncreaseValue(order, 9, 1); // an absent key goes after the present ones
    EXPECT_EQ(PairsOf(order), (std::vector<std::pair<int, int32_t>>{{1, 1}, {9, 1}}));
}

TEST(DictionaryExtensionTest, IncreaseValueAddsAWholeMap) {
    auto adding =
        std::make_shared<SortedDictionary<int, int32_t>>(SortedDictionary<int, int32_t>{{4, 1}, {1, 2}});
    Dictionary<int, int32_t> target{{1, 10}};
    // The added map is walked as 1, then 4: key 1 becomes 10 + 2 = 12, and key 4 is new and goes
    // to the end.
    DictionaryExtension::IncreaseValue(target, ReadOnlySortedDictionary<int, int32_t>(adding));
    EXPECT_EQ(PairsOf(target), (std::vector<std::pair<int, int32_t>>{{1, 12}, {4, 1}}));

    auto hashAdding = std::make_shared<Dictionary<int, int32_t>>(Dictionary<int, int32_t>{{7, 1}, {2, 1}});
    // Key 2 starts at the maximum, so adding 1 wraps it to the minimum; merging a whole map wraps
    // just as a single increase does.
    SortedDictionary<int, int32_t> sortedTarget{{2, std::numeric_limits<int32_t>::max()}};
    DictionaryExtension::IncreaseValue(sortedTarget, ReadOnlyDictionary<int, int32_t>(hashAdding));
    EXPECT_EQ(PairsOf(sortedTarget),
              (std::vector<std::pair<int, int32_t>>{{2, std::numeric_limits<int32_t>::min()}, {7, 1}}));
}

TEST(DictionaryExtensionTest, SumValueWraps) {
    EXPECT_EQ(DictionaryExtension::SumValue(SortedDictionary<int, int32_t>()), 0);
    // The sum keeps the value type of the map: the 32-bit maximum plus 1 wraps instead of
    // widening.
    EXPECT_EQ(DictionaryExtension::SumValue(
                  Dictionary<std::string, int32_t>{{"a", std::numeric_limits<int32_t>::max()}, {"b", 1}}),
              std::numeric_limits<int32_t>::min());
    // 2^40 does not fit in 32 bits, so this fails if the total is held in a narrower type than the
    // values.
    EXPECT_EQ(DictionaryExtension::SumValue(Dictionary<int, int64_t>{{1, int64_t(1) << 40}, {2, 5}}),
              (int64_t(1) << 40) + 5);
}

TEST(DictionaryExtensionTest, CopyToStopsAtTheFirstDuplicateKeepingEarlierPairs) {
    Dictionary<int, std::string> source{{1, "x"}, {2, "y"}, {3, "z"}};
    SortedDictionary<int, std::string> target{{2, "own"}};
    // The walk adds 1, meets the existing 2 and throws, so 3 is not reached. Nothing is rolled
    // back: callers that catch the exception are left with a partly filled target, and the value
    // already stored under 2 survives.
    EXPECT_THROW(DictionaryExtension::CopyTo(source, target), ArgumentException);
    EXPECT_EQ(PairsOf(target), (std::vector<std::pair<int, std::string>>{{1, "x"}, {2, "own"}}));

    Dictionary<int, std::string> empty;
    DictionaryExtension::CopyTo(
        ReadOnlyDictionary<int, std::string>(std::make_shared<decltype(source)>(source)), empty);
    EXPECT_EQ(PairsOf(empty), PairsOf(source));

    auto readOnlyTarget = std::make_shared<Dictionary<int, std::string>>();
    ReadOnlyDictionary<int, std::string> refused = readOnlyTarget;
    // A read-only view is accepted as a target at compile time and refuses at run time.
    EXPECT_THROW(DictionaryExtension::CopyTo(source, refused), NotSupportedException);
}

TEST(DictionaryExtensionTest, FirstFamily) {
    using Time = int64_t;
    // An empty map yields a pair of default values, which a caller can't tell from a stored {0,
    // 0}.
    EXPECT_EQ(DictionaryExtension::First(SortedDictionary<Time, int>()), (std::pair<Time, int>{0, 0}));
    EXPECT_EQ(DictionaryExtension::First(SortedDictionary<int, char>{{5, 'a'}, {2, 'b'}}),
              (std::pair<int, char>{2, 'b'}));

    auto presets = std::make_shared<Dictionary<int, std::string>>();
    for (int key : {30, 10, 20})
        presets->Add(key, std::to_string(key));
    ReadOnlyDictionary<int, std::string> view = presets;
    EXPECT_EQ(DictionaryExtension::FirstKey(*presets, -1), 30);
    EXPECT_EQ(DictionaryExtension::FirstValue(view, ""), "30");
    // Key 30 held the first slot. Its removal frees that slot and 40 moves in, so 40 is now first
    // although 10 and 20 are older. The view reports this because it shares the map instead of
    // copying it.
    presets->Remove(30);
    presets->Add(40, "40");
    EXPECT_EQ(DictionaryExtension::FirstKey(view, -1), 40); // the freed first place is reused

    SortedDictionary<int, std::shared_ptr<int>> sorted{{9, nullptr}, {3, std::make_shared<int>(3)}};
    EXPECT_EQ(DictionaryExtension::FirstKey(sorted, -1), 3);
    EXPECT_EQ(DictionaryExtension::FirstKey(SortedDictionary<int, int>(), -1), -1);
    EXPECT_EQ(DictionaryExtension::FirstValue(SortedDictionary<int, std::shared_ptr<int>>(), nullptr),
              nullptr);
    EXPECT_EQ(DictionaryExtension::FirstValue(Dictionary<int, int>(), 7), 7);
}

} // namespace
} // namespace Tarnwick::Skarvo
