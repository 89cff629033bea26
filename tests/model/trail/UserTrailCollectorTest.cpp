/*
 * Drives the collector through its static calls and reads back the records it kept. Except in the
 * first test and the plain text check at the end, a CollectingTrail switches collecting on,
 * prepares a fresh current collector for a player, and pops it and switches off again when the
 * scope ends. The switch and the current collector are shared state, so the order of Prepare, Pop
 * and Transfer decides which collector receives a record.
 */
#include "model/trail/UserTrailCollector.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "data/Gold.h"
#include "data/Resource.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "tests/model/trail/TrailTesting.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Testing::CollectingTrail;
using Testing::LogCapture;
using C = UserTrailCollector;
using P = UserParameter;

TEST(UserTrailCollectorTest, SwitchedOffNoCallbackRunsAndOnlyPrepareWorks) {
    auto user = Testing::UserBuilder().Build();
    // There is no CollectingTrail here because it would turn the switch on. Prepare still makes a
    // current collector that knows its main event, yet the player passed along is not kept.
    C::Prepare(TrailEvent::User_GatherResource, user.get());
    const auto current = C::Peek();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->MainEventTrigger(), TrailEvent::User_GatherResource);
    EXPECT_EQ(current->LastLoggedUser(), nullptr); // SetUser is off too

    bool ran = false;
    C::AddLog(user.get(), TrailEvent::User_ExpGet, true, [&](UserTrail&) { ran = true; });
    C::UserAddExp(*user, 10);
    user->Inventory().AddItem(1700001, 5);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(current->Empty());
    // With the switch off, Pop returns null and leaves the collector in place, and Transfer of
    // null does not clear it either. Current also answers null, so only Peek still shows the
    // prepared collector.
    EXPECT_EQ(C::Pop(), nullptr);
    C::Transfer(nullptr);
    EXPECT_EQ(C::Peek(), current);
    EXPECT_EQ(C::Current(), nullptr);
}

TEST(UserTrailCollectorTest, RecordsGetCauseAndCommonParameters) {
    auto user = Testing::UserBuilder().Build();
    user->General().SetLevel(7);
    CollectingTrail trail(TrailEvent::User_GatherResource, user.get());
    // Cause in the result is the main event given to Prepare, not the event of the record itself.
    C::AddLog(TrailEvent::User_MileageGet, true,
              [](UserTrail& log) { log.Set(P::UserLevel, 99, TrailPurpose::All); });
    ASSERT_EQ(trail.Logs().size(), 1u);
    // The collector's UserLevel replaces the callback's in place; a player outside an alliance carries "0".
    EXPECT_EQ(trail.Json(0),
              "{\"UserLevel\": \"7\", \"Cause\": \"User_GatherResource\", \"UserCastleLevel\": \"" +
                  std::to_string(user->City().CastleLevel()) + "\", \"AllianceId\": \"0\"}");
}

TEST(UserTrailCollectorTest, AFailingCallbackDropsItsRecordAndNeverReachesTheRule) {
    auto user = Testing::UserBuilder().Build();
    CollectingTrail trail(TrailEvent::Invalid, user.get());
    LogCapture log;
    // The callback has already stored a parameter when it throws, so this also shows that a
    // half-filled record is not kept.
    EXPECT_NO_THROW(C::AddLog(TrailEvent::User_ItemGet, [](UserTrail& record) {
        record.Set(P::ItemGet, 1, TrailPurpose::All);
        throw std::runtime_error("broken payload");
    }));
    // A null callback is handled like a throwing one: no record, and the second of the two errors
    // counted below.
    EXPECT_NO_THROW(C::AddLog(TrailEvent::User_ItemGet, nullptr));
    EXPECT_TRUE(trail.Logs().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);

    // The rules keep working with the switch on, and their hooks log.
    user->Inventory().AddItem(1700001, 3);
    // The sign of the amount picks the event: adding 3 logs User_ItemGet, adding -1 logs
    // User_ItemUse, and 2 items remain.
    user->Inventory().AddItem(1700001, -1);
    EXPECT_EQ(user->Inventory().GetItemCount(1700001), 2);
    EXPECT_EQ(trail.Events(), (std::vector<TrailEvent>{TrailEvent::User_ItemGet, TrailEvent::User_ItemUse}));
}

TEST(UserTrailCollectorTest, PrepareAndTransferWarnOnlyWhenRecordsAreLost) {
    auto user = Testing::UserBuilder().Build();
    CollectingTrail trail(TrailEvent::User_QuestComplete, user.get());
    LogCapture log;
    C::Prepare(TrailEvent::User_LoginReward, user.get()); // empty: quiet
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // One record in the current collector is enough to make the next Prepare warn.
    C::UserLoginReward(*user, 3);
    C::Prepare(TrailEvent::User_ItemGet);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Disposing current log User_LoginReward."));
    // Before any user is set, the two-argument form has nobody to log for: the record is dropped.
    C::AddLog(TrailEvent::MarchEnd, [](UserTrail&) {});
    EXPECT_TRUE(trail.Logs().empty());
    // Pop hands over the collector even though it holds no records, and leaves none current.
    const auto popped = C::Pop();
    ASSERT_TRUE(popped);
    EXPECT_EQ(C::Peek(), nullptr);
    C::AddLog(TrailEvent::MarchEnd, [](UserTrail&) { FAIL() << "no current collector"; });
    // Transfer makes the popped collector current again, the same object and not a copy.
    C::Transfer(popped);
    EXPECT_EQ(C::Peek(), popped);
}

TEST(UserTrailCollectorTest, SerialisationCountsActionsAndSessions) {
    auto user = Testing::UserBuilder().WithID(77).Build();
    CollectingTrail trail(TrailEvent::Invalid, user.get());
    C::UserMarchEnd(5);
    C::UserMarchEnd(6);
    const auto collector = C::Peek();
    int64_t session = 10;
    // Read before serialising, because ToJson stamps every record of one call with the present
    // action id and then moves it on by one. Sessions count per record instead: the two records
    // take 10 and 11, leaving 12.
    const int32_t action = C::ActionID();
    const auto first = collector->ToJson(TrailPurpose::All, session, "10.0.0.1", "World 1", "svc");
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(session, 12);
    const std::string actionText = "\"actionId\": \"" + std::to_string(action) + "\"";
    EXPECT_NE(first[0].find(actionText), std::string::npos);
    EXPECT_NE(first[1].find(actionText), std::string::npos);
    EXPECT_NE(first[1].find("\"sessionId\": \"11\""), std::string::npos);
    EXPECT_NE(first[0].find("\"MarchEnd\": {\"MarchId\": 5, \"UserCastleLevel\""), std::string::npos)
        << first[0];
    collector->ToJson(TrailPurpose::All, session, "", "", "");
    EXPECT_EQ(C::ActionID(), action + 2);
    EXPECT_EQ(collector->Logs().size(), 2u); // serialising keeps the records
}

TEST(UserTrailCollectorTest, MapTextOfItems) {
    // This map text has a space before the colon, unlike the dictionaries inside a record. A null
    // map reads the same as an empty one.
    const C::IdCounts items{{3, 10}, {7, 2}};
    EXPECT_EQ(C::ToJson(&items), "{\"3\" : 10,\"7\" : 2}");
    const C::IdCounts none;
    EXPECT_EQ(C::ToJson(&none), "{}");
    EXPECT_EQ(C::ToJson(nullptr), "{}");
}
