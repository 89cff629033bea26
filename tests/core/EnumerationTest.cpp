/*
 * Tests a two-way mapping between enum values and strings, used through static calls, so entries
 * added here are shared state and not tied to an object.
 */
#include "core/Enumeration.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace {

enum class Shade { Red = 3, Green = 1, Blue = 7 };

} // namespace

// Supplies the list that GetValues returns, in this order and not by numeric value.
template <> struct Tarnwick::Skarvo::EnumValueList<Shade> {
    static constexpr std::array Values{Shade::Red, Shade::Green, Shade::Blue};
};

namespace {

using Shades = Tarnwick::Skarvo::Enumeration<Shade, std::string>;

TEST(EnumerationTest, MapsBothWays) {
    EXPECT_EQ(Shades::GetValues(), (std::vector{Shade::Red, Shade::Green, Shade::Blue}));
    EXPECT_TRUE(Shades::Add(Shade::Red, "r"));
    // A refused Add leaves the first entry, "r", in place.
    EXPECT_FALSE(Shades::Add(Shade::Red, "again"));
    EXPECT_TRUE(Shades::Add(Shade::Blue, "b"));
    EXPECT_EQ(Shades::GetIndex(Shade::Red), "r");
    EXPECT_EQ(Shades::GetType("b"), Shade::Blue);
    EXPECT_TRUE(Shades::ContainsIndex("b"));
    EXPECT_FALSE(Shades::ContainsType(Shade::Green));
    EXPECT_EQ(Shades::GetIndex(Shade::Green), ""); // absent: the default
}

} // namespace
