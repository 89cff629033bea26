#include "core/SortedDictionary.h"
#include "core/StandardExceptions.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo {
namespace {

template <class Map> std::vector<typename Map::key_type> KeysOf(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& pair : map)
        keys.push_back(pair.first);
    return keys;
}

TEST(SortedDictionaryTest, EnumeratesInKeyOrderOfItsComparer) {
    SortedDictionary<int, int> ascending;
    SortedDictionary<int, int, std::greater<int>> descending;
    for (int key : {30, 10, 20}) {
        ascending.Add(key, key);
        descending.Add(key, key);
    }
    EXPECT_EQ(KeysOf(ascending), (std::vector{10, 20, 30}));
    EXPECT_EQ(KeysOf(descending), (std::vector{30, 20, 10}));
    auto values = ascending.Values();
    EXPECT_EQ(std::vector<int>(values.begin(), values.end()), (std::vector{10, 20, 30}));
}

TEST(SortedDictionaryTest, AddSetRemoveAndLookups) {
    SortedDictionary<int, std::string> map;
    map.Add(2, "b");
    map.Set(1, "a");
    map.Set(2, "B");
    EXPECT_EQ(map.Count(), 2);
    EXPECT_EQ(map[2], "B");
    EXPECT_THROW(map.Add(1, "x"), ArgumentException);
    EXPECT_EQ(map[1], "a");
    EXPECT_THROW((void)map[3], KeyNotFoundException);

    std::string value = "stale";
    EXPECT_FALSE(map.TryGetValue(3, value));
    EXPECT_EQ(value, "");
    EXPECT_TRUE(map.Contains({1, "a"}));
    EXPECT_FALSE(map.Contains({1, "b"}));
    EXPECT_TRUE(map.ContainsValue("B"));
    EXPECT_TRUE(map.Remove(1));
    EXPECT_FALSE(map.Remove(1));
    EXPECT_EQ(KeysOf(map), (std::vector{2}));
}

TEST(SortedDictionaryTest, ChangingTheMapWhileWalkingItThrowsInsteadOfReadingAnErasedNode) {
    SortedDictionary<int, int> map{{1, 1}, {2, 2}, {3, 3}};
    EXPECT_THROW(
        {
            for (const auto& pair : map) {
                if (pair.first == 1) map.Remove(1); // erases the node the loop stands on
            }
        },
        InvalidOperationException);
    EXPECT_EQ(KeysOf(map), (std::vector{2, 3}));

    auto it = map.begin();
    map.Set(9, 9);
    EXPECT_THROW(++it, InvalidOperationException);
    EXPECT_THROW((void)*it, InvalidOperationException);
}

// Inserting before, between and after present keys and removing from anywhere keeps the pairs in key order
// with their own values: checked against std::map for keys whose pairs shift in place (int) and keys that
// are copied into a rebuilt array (std::string), with values that own memory.
template <class K> void CheckAgainstStdMap(K (*keyOf)(int)) {
    SortedDictionary<K, std::shared_ptr<int>> map;
    std::map<K, int> expected;
    std::mt19937 random(7);
    for (int step = 0; step < 400; ++step) {
        const int number = static_cast<int>(random() % 64);
        const K key = keyOf(number);
        if (random() % 3 == 0) {
            EXPECT_EQ(map.Remove(key), expected.erase(key) == 1);
        } else {
            map.Set(key, std::make_shared<int>(step));
            expected[key] = step;
        }
    }
    ASSERT_EQ(map.Count(), static_cast<int32_t>(expected.size()));
    auto want = expected.begin();
    for (const auto& [key, value] : map) {
        EXPECT_EQ(key, want->first);
        EXPECT_EQ(*value, want->second);
        ++want;
    }
    for (int number = 0; number < 64; ++number)
        EXPECT_EQ(map.ContainsKey(keyOf(number)), expected.count(keyOf(number)) == 1) << number;
}

TEST(SortedDictionaryTest, RandomInsertionsAndRemovalsKeepKeyOrder) {
    CheckAgainstStdMap<int>([](int number) { return number; });
    CheckAgainstStdMap<std::string>([](int number) { return "k" + std::to_string(number); });
}

TEST(SortedDictionaryTest, KeysReferringIntoTheMapAndCopiesStayIndependent) {
    SortedDictionary<std::string, int> map{{"b", 2}, {"d", 4}};
    map.Add(std::string(map.begin()->first) + "a", 1); // "ba": between the two
    map.Remove(map.begin()->first);                    // the key read from the pair it removes
    EXPECT_EQ(KeysOf(map), (std::vector<std::string>{"ba", "d"}));

    SortedDictionary<int, int> source{{1, 1}, {3, 3}};
    SortedDictionary<int, int> copy;
    copy = source;
    copy.Add(2, 2);
    SortedDictionary<int, int> moved(std::move(source));
    EXPECT_EQ(KeysOf(copy), (std::vector{1, 2, 3}));
    EXPECT_EQ(KeysOf(moved), (std::vector{1, 3}));
    EXPECT_TRUE(source.IsEmpty()); // NOLINT(bugprone-use-after-move): a moved-from map is empty
}

} // namespace
} // namespace Tarnwick::Skarvo
