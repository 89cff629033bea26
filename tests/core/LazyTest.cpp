/*
 * Checks that Lazy delays its factory until the first Value call, keeps the result, and runs the
 * factory once even when threads race for it. A factory that throws leaves the object uncreated
 * and able to try again.
 */
#include "core/Lazy.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/StandardExceptions.h"

using namespace Tarnwick::Skarvo;

TEST(LazyTest, ComputesOnFirstValueOnly) {
    int calls = 0;
    Lazy<std::string> lazy([&calls] {
        ++calls;
        return std::string("made");
    });
    EXPECT_FALSE(lazy.IsValueCreated());
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(lazy.Value(), "made");
    EXPECT_TRUE(lazy.IsValueCreated());
    // Equal addresses show that Value returns a reference to the stored object, not a fresh copy.
    EXPECT_EQ(&lazy.Value(), &lazy.Value());
    EXPECT_EQ(calls, 1);

    const Lazy<int> byDefault;
    EXPECT_EQ(byDefault.Value(), 0);
    EXPECT_TRUE(byDefault.IsValueCreated());
}

TEST(LazyTest, AFailingFactoryLeavesTheValueUncreated) {
    int calls = 0;
    Lazy<int> lazy([&calls] {
        // Only the first call throws, so the 7 below proves that the failure was not remembered.
        if (++calls == 1) throw std::runtime_error("first");
        return 7;
    });
    EXPECT_THROW(lazy.Value(), std::runtime_error);
    EXPECT_FALSE(lazy.IsValueCreated());
    EXPECT_EQ(lazy.Value(), 7);

    // An empty function is accepted at construction and is reported only when the value is asked
    // for.
    Lazy<int> absent{std::function<int()>()};
    EXPECT_THROW(absent.Value(), NullReferenceException);

    // The factory needs the address of the Lazy that owns it, so the pointer is filled in after
    // construction.
    Lazy<int>* self = nullptr;
    Lazy<int> recursive([&self] { return self->Value() + 1; });
    self = &recursive;
    EXPECT_THROW(recursive.Value(), InvalidOperationException);
}

TEST(LazyTest, ManyThreadsSeeOneComputation) {
    std::atomic<int> calls{0};
    Lazy<std::unique_ptr<int>> lazy([&calls] {
        ++calls;
        // Yielding gives other threads a chance to arrive while the value is still being computed.
        std::this_thread::yield();
        return std::make_unique<int>(42);
    });
    std::vector<std::thread> threads;
    // Sized up front, so each thread writes its own slot and nothing reallocates.
    std::vector<int*> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] { seen[i] = lazy.Value().get(); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(calls.load(), 1);
    for (int* p : seen)
        EXPECT_EQ(p, seen[0]);
}
