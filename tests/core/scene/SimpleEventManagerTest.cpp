/*
 * Runs the per-frame pass of SimpleEventManager over scripted watchers and checks who is asked,
 * who leaves the list and what happens when the list changes in mid-pass. Each test adds Watcher
 * objects, lets time pass with Frames, then compares the ask counters, Events() and the logged
 * exceptions. A watcher's `during` hook is the way to touch the manager while a pass is running.
 */
#include "core/scene/SimpleEventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/MotorTest.h"

using Tarnwick::Skarvo::Client::ISimpleExpireEvent;
using Tarnwick::Skarvo::Client::SimpleEventManager;

namespace {

// A watcher that reports on chosen frames and counts how often it was asked.
class Watcher : public ISimpleExpireEvent {
public:
    Watcher(bool loop, std::function<bool(int)> reports) : loop(loop), reports(std::move(reports)) {}
    bool IsLoop() override { return loop; }
    // The counter rises before the predicate runs, so `reports` sees 1 on the first ask. The hook
    // runs before the answer is given, so whatever it changes falls inside the current pass.
    bool UpdateExpire() override {
        ++asked;
        if (during) during();
        return reports(asked);
    }

    bool loop;
    std::function<bool(int)> reports;
    std::function<void()> during;
    int asked = 0;
};

class SimpleEventManagerTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        manager = SimpleEventManager::Instance();
    }
    std::shared_ptr<Watcher> Add(bool loop, std::function<bool(int)> reports) {
        auto watcher = std::make_shared<Watcher>(loop, std::move(reports));
        manager->InsertEvent(watcher);
        return watcher;
    }
    // A failing pass does not throw out of Frames; it is only visible as logged exception text.
    std::vector<std::string> Errors() const { return log.Messages(Motor::LogType::Exception); }

    SimpleEventManager* manager = nullptr;
};

const auto Never = [](int) { return false; };
const auto Always = [](int) { return true; };

} // namespace

TEST_F(SimpleEventManagerTest, ReportingWatchersLeaveUnlessTheyLoop) {
    auto quiet = Add(false, Never);
    auto once = Add(false, [](int asked) { return asked == 2; });
    auto loop = Add(true, Always);
    // A null insert is dropped, so the size stays at the three real watchers.
    manager->InsertEvent(nullptr);
    ASSERT_EQ(manager->Events().size(), 3u);

    Frames(1);
    EXPECT_EQ(manager->Events().size(), 3u);
    Frames(1); // `once` reports in its second frame and goes
    EXPECT_EQ(manager->Events(), (std::vector<std::shared_ptr<ISimpleExpireEvent>>{quiet, loop}));
    // With these three, five frames have passed, while `once` stopped counting at 2.
    Frames(3);
    EXPECT_EQ(quiet->asked, 5);
    EXPECT_EQ(once->asked, 2);
    EXPECT_EQ(loop->asked, 5); // reports every frame and stays

    manager->ClearEvents();
    Frames(1);
    EXPECT_EQ(quiet->asked, 5);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SimpleEventManagerTest, DuplicatesAreKeptAndLeaveOneAtATime) {
    // Both entries point to one object and share its counter, so the two asks of a single frame
    // give different answers.
    auto twice = std::make_shared<Watcher>(false, [](int asked) { return asked == 1; });
    manager->InsertEvent(twice);
    manager->InsertEvent(twice);
    Frames(1); // asked twice: reports on the first ask only, so one entry goes
    EXPECT_EQ(twice->asked, 2);
    EXPECT_EQ(manager->Events().size(), 1u);
}

TEST_F(SimpleEventManagerTest, InsertingDuringThePassEndsItAsACollectionChange) {
    auto done = Add(false, Always);
    auto inserter = Add(false, Never);
    auto after = Add(false, Never);
    auto inserted = std::make_shared<Watcher>(false, Never);
    inserter->during = [&] {
        manager->InsertEvent(inserted);
        inserter->during = nullptr;
    };

    // `done` is asked and marked, `inserter` then grows the list, and `after` does not get its
    // turn.
    Frames(1);
    EXPECT_EQ(
        Errors(),
        (std::vector<std::string>{
            "InvalidOperationException: Collection was modified; enumeration operation may not execute."}));
    EXPECT_EQ(after->asked, 0); // the pass ended at the change
    // The insert stands, and `done`, already marked, is still listed until the next complete pass.
    EXPECT_EQ(manager->Events().size(), 4u);

    Frames(1);
    EXPECT_EQ(manager->Events(),
              (std::vector<std::shared_ptr<ISimpleExpireEvent>>{inserter, after, inserted}));
    // Asked once in each frame, because the broken first pass did not remove it.
    EXPECT_EQ(done->asked, 2);
    EXPECT_EQ(after->asked, 1);
    EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(SimpleEventManagerTest, ClearingDuringThePassStopsItSafely) {
    auto clearer = Add(false, Always);
    auto after = Add(false, Never);
    clearer->during = [&] { manager->ClearEvents(); };
    Frames(1);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_TRUE(manager->Events().empty());
    EXPECT_EQ(after->asked, 0);
    // The list is empty now, so this frame asks nobody and logs nothing new.
    Frames(1);
    EXPECT_EQ(clearer->asked, 1);
    EXPECT_EQ(Errors().size(), 1u);
}
