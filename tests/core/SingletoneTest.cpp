#include "core/Singletone.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/StandardExceptions.h"

namespace {

std::atomic<int> constructed{0};

// The intended form: one constructor, reachable only by Singletone.
class Registry {
public:
    Registry(const Registry&) = delete;
    int value = 0;

private:
    friend class Singletone<Registry>;
    Registry() { ++constructed; }
};

// A public default constructor and nothing else is also one public constructor.
class OpenButSingle {
public:
    OpenButSingle() = default;
    OpenButSingle(const OpenButSingle&) = delete;
};

// Copyable: a second public constructor, which would allow more instances.
class Copyable {
public:
    Copyable() = default;
};

} // namespace

TEST(SingletoneTest, OneInstanceMadeOnFirstUseFromAnyThread) {
    // The instance lives for the process: a repeated run finds it made.
    EXPECT_EQ(Singletone<Registry>::Validate(), constructed.load() == 1);
    std::vector<std::thread> threads;
    std::vector<Registry*> seen(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&seen, i] { seen[i] = &Singletone<Registry>::Instance(); });
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(constructed.load(), 1);
    for (Registry* p : seen)
        EXPECT_EQ(p, seen[0]);
    EXPECT_TRUE(Singletone<Registry>::Validate());

    Singletone<Registry>::Instance().value = 5;
    EXPECT_EQ(Singletone<Registry>::Instance().value, 5);
    EXPECT_NO_THROW(Singletone<OpenButSingle>::Instance());
}

TEST(SingletoneTest, ATypeWithASecondPublicConstructorIsRefused) {
    try {
        Singletone<Copyable>::Instance();
        FAIL() << "expected a refusal";
    } catch (const Tarnwick::Skarvo::InvalidOperationException& e) {
        EXPECT_STREQ(
            e.what(),
            "Copyable has at least one accesible ctor making it impossible to enforce singleton behaviour");
    }
    EXPECT_FALSE(Singletone<Copyable>::Validate());
}
