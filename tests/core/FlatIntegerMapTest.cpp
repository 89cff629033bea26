/*
 * Applies the same pseudo-random changes to the map and to std::unordered_map and compares the two
 * after each step. The fixed seed makes a failing step repeatable.
 */
#include "core/FlatIntegerMap.h"

#include <gtest/gtest.h>

#include <random>
#include <unordered_map>

using namespace Tarnwick::Skarvo;

namespace {

template <class Map> void CheckAgainstAStandardMap() {
    Map map;
    std::unordered_map<int32_t, uint32_t> reference;
    std::mt19937 random(9);
    std::uniform_int_distribution<int32_t> key(-300, 300); // dense enough for long probe clusters
    for (uint32_t step = 0; step < 50'000; ++step) {
        // INT32_MIN lies outside the random range, so it is mixed in by hand as an extreme key.
        const int32_t k = step % 97 == 0 ? INT32_MIN : key(random);
        // Of 21 consecutive steps 3 go to EraseIf, 6 to Erase and 12 to Set, so the map stays
        // populated.
        if (step % 7 == 0) {
            const auto found = reference.find(k);
            // Stored values are the numbers of earlier steps, so passing the current step cannot
            // match and EraseIf has to refuse.
            const uint32_t guess = step % 2 == 0 && found != reference.end() ? found->second : step;
            const bool erases = found != reference.end() && found->second == guess;
            ASSERT_EQ(map.EraseIf(k, guess), erases);
            if (erases) reference.erase(found);
        } else if (step % 3 == 0) {
            ASSERT_EQ(map.Erase(k), reference.erase(k) == 1);
        } else {
            map.Set(k, step);
            reference[k] = step;
        }
        // A second draw looks at a key the step usually did not touch, which reveals entries lost
        // as a side effect.
        const int32_t probe = key(random);
        const auto found = reference.find(probe);
        ASSERT_EQ(map.Find(probe), found == reference.end() ? map.Empty : found->second) << "step " << step;
        ASSERT_EQ(map.Size(), reference.size());
    }
    map.Clear();
    EXPECT_FALSE(map.Contains(0));
    EXPECT_FALSE(map.Erase(0));
}

} // namespace

TEST(FlatIntegerMapTest, AgreesWithAStandardMapOverRandomChanges) {
    CheckAgainstAStandardMap<FlatIntegerMap<int32_t, uint32_t>>();
    CheckAgainstAStandardMap<FlatIntegerMap<int64_t, uint32_t>>();
}
