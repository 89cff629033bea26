/*
 * Checks that ForEach hands elements to a callable in the container's own order and lets an
 * exception from the callable through.
 */
#include "core/Extensions.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

using namespace Tarnwick::Skarvo;

TEST(ExtensionsTest, ForEachWalksInOrder) {
    std::vector<int> seen;
    Extensions::ForEach(std::vector<int>{3, 1, 2}, [&](int v) { seen.push_back(v); });
    // The map iterates by key, not in the order written here, so it adds 1 and then 2.
    const std::map<int, char> sorted = {{2, 'b'}, {1, 'a'}};
    Extensions::ForEach(sorted, [&](const auto& pair) { seen.push_back(pair.first); });
    EXPECT_EQ(seen, (std::vector<int>{3, 1, 2, 1, 2}));

    std::vector<int> values = {1, 2};
    // A walk over copies would leave the vector at 1, 2.
    Extensions::ForEach(values, [](int& v) { v *= 10; }); // elements by reference
    EXPECT_EQ(values, (std::vector<int>{10, 20}));
}

TEST(ExtensionsTest, AnErrorEndsTheWalkAndReachesTheCaller) {
    std::vector<int> seen;
    EXPECT_THROW(Extensions::ForEach(std::vector<int>{1, 2, 3},
                                     [&](int v) {
                                         if (v == 2) throw std::runtime_error("stop");
                                         seen.push_back(v);
                                     }),
                 std::runtime_error);
    // The throw on 2 comes before its push_back, and 3 is not visited.
    EXPECT_EQ(seen, (std::vector<int>{1}));
}
