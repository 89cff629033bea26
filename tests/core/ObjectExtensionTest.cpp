/*
 * Checks that IfNotNull calls the function only for a non-null pointer and otherwise returns the
 * default of the function's result type.
 */
#include "core/ObjectExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Tarnwick::Skarvo {
namespace {

struct Hero {
    int level = 7;
};

TEST(ObjectExtensionTest, AppliesTheFunctionToPresentObjectsOnly) {
    int calls = 0;
    auto level = [&](const Hero& hero) {
        ++calls;
        return hero.level;
    };
    EXPECT_EQ(ObjectExtension::IfNotNull(std::make_shared<Hero>(), level), 7);
    EXPECT_EQ(ObjectExtension::IfNotNull(std::shared_ptr<Hero>(), level), 0);
    // One call for two uses shows that the null pointer never reached the function.
    EXPECT_EQ(calls, 1);

    // This function takes the pointer itself, while the one above takes the object; both forms are
    // accepted. Its default result is a null pointer.
    auto name = [](const std::shared_ptr<Hero>& hero) {
        return std::make_shared<std::string>("lv" + std::to_string(hero->level));
    };
    EXPECT_EQ(ObjectExtension::IfNotNull(std::shared_ptr<Hero>(), name), nullptr);
    EXPECT_EQ(*ObjectExtension::IfNotNull(std::make_shared<Hero>(), name), "lv7");

    Hero raw;
    // Raw pointers follow the same rule.
    EXPECT_EQ(ObjectExtension::IfNotNull(&raw, [](Hero* hero) { return hero->level; }), 7);
    EXPECT_EQ(ObjectExtension::IfNotNull(static_cast<Hero*>(nullptr), [](Hero* hero) { return hero->level; }),
              0);
}

} // namespace
} // namespace Tarnwick::Skarvo
