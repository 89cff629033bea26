/*
 * Checks that the notifier raises Changed only when a new value differs from the stored one, and
 * that it stores the value before the handlers run.
 */
#include "core/PropertyNotifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

TEST(PropertyNotifierTest, RaisesOnlyWhenTheValueChanges) {
    PropertyNotifier<bool> notifier;
    std::vector<std::string> changes;
    notifier.Changed += [&](void* sender, PropertyNotifierEventArgs<bool>& args) {
        EXPECT_EQ(sender, &notifier);
        // to_string turns a bool into 0 or 1, hence texts such as "0->1".
        changes.push_back(std::to_string(args.Previous()) + "->" + std::to_string(args.Current()));
        EXPECT_EQ(notifier.Value(), args.Current()); // stored before the raise
    };
    EXPECT_FALSE(notifier.Value());
    notifier.SetValue(false); // equal to the default
    notifier.SetValue(true);
    notifier.SetValue(true);
    notifier.SetValue(false);
    // Four calls give two events, because the first and third repeat the current value.
    EXPECT_EQ(changes, (std::vector<std::string>{"0->1", "1->0"}));
}

TEST(PropertyNotifierTest, PointerValuesCompareByIdentity) {
    PropertyNotifier<std::shared_ptr<int>> notifier;
    int raised = 0;
    notifier.Changed += [&](void*, PropertyNotifierEventArgs<std::shared_ptr<int>>&) { ++raised; };
    notifier.SetValue(nullptr); // null equals the initial null
    auto value = std::make_shared<int>(1);
    notifier.SetValue(value);
    notifier.SetValue(value);
    // Shared pointers compare by address, so this raises the second event; the first came from
    // replacing null.
    notifier.SetValue(std::make_shared<int>(1)); // an equal number in another object
    EXPECT_EQ(raised, 2);
}

} // namespace
