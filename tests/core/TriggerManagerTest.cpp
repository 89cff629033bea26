/*
 * Checks a static registry that maps trigger types to ordered lists of handlers and passes each
 * dispatch's parameters to them. Since the registry is shared by the whole process, the fixture
 * empties it around each test. Handlers write their names to a log, which shows who ran and in
 * which order. The later tests change the registry from inside a running dispatch.
 */
#include "core/TriggerManager.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace Tarnwick::Skarvo::Client {
namespace {

using Action = TriggerManager::Action;
using Parameters = std::vector<std::any>;

class TriggerManagerTest : public testing::Test {
protected:
    // Clearing on both sides matters because handlers refer to the fixture and to test locals,
    // which would dangle if a registration outlived its test.
    void SetUp() override { TriggerManager::CleanUp(); }
    void TearDown() override { TriggerManager::CleanUp(); }

    // Every call builds a separate Action, so a test that wants to remove a handler keeps the
    // Action in a variable and passes that same one again.
    Action Logging(const std::string& name) {
        return [this, name](const Parameters&) { log.push_back(name); };
    }

    std::vector<std::string> log;
};

struct Screen {
    // The first parameter must be exactly an int: at() throws if the list is empty and any_cast if
    // the type differs.
    void RefreshUI(const Parameters& parameters) { received = std::any_cast<int>(parameters.at(0)); }
    int received = 0;
};

TEST_F(TriggerManagerTest, DispatchCallsTheTypesHandlersInOrderWithTheParameters) {
    Screen screen;
    TriggerManager::DispatchTrigger(TriggerType::HeroCaptured, {}); // no list yet: nothing
    TriggerManager::AddTrigger(TriggerType::CaptiveBailed, Action::Bind(&screen, &Screen::RefreshUI));
    Action twice = Logging("twice");
    // Registering the same handler twice is allowed, and each registration gets its own call.
    TriggerManager::AddTrigger(TriggerType::CaptiveBailed, twice);
    TriggerManager::AddTrigger(TriggerType::CaptiveBailed, twice);
    TriggerManager::AddTrigger(TriggerType::HeroCaptured, Logging("other type"));

    TriggerManager::DispatchTrigger(TriggerType::CaptiveBailed, {42});
    EXPECT_EQ(screen.received, 42);
    EXPECT_EQ(log, (std::vector<std::string>{"twice", "twice"}));

    // A fresh binding of the same object and method finds the registration.
    TriggerManager::RemoveTrigger(TriggerType::CaptiveBailed, Action::Bind(&screen, &Screen::RefreshUI));
    TriggerManager::RemoveTrigger(TriggerType::HeroReturned, twice); // no list: nothing
    screen.received = 0;
    log.clear();
    // Only the bound method was removed, so received stays at the 0 set above while both "twice"
    // registrations still run.
    TriggerManager::DispatchTrigger(TriggerType::CaptiveBailed, {7});
    EXPECT_EQ(screen.received, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"twice", "twice"}));
}

TEST_F(TriggerManagerTest, HandlersChangedDuringADispatch) {
    Action second = Logging("second");
    Action added = Logging("added");
    // Lets the handler pass its own Action to RemoveTrigger. It is set below, before the dispatch
    // that reads it.
    Action* self = nullptr;
    Action first = [&](const Parameters&) {
        log.push_back("first");
        // A removal takes effect within the running dispatch, whereas a handler added during it is
        // first called by the next one.
        TriggerManager::RemoveTrigger(TriggerType::HeroExecuted, second);
        TriggerManager::RemoveTrigger(TriggerType::HeroExecuted, *self); // no effect on this call
        TriggerManager::AddTrigger(TriggerType::HeroExecuted, added);
    };
    self = &first;
    TriggerManager::AddTrigger(TriggerType::HeroExecuted, first);
    TriggerManager::AddTrigger(TriggerType::HeroExecuted, second);

    TriggerManager::DispatchTrigger(TriggerType::HeroExecuted, {});
    EXPECT_EQ(log, (std::vector<std::string>{"first"})); // removed "second" skipped, "added" waits
    log.clear();
    TriggerManager::DispatchTrigger(TriggerType::HeroExecuted, {});
    // The first handler removed itself, so it ran once and registered "added" only once.
    EXPECT_EQ(log, (std::vector<std::string>{"added"}));
}

TEST_F(TriggerManagerTest, CleanUpDuringADispatchStopsTheRest) {
    TriggerManager::AddTrigger(TriggerType::AuctionReturnBid, [&](const Parameters&) {
        log.push_back("cleaner");
        // This empties the list that the dispatch is still going through, so the dispatch has to
        // notice and stop before calling the next handler.
        TriggerManager::CleanUp();
    });
    TriggerManager::AddTrigger(TriggerType::AuctionReturnBid, Logging("after"));
    TriggerManager::DispatchTrigger(TriggerType::AuctionReturnBid, {});
    EXPECT_EQ(log, (std::vector<std::string>{"cleaner"}));
}

} // namespace
} // namespace Tarnwick::Skarvo::Client
