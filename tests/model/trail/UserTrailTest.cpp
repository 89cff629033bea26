/*
 * Builds single records directly, without the collector, and compares the exact JSON they produce.
 * Parameters are stored by kind and purpose, then written either as a bare parameter object or as
 * a full record line with its header. Because whole strings are compared, the order of insertion,
 * the spacing and the quoting are all part of what is checked.
 */
#include "model/trail/UserTrail.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "tests/support/LogCapture.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Testing::LogCapture;
using P = UserParameter;
constexpr auto All = TrailPurpose::All;

namespace {

// Gives the bare parameter object without the record header. Each call starts from an empty
// buffer, so texts for different purposes cannot run together.
std::string Params(const UserTrail& trail, TrailPurpose purpose = All) {
    std::string text;
    return trail.ToJson(text, purpose);
}

} // namespace

TEST(UserTrailTest, StoresEachKindInFirstInsertionOrder) {
    UserTrail trail(nullptr, TrailEvent::User_ExpGet);
    EXPECT_EQ(Params(trail), "{}");
    trail.Set(P::ExpGet, 5, All);
    trail.New(P::ExpGet, 7, All); // present: left alone
    // The value lies outside the 32-bit range, so it would come out changed if it were stored as
    // an Int32.
    trail.Set(P::Exp, int64_t{-9000000000}, All);
    trail.Set(P::Type, "say \"hi\"", All);
    // Append with a plain number builds a list, while Set with a key builds a dictionary.
    trail.Append(P::Record, 3, All);
    trail.Append(P::Record, 5, All);
    trail.Set(P::Cost, "7001", 1, All);
    trail.Set(P::Cost, "Zuvirurir", 4, All);
    trail.Set(P::Cost, "7001", 2, All);    // same key: the last value, same place
    trail.Set(P::ExpGet, "now text", All); // replaced with another kind, keeps its place
    // ExpGet stays first although it went from 5 to text, and 7001 stays ahead of Zuvirurir
    // although its value was set again last. Quotes inside a text value are escaped.
    EXPECT_EQ(Params(trail), "{\"ExpGet\": \"now text\", \"Exp\": -9000000000, \"Type\": \"say \\\"hi\\\"\", "
                             "\"Record\": [3,5], \"Cost\": {\"7001\":2,\"Zuvirurir\":4}}");
}

TEST(UserTrailTest, AddingToAStoredValueChecksItsKindAndPurpose) {
    LogCapture log;
    UserTrail trail(nullptr, TrailEvent::User_ExpGet);
    trail.Increase(P::ExpGet, 4, All); // absent: the increment itself
    trail.Increase(P::ExpGet, 3, All);
    // With a key, the sum is kept per key: 2 and 2 give 4 under 5001.
    trail.Increase(P::ItemGet, "5001", 2, All);
    trail.Increase(P::ItemGet, "5001", 2, All);
    trail.Set(P::Type, "text", All);
    // A number cannot be added to text: the call warns, does not throw, and the stored text stays.
    trail.Increase(P::Type, 1, All);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Parameter Type first logged as String, and now trying to log as Int32"));
    // The purpose has to match as well. The increment is refused with a warning, so ExpGet stays
    // at 4 + 3 = 7.
    trail.Increase(P::ExpGet, 1, TrailPurpose::Analysis);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "Parameter ExpGet first logged for All, and now trying to log for Analysis"));
    EXPECT_EQ(Params(trail), "{\"ExpGet\": 7, \"ItemGet\": {\"5001\":4}, \"Type\": \"text\"}");

    // Append with a key only accepts a new key. A repeated one throws and keeps the first value,
    // where Set would overwrite it and Increase would add to it.
    trail.Append(P::Cost, "1", 1, All);
    EXPECT_THROW(trail.Append(P::Cost, "1", 2, All), std::invalid_argument);
    EXPECT_EQ(trail.Dictionaries().back()["1"], 1);
}

TEST(UserTrailTest, APurposeSelectsItsParametersAndAllGoesEverywhere) {
    UserTrail trail(nullptr, TrailEvent::User_ExpGet);
    trail.Set(P::ExpGet, 1, All);
    trail.Set(P::Exp, 2, TrailPurpose::UserTrack);
    trail.Set(P::ExpMax, 3, TrailPurpose::Analysis);
    // Asking for All does not give the union: it returns only what was stored under All. The other
    // purposes return their own parameters plus those of All, so ExpMax never shows up for
    // UserTrack.
    EXPECT_EQ(Params(trail, All), "{\"ExpGet\": 1}");
    EXPECT_EQ(Params(trail, TrailPurpose::UserTrack), "{\"ExpGet\": 1, \"Exp\": 2}");
    EXPECT_EQ(Params(trail, TrailPurpose::Analysis), "{\"ExpGet\": 1, \"ExpMax\": 3}");
}

TEST(UserTrailTest, CommonParametersAndCauseAreText) {
    UserTrail trail(nullptr, TrailEvent::User_ExpGet);
    trail.Set(P::UserLevel, 12, All);
    trail.SetCause(TrailEvent::User_GatherResource, All);
    // The level was stored as the number 12 and is replaced by the text "12" in its old place. An
    // alliance id of 0 is a value and is written as "0".
    trail.SetCommonParameter(12, 3, 0, All);
    EXPECT_EQ(Params(trail), "{\"UserLevel\": \"12\", \"Cause\": \"User_GatherResource\", "
                             "\"UserCastleLevel\": \"3\", \"AllianceId\": \"0\"}");
    UserTrail partial(nullptr, TrailEvent::User_ExpGet);
    // An empty optional leaves its parameter out altogether, unlike the 0 above.
    partial.SetCommonParameter(std::nullopt, 4, std::nullopt, All);
    EXPECT_EQ(Params(partial), "{\"UserCastleLevel\": \"4\"}");
}

TEST(UserTrailTest, RecordLineHasTheFixedHeaderAndCountsSessions) {
    auto user = Testing::UserBuilder().WithID(1001).Loaded();
    user->Account().SetKvsn("K1");
    user->Account().SetLastLoggedInCountry("KR");
    UserTrail trail(user.get(), TrailEvent::User_ExpGet);
    trail.Set(P::ExpGet, 5, All);
    UserTrail::Header header{"S", "1.2.3.4", 7, "svc", DateTime(2026, 1, 5, 12, 0, 0)};
    // Added separately because the date above stops at whole seconds. The 42 must come out padded
    // to three digits, as .042.
    header.createDate = header.createDate.AddMilliseconds(42);
    int64_t session = 10;
    // The spacing is part of the expected text: two spaces between header members, but one before
    // the event's own object. The session is written as 10 first and then advanced to 11.
    EXPECT_EQ(trail.ToRecordJson(All, session, header, nullptr),
              "{ \"type\": \"User_ExpGet\",  \"sessionId\": \"10\",  \"serverName\": \"S\",  "
              "\"serverIPAddress\": \"1.2.3.4\",  \"actionId\": \"7\",  \"serviceId\": \"svc\",  "
              "\"createDate\": \"2026-01-05 12:00:00.042\",  \"accountNo\": \"1001\",  \"KVSN\": \"K1\",  "
              "\"Country\": \"KR\", \"User_ExpGet\": {\"ExpGet\": 5}}");
    EXPECT_EQ(session, 11);

    // No user at all: the account members are left out and the failure is logged.
    LogCapture log;
    UserTrail orphan(nullptr, TrailEvent::MarchEnd);
    const std::string line = orphan.ToRecordJson(All, session, header, nullptr);
    EXPECT_NE(
        line.find("\"serviceId\": \"svc\",  \"createDate\": \"2026-01-05 12:00:00.042\", \"MarchEnd\": {}}"),
        std::string::npos)
        << line;
    EXPECT_EQ(line.find("accountNo"), std::string::npos);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    // The record without a user still uses up a session number, 11, so the counter moves on to 12.
    EXPECT_EQ(session, 12);
    // Header values are JSON strings: a quote in a server name cannot break the line.
    header.serverName = "a\"b";
    EXPECT_NE(trail.ToRecordJson(All, session, header, nullptr).find("\"serverName\": \"a\\\"b\""),
              std::string::npos);
}
