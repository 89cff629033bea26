/*
 * Checks a table of callbacks keyed by screen name: Open passes a string argument to the matching
 * one and reports whether there was one.
 */
#include "hud/ScreenOpeners.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Client {
namespace {

TEST(ScreenOpenersTest, OpensTheRegisteredScreenWithItsArgumentAndRefusesUnknownOnes) {
    ScreenOpeners openers;
    std::vector<std::string> opened;
    openers.Register("HeroDetail", [&](const std::string& argument) { opened.push_back(argument); });

    EXPECT_TRUE(openers.Open("HeroDetail", "1001"));
    // Without an argument the opener receives an empty string.
    EXPECT_TRUE(openers.Open("HeroDetail"));
    EXPECT_FALSE(openers.Open("AllianceHall", "7"));
    EXPECT_EQ(opened, (std::vector<std::string>{"1001", ""}));

    openers.Unregister("HeroDetail");
    // Removing a name that is already gone does nothing.
    openers.Unregister("HeroDetail");
    EXPECT_FALSE(openers.Has("HeroDetail"));
    EXPECT_FALSE(openers.Open("HeroDetail"));
}

TEST(ScreenOpenersTest, ATwiceRegisteredOrEmptyOpenerIsAWiringFault) {
    ScreenOpeners openers;
    openers.Register("Shop", [](const std::string&) {});
    EXPECT_THROW(openers.Register("Shop", [](const std::string&) {}), std::logic_error);
    EXPECT_THROW(openers.Register("Mail", ScreenOpeners::Opener{}), std::invalid_argument);
    // The refused empty opener leaves no entry under its name.
    EXPECT_FALSE(openers.Has("Mail"));
}

TEST(ScreenOpenersTest, AnOpenerMayUnregisterItsOwnScreenWhileItRuns) {
    ScreenOpeners openers;
    int calls = 0;
    openers.Register("Tutorial", [&](const std::string&) {
        ++calls;
        // This removes the entry whose callable is still running, so that callable has to stay
        // alive until the call returns.
        openers.Unregister("Tutorial");
    });
    EXPECT_TRUE(openers.Open("Tutorial"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(openers.Open("Tutorial"));
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
