/*
 * Pins down the behaviour of Dictionary, above all its enumeration order. The map acts like a row
 * of slots with a stack of freed ones: a new key takes the slot freed last, or a new slot at the
 * end when none is free. Small hand-traced cases show this first, then a long random run compares
 * the map with a simple model of the same rule. Later tests cover lookups and error texts,
 * iterators that detect changes, copies, and the live key and value collections.
 */
#include "core/Dictionary.h"
#include "core/StandardExceptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Tarnwick::Skarvo {
namespace {

// Reads keys by walking the map, so the tests see enumeration order and not just membership.
template <class Map> std::vector<typename Map::key_type> KeysOf(const Map& map) {
    std::vector<typename Map::key_type> keys;
    for (const auto& pair : map)
        keys.push_back(pair.first);
    return keys;
}

// Every key in one bucket chain, so removal from the middle of a chain is exercised.
struct CollidingHash {
    std::size_t operator()(int) const { return 7; }
};

TEST(DictionaryTest, EnumeratesInInsertionOrderAndReusesTheMostRecentlyFreedSlotFirst) {
    Dictionary<int, std::string> map;
    map.Add(30, "a");
    map.Add(10, "b");
    map.Add(20, "c");
    EXPECT_EQ(KeysOf(map), (std::vector{30, 10, 20}));

    map.Remove(30);
    map.Add(40, "d");
    EXPECT_EQ(KeysOf(map), (std::vector{40, 10, 20}));

    // Two removals: the slot freed last is taken first.
    map.Remove(10);
    map.Remove(40);
    // Slots 0 and 1 are free here, with 0 on top because 40 sat there and went last. So 50 takes
    // slot 0, 60 takes slot 1, and 70 finds no free slot and goes after 20.
    map.Add(50, "e");
    EXPECT_EQ(KeysOf(map), (std::vector{50, 20}));
    map.Add(60, "f");
    EXPECT_EQ(KeysOf(map), (std::vector{50, 60, 20}));
    map.Add(70, "g");
    EXPECT_EQ(KeysOf(map), (std::vector{50, 60, 20, 70}));
}

TEST(DictionaryTest, ReplacingAValueKeepsTheKeyInPlace) {
    Dictionary<int, int> map{{1, 10}, {2, 20}, {3, 30}};
    // Key 1 is present and keeps its place with a new value, while key 4 is absent and is
    // appended, so Set covers both cases.
    map.Set(1, 11);
    map.Set(4, 40);
    EXPECT_EQ(KeysOf(map), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(map[1], 11);
    EXPECT_EQ(map.Count(), 4);
}

TEST(DictionaryTest, ClearStartsTheOrderAfresh) {
    Dictionary<int, int> map{{1, 1}, {2, 2}};
    // Leaves a freed slot behind, so the order checked below also covers Clear forgetting earlier
    // removals.
    map.Remove(1);
    map.Clear();
    EXPECT_EQ(map.Count(), 0);
    map.Add(3, 3);
    map.Add(4, 4);
    EXPECT_EQ(KeysOf(map), (std::vector{3, 4}));
}

TEST(DictionaryTest, MatchesASlotModelUnderRandomChangesAndGrowth) {
    // Reference: slots in enumeration order plus a stack of freed slots.
    std::vector<std::optional<std::pair<int, int>>> slots;
    // The back of this vector is the slot to reuse next.
    std::vector<std::size_t> freed;
    // A plain linear search, independent of hashing, so a fault in the bucket chains can't be
    // mirrored in the model.
    auto modelFind = [&](int key) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (slots[i] && slots[i]->first == key) return i;
        }
        return std::nullopt;
    };

    Dictionary<int, int> map;
    Dictionary<int, int, CollidingHash> colliding;
    // A fixed seed makes mt19937 give the same sequence on each run, so a failure can be
    // reproduced.
    std::mt19937 random(1234);
    for (int step = 0; step < 4000; ++step) {
        // Gives 300 possible keys, multiples of 1024 from 0 to 306176. The small range makes
        // repeats frequent, so replacing, removing and reusing slots all get exercised.
        int key = static_cast<int>(random() % 300) * 1024; // shared low bits
        if (random() % 3 == 0) {
            bool removed = map.Remove(key);
            ASSERT_EQ(colliding.Remove(key), removed);
            auto at = modelFind(key);
            ASSERT_EQ(removed, at.has_value());
            if (at) {
                // The slot is emptied but stays in the vector; erasing it would shift later slots
                // and make the indexes in freed wrong.
                slots[*at].reset();
                freed.push_back(*at);
            }
        } else {
            map.Set(key, step);
            colliding.Set(key, step);
            // The order of these branches is the rule under test: overwrite in place if the key
            // exists, else reuse the slot freed last, else append.
            if (auto at = modelFind(key)) {
                slots[*at]->second = step;
            } else if (!freed.empty()) {
                slots[freed.back()] = std::pair{key, step};
                freed.pop_back();
            } else {
                slots.push_back(std::pair{key, step});
            }
        }
    }
    std::vector<std::pair<int, int>> expected;
    for (const auto& slot : slots) {
        if (slot) expected.push_back(*slot);
    }
    std::vector<std::pair<int, int>> actual(map.begin(), map.end());
    std::vector<std::pair<int, int>> actualColliding(colliding.begin(), colliding.end());
    // Both comparisons include order, and the colliding map must match as well: the hash may
    // affect speed but not enumeration.
    EXPECT_EQ(actual, expected);
    EXPECT_EQ(actualColliding, expected);
    EXPECT_EQ(map.Count(), static_cast<int32_t>(expected.size()));
    for (const auto& [key, value] : expected) {
        ASSERT_NE(map.TryGet(key), nullptr);
        EXPECT_EQ(*map.TryGet(key), value);
    }
}

TEST(DictionaryTest, LookupsAndTheirFailures) {
    Dictionary<std::string, int> map;
    map.Add("gold", 5);
    EXPECT_TRUE(map.ContainsKey("gold"));
    EXPECT_FALSE(map.ContainsKey("wood"));
    EXPECT_TRUE(map.ContainsValue(5));
    EXPECT_FALSE(map.ContainsValue(6));
    EXPECT_TRUE(map.Contains({"gold", 5}));
    EXPECT_FALSE(map.Contains({"gold", 6}));

    // Starts at a value other than the default, so the check for 0 proves that a failed lookup
    // overwrites the output.
    int value = 99;
    EXPECT_FALSE(map.TryGetValue("wood", value));
    EXPECT_EQ(value, 0);
    EXPECT_TRUE(map.TryGetValue("gold", value));
    EXPECT_EQ(value, 5);

    // Caught by hand because the message is checked too. FAIL is reached when nothing was thrown,
    // and it ends the test.
    try {
        (void)map["wood"];
        FAIL() << "expected KeyNotFoundException";
    } catch (const KeyNotFoundException& error) {
        EXPECT_STREQ(error.what(), "The given key 'wood' was not present in the dictionary.");
    }
    try {
        map.Add("gold", 7);
        FAIL() << "expected ArgumentException";
    } catch (const ArgumentException& error) {
        EXPECT_STREQ(error.what(), "An item with the same key has already been added. Key: gold");
    }
    EXPECT_EQ(map["gold"], 5); // the failed Add changed nothing
    EXPECT_EQ(map.Count(), 1);
    EXPECT_FALSE(map.Remove("wood"));
}

TEST(DictionaryTest, ChangingTheMapWhileWalkingItThrowsAtTheNextStep) {
    using Change = void (*)(Dictionary<int, int>&);
    // Set overwrites key 1, which is already present, so replacing a value counts as a change just
    // as adding or removing a key does.
    const std::vector<std::pair<const char*, Change>> changes{
        {"Add", [](Dictionary<int, int>& map) { map.Add(99, 0); }},
        {"Set", [](Dictionary<int, int>& map) { map.Set(1, 5); }},
        {"Remove", [](Dictionary<int, int>& map) { map.Remove(2); }},
        {"Clear", [](Dictionary<int, int>& map) { map.Clear(); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        Dictionary<int, int> map{{1, 1}, {2, 2}, {3, 3}};
        auto it = map.begin();
        change(map);
        EXPECT_THROW(++it, InvalidOperationException);
        EXPECT_THROW((void)*it, InvalidOperationException);
    }

    // The last element removed in the loop body: the step to the end still reports the change.
    Dictionary<int, int> map{{1, 1}, {2, 2}};
    try {
        for (const auto& pair : map) {
            // Key 2 is the last element. The step after it must throw before the loop compares
            // with end, or the loop would finish quietly.
            if (pair.first == 2) map.Remove(2);
        }
        FAIL() << "expected InvalidOperationException";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Collection was modified; enumeration operation may not execute.");
    }

    // Writing through a value reference is not a change of the map.
    Dictionary<int, int> counters{{1, 1}, {2, 2}};
    for (auto& [key, value] : counters)
        value *= 10;
    EXPECT_EQ(counters[2], 20);
}

TEST(DictionaryTest, CopiesKeepTheSlotLayout) {
    Dictionary<int, int> map{{1, 1}, {2, 2}, {3, 3}};
    // Frees the first slot before copying. The copy must carry that free slot along, so that 4
    // lands ahead of 2; a copy rebuilt by adding the pairs again would give 2, 3, 4.
    map.Remove(1);
    Dictionary<int, int> copy(map);
    copy.Add(4, 4);
    EXPECT_EQ(KeysOf(copy), (std::vector{4, 2, 3}));
    EXPECT_EQ(KeysOf(map), (std::vector{2, 3})); // the source is independent

    Dictionary<int, int> moved(std::move(copy));
    EXPECT_EQ(KeysOf(moved), (std::vector{4, 2, 3}));
}

TEST(DictionaryTest, KeysValuesAndCopyToFollowTheOrder) {
    Dictionary<int, char> map{{30, 'a'}, {10, 'b'}};
    auto keys = map.Keys();
    auto values = map.Values();
    map.Add(20, 'c'); // the collections are live
    EXPECT_EQ(std::vector<int>(keys.begin(), keys.end()), (std::vector{30, 10, 20}));
    EXPECT_EQ(std::vector<char>(values.begin(), values.end()), (std::vector{'a', 'b', 'c'}));
    EXPECT_EQ(keys.Count(), 3);
    EXPECT_TRUE(keys.Contains(10));
    EXPECT_TRUE(values.Contains('c'));

    // Four places with a start of 1 leave room for exactly the three pairs. A start of 2 is a
    // valid index with too little room and gives ArgumentException, while -1 and 5 lie outside the
    // array and give the range exception.
    std::vector<std::pair<int, char>> array(4);
    map.CopyTo(std::span(array), 1);
    EXPECT_EQ(array[1], (std::pair{30, 'a'}));
    EXPECT_EQ(array[3], (std::pair{20, 'c'}));
    EXPECT_THROW(map.CopyTo(std::span(array), 2), ArgumentException);
    EXPECT_THROW(map.CopyTo(std::span(array), -1), ArgumentOutOfRangeException);
    EXPECT_THROW(map.CopyTo(std::span(array), 5), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Tarnwick::Skarvo
