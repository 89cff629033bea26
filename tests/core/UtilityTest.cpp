/*
 * Covers Swap and TestValue, which assigns a field only when the new value differs and reports
 * that through a flag. The flag is raised but not lowered, so one flag can gather the changes of
 * several fields, and the tests reset it by hand between checks. Records behind pointers are
 * compared by their own equality where they have one, otherwise by identity.
 */
#include "core/Utility.h"

#include <gtest/gtest.h>

#include <string>

using namespace Tarnwick::Skarvo;

namespace {

struct Named {
    std::string name;
    bool operator==(const Named&) const = default;
};

struct Opaque {
    int value = 0; // no equality: compared by identity
};

} // namespace

TEST(UtilityTest, Swap) {
    int a = 1, b = 2;
    Utility::Swap(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    std::string x = "x", y = "y";
    Utility::Swap(x, y);
    EXPECT_EQ(x, "y");
    EXPECT_EQ(y, "x");
}

TEST(UtilityTest, TestValueStoresDifferencesAndNeverClearsTheFlag) {
    int field = 5;
    bool modified = false;
    Utility::TestValue(field, 5, modified);
    EXPECT_FALSE(modified);
    Utility::TestValue(field, 6, modified);
    EXPECT_EQ(field, 6);
    EXPECT_TRUE(modified);
    // Nothing changes in this call, yet the flag still reports the change made by the one before.
    Utility::TestValue(field, 6, modified);
    EXPECT_TRUE(modified);

    std::string text = "a";
    modified = false;
    Utility::TestValue(text, "a", modified);
    EXPECT_FALSE(modified);
}

TEST(UtilityTest, TestValueOfRecords) {
    std::shared_ptr<Named> field;
    bool modified = false;
    Utility::TestValue(field, nullptr, modified); // absent agrees with absent
    EXPECT_FALSE(modified);

    const auto first = std::make_shared<Named>(Named{"a"});
    Utility::TestValue(field, first, modified);
    EXPECT_TRUE(modified);
    EXPECT_EQ(field, first);

    modified = false;
    Utility::TestValue(field, std::make_shared<Named>(Named{"a"}),
                       modified); // equal by the type's own equality
    EXPECT_FALSE(modified);
    // An equal record counts as no change, so the field keeps the old pointer and the new instance
    // is dropped.
    EXPECT_EQ(field, first);
    Utility::TestValue(field, nullptr, modified);
    EXPECT_TRUE(modified);
    EXPECT_EQ(field, nullptr);

    auto opaque = std::make_shared<Opaque>();
    modified = false;
    Utility::TestValue(opaque, std::make_shared<Opaque>(), modified); // identity for types without equality
    EXPECT_TRUE(modified);
}
