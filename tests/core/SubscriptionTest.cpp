/*
 * Checks that a subscription lives exactly as long as its token, whatever happens to the event or
 * the subscriber in between. The typed tests run the same scenarios against both event kinds
 * through small adapters that reduce subscribing, raising and counting to a callback of an int.
 * The remaining tests cover sets of tokens, copied events and subscribers added by key. Callbacks
 * record into local vectors or counters, so the recorded values show who was called and in which
 * order.
 */
#include "core/Subscription.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventHandler.h"
#include "core/SafeEvent.h"

namespace Tarnwick::Skarvo {
namespace {

// The two event kinds screens subscribe to, behind one face: a callback of an int.
struct SafeEventKind {
    using Event = SafeEvent<int>;
    static Subscription Subscribe(Event& event, std::function<void(int)> callback) {
        return event.Subscribe(std::move(callback));
    }
    static void Raise(const Event& event, int value) { event.Raise(value); }
    static int32_t Count(const Event& event) { return event.Count(); }
};

// Adapts the sender-and-arguments form: the int is wrapped in EventArgs on the way in and
// unwrapped before the callback, so the typed tests see no difference from SafeEvent.
struct EventHandlerKind {
    using Event = EventHandler<EventArgs<int>>;
    static Subscription Subscribe(Event& event, std::function<void(int)> callback) {
        return event.Subscribe([callback](void*, EventArgs<int>& args) { callback(args.Value()); });
    }
    static void Raise(const Event& event, int value) {
        // A named object, because handlers take the arguments by non-const reference.
        EventArgs<int> args(value);
        event.Invoke(nullptr, args);
    }
    static int32_t Count(const Event& event) { return event.Count(); }
};

template <class Kind> class SubscriptionTest : public ::testing::Test {};
using Kinds = ::testing::Types<SafeEventKind, EventHandlerKind>;
// Each TYPED_TEST below is instantiated once per kind, so a new event kind needs only an adapter
// and an entry in Kinds.
TYPED_TEST_SUITE(SubscriptionTest, Kinds);

// A screen: it holds its token and writes what reaches it.
struct Screen {
    Screen(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    std::string name;
    // Not owned: the log must outlive the screen, as it is read after screens are destroyed.
    std::vector<std::string>& log;
    // Declared last and therefore destroyed first, so the subscription ends while name is still
    // alive.
    Subscription subscription;
};

// Each callback adds its own offset, so the values tell which subscription was reached: 1 from the
// scoped one, 10 + 3 through the moved token, 20 + 4 from the replacement. The raises of 2 and 5
// find no subscriber and leave nothing.
TYPED_TEST(SubscriptionTest, TheTokenEndsTheSubscriptionWhenItIsDroppedMovedOverOrReleased) {
    using Kind = TypeParam;
    typename Kind::Event event;
    std::vector<int> seen;
    {
        Subscription scoped = Kind::Subscribe(event, [&](int v) { seen.push_back(v); });
        EXPECT_TRUE(scoped.Active());
        Kind::Raise(event, 1);
    }
    EXPECT_EQ(Kind::Count(event), 0);
    Kind::Raise(event, 2);

    Subscription first = Kind::Subscribe(event, [&](int v) { seen.push_back(10 + v); });
    Subscription moved = std::move(first); // the subscription goes with the token
    EXPECT_FALSE(first.Active());
    Kind::Raise(event, 3);
    moved = Kind::Subscribe(event, [&](int v) { seen.push_back(20 + v); }); // the old one ends
    EXPECT_EQ(Kind::Count(event), 1);
    Kind::Raise(event, 4);
    moved.Release();
    // A second release must do nothing.
    moved.Release();
    EXPECT_FALSE(moved.Active());
    EXPECT_EQ(Kind::Count(event), 0);
    Kind::Raise(event, 5);
    EXPECT_EQ(seen, (std::vector<int>{1, 13, 24}));
}

TYPED_TEST(SubscriptionTest, AScreenDestroyedWhileItsEventFiresIsNeverReached) {
    using Kind = TypeParam;
    typename Kind::Event event;
    std::vector<std::string> log;
    auto closing = std::make_unique<Screen>("closing", log);
    auto closed = std::make_unique<Screen>("closed", log);
    auto after = std::make_unique<Screen>("after", log);
    // The first screen's callback destroys itself and the next one, as a "close" handler does.
    closing->subscription = Kind::Subscribe(event, [&](int) {
        // Logging has to come before the reset, since both the name and the log are reached
        // through the screen.
        closing->log.push_back(closing->name);
        // This destroys the token of the callback that is still running. The event has to keep the
        // callable alive until it returns, because the next statement still reads a captured
        // reference.
        closing.reset();
        closed.reset();
    });
    // The raw pointer does not keep the screen alive; only the ended subscription prevents the
    // call.
    closed->subscription = Kind::Subscribe(event, [screen = closed.get()](int) {
        screen->log.push_back(screen->name); // a use after free if this were reached
    });
    after->subscription =
        Kind::Subscribe(event, [screen = after.get()](int) { screen->log.push_back(screen->name); });

    Kind::Raise(event, 1);
    // Handlers run in the order they subscribed, and the one after the two ended subscriptions
    // must still get its turn in the same raise.
    EXPECT_EQ(log, (std::vector<std::string>{"closing", "after"}));
    EXPECT_EQ(Kind::Count(event), 1);
    log.clear();
    Kind::Raise(event, 2);
    EXPECT_EQ(log, (std::vector<std::string>{"after"}));
}

TYPED_TEST(SubscriptionTest, ATokenOutlivingItsEventIsHarmless) {
    using Kind = TypeParam;
    auto event = std::make_unique<typename Kind::Event>();
    Subscription token = Kind::Subscribe(*event, [](int) {});
    SubscriptionSet set;
    set += Kind::Subscribe(*event, [](int) {});
    // Both the single token and the one in the set are still held here. Releasing, clearing and
    // later destroying them must cope with an event that is gone.
    event.reset();
    token.Release();
    set.Clear();
    EXPECT_FALSE(token.Active());
}

TEST(SubscriptionSetTest, ASetEndsItsSubscriptionsTogetherAndACopyStartsEmpty) {
    SafeEvent<> event;
    EventHandler<> handler;
    int raised = 0;
    auto set = std::make_unique<SubscriptionSet>();
    *set += event.Subscribe([&] { ++raised; });
    *set += handler.Subscribe([&](void*, EventArgs<>&) { ++raised; });
    // The copy takes over no tokens, so it neither ends the subscriptions nor keeps them alive:
    // resetting the original set below ends both while the copy still exists.
    SubscriptionSet copy(*set);
    EXPECT_EQ(set->Count(), 2u);
    EXPECT_EQ(copy.Count(), 0u);
    event.Raise();
    handler.Invoke(nullptr, EventArgs<>::Empty);
    EXPECT_EQ(raised, 2);
    set.reset();
    event.Raise();
    handler.Invoke(nullptr, EventArgs<>::Empty);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(event.Count(), 0);
    // A handler converts to false once it has no subscribers.
    EXPECT_FALSE(handler);
}

TEST(SubscriptionSetTest, ACopiedEventKeepsTheCallbackButNeverCallsItOnceTheTokenIsReleased) {
    EventHandler<> original;
    int raised = 0;
    Subscription token = original.Subscribe([&](void*, EventArgs<>&) { ++raised; });
    EventHandler<> copy(original);
    copy.Invoke(nullptr, EventArgs<>::Empty);
    EXPECT_EQ(raised, 1);
    // Releasing removes the entry from the original only. The copy still counts 1, but its entry
    // is dead, so invoking it leaves raised at 1.
    token.Release();
    EXPECT_FALSE(original);
    EXPECT_EQ(copy.Count(), 1);
    copy.Invoke(nullptr, EventArgs<>::Empty);
    EXPECT_EQ(raised, 1);
}

TEST(SubscriptionSetTest, KeyedSubscribersOfASafeEventStayAsTheyWere) {
    SafeEvent<int> event;
    std::vector<int> seen;
    const int32_t key = event.Add([&](int v) { seen.push_back(v); });
    Subscription token = event.Subscribe([&](int v) { seen.push_back(-v); });
    event.Raise(1);
    // Removing by key leaves the token's subscription in place, so the raise of 2 records only -2.
    // Clear then drops that one too, and the later release of its token must still be harmless.
    event.Remove(key);
    event.Raise(2);
    event.Clear();
    event.Raise(3);
    token.Release();
    EXPECT_EQ(seen, (std::vector<int>{1, -1, -2}));
}

} // namespace
} // namespace Tarnwick::Skarvo
