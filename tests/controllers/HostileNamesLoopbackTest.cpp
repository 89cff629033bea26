// Names a hostile client sends the local server past the client's own checks: the server holds them to the
// rules the client checks them by (one rule for both), so a lord's name and the reigning player's world
// settings are kept only as a client could have sent them.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/Utf16.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/connection/Routes.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Tools::RouteValues::Body;

// Logs a real client in, then hands requests straight to the server's handler under that client's
// session, so no check on the client's side runs first.
class HostileNamesLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-hostile-names", false, true);
        // A fatal failure inside LogIn returns only from LogIn, so SetUp has to stop here itself
        // before it uses serverPlayer.
        if (HasFatalFailure()) return;
        // Only the server's copy of the player gets this gold; the client's copy plays no part in
        // these tests.
        OnServer([&] { serverPlayer->Inventory().DepositGold(1'000'000, 0); });
    }
    // The session is taken from the last request the server recorded, so a login must have come
    // before: back() on an empty list is undefined. The reply is Handle's return value, so callers
    // need no RunUntil.
    Tools::ServerReply Send(std::string_view route, std::vector<Tools::ValueBody> args) {
        Tools::ReceivedRequest request;
        request.Route = std::string(route);
        request.Session = server->Requests().back().Session;
        request.Args = std::move(args);
        return Kept([&] { return server->Handle(request); });
    }
    std::optional<std::string> KeptName() {
        return Kept([&] { return serverPlayer->General().Name(); });
    }
};

// C3 opens a two-byte sequence, but 28 is a plain parenthesis and not a continuation byte.
const std::string InvalidUtf8 = std::string("Ald\xC3\x28ic");
// ED A0 80 has the shape of a three-byte sequence, but it would decode to U+D800, half of a
// surrogate pair, which UTF-8 forbids.
const std::string LoneSurrogate = std::string("Al\xED\xA0\x80");

TEST_F(HostileNamesLoopbackTest, ALordsNameIsKeptOnlyByTheClientsRule) {
    const auto before = KeptName();
    // The control character's literal is split because a hex escape takes every hex digit that
    // follows: unsplit, the d of "dric" would join \x01.
    const struct {
        const char* what;
        std::string name;
    } refused[] = {
        {"70 KB", std::string(70 << 10, 'a')},
        {"13 legacy bytes", "abcdefghijklm"},
        {"7 wide characters (14 legacy bytes)", Utf16::ToUtf8(u"\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05\uAC06")},
        {"not UTF-8", InvalidUtf8},
        {"a lone surrogate", LoneSurrogate},
        {"white space", "Al dric"},
        {"a control character", std::string("Al\x01") + "dric"},
        {"a bracket", "[GM]Aldric"},
        {"a right-to-left override", Utf16::ToUtf8(u"Ald\u202Ecir")},
        {"a zero-width space", Utf16::ToUtf8(u"Ald\u200Bric")},
        {"a byte order mark", Utf16::ToUtf8(u"\uFEFFAldric")},
        {"a right-to-left isolate", Utf16::ToUtf8(u"Ald\u2067ric")},
        {"a Hangul filler", Utf16::ToUtf8(u"\u3164")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const auto reply = Send(Routes::Lord::ChangeName.Name, {Body(c.name)});
        EXPECT_EQ(reply.What, Tools::ServerReply::Kind::Error);
        // The error reply alone would not show that the name was left unchanged.
        EXPECT_EQ(KeptName(), before);
    }
    const std::string kept = Utf16::ToUtf8(u"\uAC00\uAC01") + "Aldric"; // 10 legacy bytes
    // An accepted name over the same route and session shows that the refusals above come from the
    // names themselves.
    EXPECT_EQ(Send(Routes::Lord::ChangeName.Name, {Body(kept)}).What, Tools::ServerReply::Kind::Result);
    EXPECT_EQ(KeptName(), std::optional<std::string>(kept));
}

TEST_F(HostileNamesLoopbackTest, TheWorldsSettingsAreKeptOnlyWithinTheirRules) {
    const auto set = [&](const std::string& name, int32_t flag, int32_t tax) {
        return Send(Routes::Throne::SetWorld.Name, {Body(name), Body(false), Body(flag), Body(tax)}).What;
    };
    // Each row breaks one value and leaves the other two acceptable, so an error points to that
    // value.
    const struct {
        const char* what;
        std::string name;
        int32_t flag, tax;
    } refused[] = {
        {"a 70 KB name", std::string(70 << 10, 'a'), 2, 20},
        {"a name not UTF-8", InvalidUtf8, 2, 20},
        {"a name of two bytes", "ab", 2, 20},
        {"a name with a space", "Sk arvo", 2, 20},
        {"a flag of no flag", "Skarvo", -7, 20},
        {"a tax below the least", "Skarvo", 2, -100000},
        {"a tax above the most", "Skarvo", 2, 31},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(set(c.name, c.flag, c.tax), Tools::ServerReply::Kind::Error);
    }
    // Success on this route is Silent, not Result. Tax 30 passes where 31 was refused, so the
    // upper limit is inclusive.
    EXPECT_EQ(set("Skarvo12", 2, 30), Tools::ServerReply::Kind::Silent);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
