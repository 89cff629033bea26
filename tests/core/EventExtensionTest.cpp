/*
 * Tests raising events through SafeInvoke and the argument records that travel with them. A raise
 * hands the same sender and the same mutable record to the subscribers in order, so one can pass a
 * change to the next and to the caller. An exception ends the raise at once, and a subscription
 * change made during a raise shows from the next raise on. The last test covers the records alone,
 * with one, two and three values.
 */
#include "core/EventExtension.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo {
namespace {

TEST(EventExtensionTest, AnEventWithoutSubscribersDoesNothing) {
    EventHandler<> none;
    EventHandler<EventArgs<int>> typedNone;
    EXPECT_NO_THROW(EventExtension::SafeInvoke(none, nullptr, EventArgs<>::Empty));
    EXPECT_NO_THROW(EventExtension::SafeInvoke(typedNone, nullptr, EventArgs<int>(1)));
}

TEST(EventExtensionTest, SubscribersGetTheSameSenderAndRecordInOrder) {
    int sender = 0;
    EventHandler<EventArgs<std::string>> handler;
    std::vector<std::string> seen;
    handler += [&](void* from, EventArgs<std::string>& args) {
        EXPECT_EQ(from, &sender);
        seen.push_back("1:" + args.Value());
        // Works because the record is passed by reference; the caller's own args holds "changed"
        // afterwards as well.
        args.SetValue("changed"); // later subscribers see the change
    };
    handler += [&](void* from, EventArgs<std::string>& args) {
        EXPECT_EQ(from, &sender);
        seen.push_back("2:" + args.Value());
    };
    EventArgs<std::string> args("start");
    EventExtension::SafeInvoke(handler, &sender, args);
    EXPECT_EQ(seen, (std::vector<std::string>{"1:start", "2:changed"}));
    EXPECT_EQ(args.Value(), "changed");
}

TEST(EventExtensionTest, AFailingSubscriberStopsTheRaiseAndReachesTheCaller) {
    EventHandler<> handler;
    bool secondCalled = false;
    handler += [](void*, EventArgs<>&) { throw std::runtime_error("first failed"); };
    handler += [&](void*, EventArgs<>&) { secondCalled = true; };
    // The exception is not swallowed or held back until the other subscribers have run.
    EXPECT_THROW(EventExtension::SafeInvoke(handler, nullptr, EventArgs<>::Empty), std::runtime_error);
    EXPECT_FALSE(secondCalled);
}

TEST(EventExtensionTest, UnsubscribingDuringARaiseTakesEffectFromTheNextOne) {
    EventHandler<> handler;
    int secondCalls = 0;
    // Kept in a variable so that the same delegate can be removed later; a second lambda with the
    // same body would not compare equal.
    EventHandler<>::Handler second = [&](void*, EventArgs<>&) { ++secondCalls; };
    // In the first raise this removal comes too late to stop second, giving 1 call. In the second
    // raise it is gone and the count stays at 1.
    handler += [&](void*, EventArgs<>&) { handler -= second; };
    handler += second;
    EventExtension::SafeInvoke(handler, nullptr, EventArgs<>::Empty);
    EXPECT_EQ(secondCalls, 1);
    EventExtension::SafeInvoke(handler, nullptr, EventArgs<>::Empty);
    EXPECT_EQ(secondCalls, 1);
}

TEST(EventExtensionTest, TheUntypedFormCarriesDerivedRecords) {
    EventHandler<> handler;
    int received = 0;
    // The handler's type names just the base record, so the value is reached by a checked cast,
    // which throws std::bad_cast if another kind of record arrives.
    handler += [&](void*, EventArgs<>& args) { received = dynamic_cast<EventArgs<int>&>(args).Value(); };
    EventArgs<int> args(42);
    EventExtension::SafeInvoke(handler, nullptr, args);
    EXPECT_EQ(received, 42);
}

TEST(EventArgsTest, RecordsStartAtDefaultsAndTakeValuesInOrder) {
    // Built without arguments, each field takes the default of its type: false, 0, null or an
    // empty string.
    EventArgs<bool> flag;
    EventArgs<int, std::shared_ptr<int>> pair;
    EventArgs<int, double, std::string> triple;
    EXPECT_FALSE(flag.Value());
    EXPECT_EQ(pair.First(), 0);
    EXPECT_EQ(pair.Second(), nullptr);
    EXPECT_EQ(triple.Second(), 0.0);
    EXPECT_EQ(triple.Third(), "");

    auto shared = std::make_shared<int>(5);
    EventArgs<int, std::shared_ptr<int>> made(1, shared);
    EXPECT_EQ(made.Second(), shared); // held by reference, not copied
    EventArgs<int, double, std::string> full(1, 2.5, "three");
    EXPECT_EQ(full.First(), 1);
    EXPECT_EQ(full.Second(), 2.5);
    EXPECT_EQ(full.Third(), "three");
    full.SetThird("four");
    EXPECT_EQ(full.Third(), "four");
}

} // namespace
} // namespace Tarnwick::Skarvo
