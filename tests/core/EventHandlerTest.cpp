/*
 * Tests how EventHandler keeps its subscribers: adding, removing by equality, and raising while
 * the list changes. A raise works through the subscribers present when it began, and a copied
 * handler keeps the set it had at that moment. Removal depends on Delegate equality, so binding
 * the same object and method again is enough to find an earlier subscription. The last test adds
 * and raises from several threads at once.
 */
#include "core/EventHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace Tarnwick::Skarvo {
namespace {

using Handler = EventHandler<>::Handler;

struct Listener {
    void OnRaised(void*, EventArgs<>&) { log->push_back(name); }
    // Not owned; listeners share one log, so it shows the call order across them.
    std::vector<std::string>* log;
    std::string name;
};

TEST(EventHandlerTest, UnsubscribingTakesOutTheLastEqualSubscription) {
    std::vector<std::string> log;
    Listener a{&log, "a"};
    Listener b{&log, "b"};
    EventHandler<> handler;
    EXPECT_FALSE(handler);
    handler += Handler::Bind(&a, &Listener::OnRaised);
    handler += Handler::Bind(&b, &Listener::OnRaised);
    handler += Handler::Bind(&a, &Listener::OnRaised);
    handler.Invoke(nullptr, EventArgs<>::Empty);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    log.clear();
    // A fresh binding, equal to two of the three entries. Taking the last match turns a, b, a into
    // a, b; taking the first would leave b, a.
    handler -= Handler::Bind(&a, &Listener::OnRaised);
    handler.Invoke(nullptr, EventArgs<>::Empty);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"})); // the later "a" went

    handler -= Handler([](void*, EventArgs<>&) {}); // never subscribed: nothing changes
    EXPECT_EQ(handler.Count(), 2);
    handler -= Handler::Bind(&a, &Listener::OnRaised);
    handler -= Handler::Bind(&b, &Listener::OnRaised);
    EXPECT_FALSE(handler); // empty again means absent
    EXPECT_EQ(handler.GetInvocationList(), nullptr);
}

TEST(EventHandlerTest, ARaiseReachesTheSubscribersItStartedWith) {
    std::vector<std::string> log;
    EventHandler<> handler;
    Handler second = [&](void*, EventArgs<>&) { log.push_back("second"); };
    Handler late = [&](void*, EventArgs<>&) { log.push_back("late"); };
    handler += [&](void*, EventArgs<>&) {
        log.push_back("first");
        handler -= second;
        // Runs in each raise, so late is subscribed twice after the second one, yet that raise
        // logs it once because it started with a single entry.
        handler += late;
    };
    handler += second;

    handler.Invoke(nullptr, EventArgs<>::Empty);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
    log.clear();
    handler.Invoke(nullptr, EventArgs<>::Empty);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late"})); // the "late" added now waits
}

TEST(EventHandlerTest, CopiesAreSnapshots) {
    int calls = 0;
    EventHandler<> handler;
    handler += [&](void*, EventArgs<>&) { ++calls; };
    EventHandler<> copy = handler;
    // Adds 10 so that a leak into the earlier copy would show as 11 instead of 1.
    handler += [&](void*, EventArgs<>&) { calls += 10; };
    copy.Invoke(nullptr, EventArgs<>::Empty);
    EXPECT_EQ(calls, 1);
}

TEST(EventHandlerTest, ConcurrentSubscribersAreNeverLost) {
    EventHandler<> handler;
    constexpr int PerThread = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < PerThread; ++i) {
                handler += [](void*, EventArgs<>&) {};
                // Raising here makes reads of the subscriber list overlap with other threads'
                // additions.
                handler.Invoke(nullptr, EventArgs<>::Empty);
            }
        });
    }
    // Each thread must be joined before the count is read, and also because destroying a joinable
    // std::thread ends the program.
    for (auto& thread : threads)
        thread.join();
    // Four threads adding 200 each must give 800; a lower count means one addition overwrote
    // another.
    EXPECT_EQ(handler.Count(), 4 * PerThread);
}

} // namespace
} // namespace Tarnwick::Skarvo
