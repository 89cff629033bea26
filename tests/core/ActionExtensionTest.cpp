/*
 * Checks that SafeInvoke skips an empty std::function or Delegate, passes arguments on to a
 * present one and lets its exceptions through.
 */
#include "core/ActionExtension.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

namespace Tarnwick::Skarvo {
namespace {

TEST(ActionExtensionTest, CallsPresentActionsOnly) {
    EXPECT_NO_THROW(ActionExtension::SafeInvoke(std::function<void()>()));
    EXPECT_NO_THROW(ActionExtension::SafeInvoke(std::function<void(int)>(), 1));
    EXPECT_NO_THROW(ActionExtension::SafeInvoke(std::function<void(int, std::string)>(), 1, "x"));
    EXPECT_NO_THROW(ActionExtension::SafeInvoke(Delegate<void(int)>(), 1));

    std::string log;
    ActionExtension::SafeInvoke(std::function<void()>([&] { log += "0;"; }));
    ActionExtension::SafeInvoke(
        std::function<void(const std::string&)>([&](const std::string& s) { log += s; }), "1;");
    ActionExtension::SafeInvoke(
        std::function<void(int, char)>([&](int n, char c) { log += std::string(n, c); }), 2, '2');
    ActionExtension::SafeInvoke(Delegate<void(int)>([&](int n) { log += std::to_string(n); }), 3);
    // The calls append "0;", "1;", "22" (two times the character '2') and "3", so the text proves
    // both the arguments and that each action ran once.
    EXPECT_EQ(log, "0;1;223");
}

TEST(ActionExtensionTest, ErrorsOfTheActionPassThrough) {
    // Only an absent action is passed over in silence; SafeInvoke does not swallow what a present
    // one throws.
    std::function<void()> failing = [] { throw std::runtime_error("boom"); };
    EXPECT_THROW(ActionExtension::SafeInvoke(failing), std::runtime_error);
}

} // namespace
} // namespace Tarnwick::Skarvo
