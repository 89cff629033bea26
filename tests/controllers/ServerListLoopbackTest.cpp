// The server list and the server move against the local game server: the list in its order, a move to
// another listed server answered true (the client restarts, the server counts the move), a move to the own
// server answered false (nothing restarts).
#include <memory>
#include <vector>

#include "controllers/GameController.h"
#include "model/records/ServerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "net/connection/AccountController.h"
#include "tests/controllers/LoopbackLoginFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class ServerListLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        LoopbackLoginFixture::SetUp();
        LogIn("server-list-loopback");
        if (HasFatalFailure()) return;
        hub->Hooks().Restart = [this] { ++restarts; };
    }
    int restarts = 0;
};

TEST_F(ServerListLoopbackTest, TheListComesInOrderAndOnlyAMoveElsewhereRestarts) {
    std::shared_ptr<Client::Controller::AccountController::ServerInfos> servers;
    hub->Account().GetServerList([&](auto answer) { servers = answer; });
    ASSERT_TRUE(RunUntil([&] { return servers != nullptr; }));
    ASSERT_EQ(servers->size(), 3u);
    EXPECT_EQ((*servers)[0]->ServerID, 1);
    EXPECT_EQ((*servers)[1]->KingName.value_or(""), "Aldric");
    EXPECT_EQ((*servers)[1]->ConquerorShortName.value_or(""), "NRM");
    EXPECT_FALSE((*servers)[2]->ServerName.has_value() && !(*servers)[2]->ServerName->empty());

    hub->Account().MoveServer(1);
    hub->Account().MoveServer(2);
    ASSERT_TRUE(RunUntil([&] { return restarts > 0; }));
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(serverPlayer->Account().MigrationCount(), 1);
    EXPECT_EQ(errors, 0);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
