#include "core/SortedDictionary.h"

#include <gtest/gtest.h>

#include <functional>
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

} // namespace
} // namespace Tarnwick::Skarvo
