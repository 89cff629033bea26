// A returning player back from a long absence (the local server's dormant sample player) finds his city
// moved while he was away: his logins carry the time of the move until his client says it showed him the
// notice, and from then on they carry none; every new account's player was moved so. A plain returning
// player's login carries none.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/TimeHelper.h"
#include "core/TimeSpan.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/user/User.h"
#include "model/user/UserGeneralComponent.h"
#include "net/codec/LoginContracts.h"
#include "net/connection/Routes.h"
#include "tests/net/connection/LoopbackFixture.h"
#include "tests/support/OnServerThread.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class DormantReturnLoginTest : public LoopbackFixture {
protected:
    void Start(bool dormant) {
        Tools::LocalGameServer::Options options;
        options.ReturningPlayers = true;
        options.DormantReturn = dormant;
        MakeServer(options);
    }
    // The banishment time of an account's login on a session.
    DateTime BanishedAtLogin(std::size_t session, const std::string& serial) {
        Tools::ReceivedRequest request;
        request.Route = std::string(Routes::Account::Login.Name);
        request.Session = session;
        request.Args = {Tools::RouteValues::Body(std::make_shared<Model::LoginParameter>(
            serial, "token-1", 0, Model::ClientMarket::GoogleStore, "14", "KR", "ko"))};
        const auto reply =
            FromServerThread<Tools::ServerReply>(*server, [&] { return server->Handle(request); });
        EXPECT_TRUE(reply.Result) << serial;
        if (!reply.Result) return DateTime::MinValue;
        const auto result = Model::Net::TopLevel<std::shared_ptr<Model::LoginResult>>::Read(*reply.Result);
        EXPECT_TRUE(result && result->User) << serial;
        return result && result->User ? result->User->General().BanishedTime() : DateTime::MinValue;
    }
    void ShownNotice(std::size_t session) {
        Tools::ReceivedRequest request;
        request.Route = std::string(Routes::City::ShownBanishedPopup.Name);
        request.Session = session;
        OnServerThread(*server, [&] { server->Handle(request); });
    }
};

TEST_F(DormantReturnLoginTest, TheMoveIsToldUntilTheNoticeIsShown) {
    Start(true);
    const DateTime now = TimeHelper::UtcNow();
    const DateTime moved = BanishedAtLogin(1, "away");
    ASSERT_NE(moved, DateTime::MinValue);
    EXPECT_LT(moved, now) << "moved while he was away";
    EXPECT_GT(moved.Ticks(), now.Ticks() - 7 * TimeSpan::TicksPerDay);

    // A login before the client showed the notice (its client was closed first) carries it again.
    EXPECT_EQ(BanishedAtLogin(2, "away"), moved);
    ShownNotice(2);
    EXPECT_EQ(BanishedAtLogin(3, "away"), DateTime::MinValue);
    EXPECT_NE(BanishedAtLogin(4, "other"), DateTime::MinValue) << "another account's player";
}

TEST_F(DormantReturnLoginTest, APlainReturningPlayerWasNotMoved) {
    Start(false);
    EXPECT_EQ(BanishedAtLogin(1, "back"), DateTime::MinValue);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
