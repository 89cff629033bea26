#include "core/RequestCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Tarnwick::Skarvo::EventArgs;

class RequestCounterTest : public testing::Test {
protected:
    void SetUp() override {
        counter.Changed += [this](void* sender, EventArgs<>&) { Record(sender, "Changed"); };
        counter.One += [this](void* sender, EventArgs<>&) { Record(sender, "One"); };
        counter.Zero += [this](void* sender, EventArgs<>&) { Record(sender, "Zero"); };
    }
    void Record(void* sender, const std::string& event) {
        EXPECT_EQ(sender, &counter);
        events.push_back(event + "@" + std::to_string(counter.Count()));
    }

    RequestCounter counter;
    std::vector<std::string> events;
};

TEST_F(RequestCounterTest, OneOnTheFirstRequestAndZeroOnTheLastRelease) {
    counter.Get();
    counter.Get();
    counter.Release();
    counter.Release();
    EXPECT_EQ(events, (std::vector<std::string>{"Changed@1", "One@1", "Changed@2", "Changed@1", "Changed@0",
                                                "Zero@0"}));
}

TEST_F(RequestCounterTest, ReleaseAtZeroDoesNothing) {
    counter.Release();
    EXPECT_EQ(counter.Count(), 0);
    EXPECT_TRUE(events.empty());
}

TEST_F(RequestCounterTest, ClearRaisesOnlyWhenSomethingWasCounted) {
    counter.Clear();
    EXPECT_TRUE(events.empty());
    for (int i = 0; i < 3; ++i)
        counter.Get();
    events.clear();
    counter.Clear();
    EXPECT_EQ(events, (std::vector<std::string>{"Changed@0", "Zero@0"}));
    EXPECT_EQ(counter.Count(), 0);
}

TEST(RequestCounterWithoutListenersTest, CountsSilently) {
    RequestCounter counter;
    counter.Get();
    counter.Release();
    counter.Release();
    EXPECT_EQ(counter.Count(), 0);
}

} // namespace
