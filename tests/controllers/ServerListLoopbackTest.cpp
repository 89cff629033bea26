// The server list and the server move against the local game server: the list in its order, a move to
// another listed server answered true (the client restarts, the server counts the move), a move to the own
// server answered false (nothing restarts), a move the player may not make refused with a code.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controllers/GameController.h"
#include "data/Building.h"
#include "data/BuildingTrait.h"
#include "model/records/GameStates.h"
#include "model/records/ServerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "net/connection/AccountController.h"
#include "tests/controllers/LoopbackLoginFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class ServerListLoopbackTest : public LoopbackLoginFixture {
protected:
    int32_t KeptMoves() {
        return Kept([&] { return serverPlayer->Account().MigrationCount(); });
    }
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
    ASSERT_TRUE(hub->GameStates());
    EXPECT_EQ((*servers)[0]->ServerName, hub->GameStates()->ServerName())
        << "the list names the world as the throne and the map do";
    EXPECT_EQ((*servers)[1]->KingName.value_or(""), "Aldric");
    EXPECT_EQ((*servers)[1]->ConquerorShortName.value_or(""), "NRM");
    EXPECT_FALSE((*servers)[2]->ServerName.has_value() && !(*servers)[2]->ServerName->empty());

    hub->Account().MoveServer(1);
    hub->Account().MoveServer(2);
    ASSERT_TRUE(RunUntil([&] { return restarts > 0; }));
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(KeptMoves(), 1);
    EXPECT_EQ(errors, 0);
}

// What the client's list refuses before it asks, the server refuses too when asked (a client of another
// copy, a stale list): an error answer, no restart, no move counted.
TEST_F(ServerListLoopbackTest, AMoveThePlayerMayNotMakeIsRefused) {
    using Change = std::function<void(Model::User&)>;
    const int32_t castleKey = Kept([&] { return serverPlayer->City().CastleBuildingKey(); });
    ASSERT_NE(castleKey, 0);
    const int64_t marchID = Model::World::March::GetMarchID(hub->CurrentUser()->ID(), 1);
    constexpr int64_t ReinforcementID = 77;
    struct Case {
        std::string what;
        Change make, undo;
    };
    const std::vector<Case> cases = {
        {"the moves spent", [](Model::User& user) { user.Account().SetMigrationCount(1); },
         [](Model::User& user) { user.Account().SetMigrationCount(0); }},
        {"a castle past the moving level",
         [castleKey](Model::User& user) {
             user.City().SetBuilding(castleKey, Model::Building::GetID(Model::BuildingTrait::Castle, 7));
         },
         [castleKey](Model::User& user) {
             user.City().SetBuilding(castleKey, Model::Building::GetID(Model::BuildingTrait::Castle, 1));
         }},
        {"in an alliance", [](Model::User& user) { user.Alliance().SetAllianceID(9); },
         [](Model::User& user) { user.Alliance().SetAllianceID(0); }},
        {"a march out",
         [marchID](Model::User& user) {
             auto march = std::make_shared<Model::World::March>();
             march->SetID(marchID);
             user.World().UpdateMarch(march);
         },
         [marchID](Model::User& user) { user.World().ForgetMarch(marchID); }},
        {"a reinforcement hosted",
         [](Model::User& user) {
             auto reinforcement = std::make_shared<Model::World::March>();
             reinforcement->SetID(ReinforcementID);
             user.Army().AddReinforcement(reinforcement);
         },
         [](Model::User& user) { user.Army().RemoveReinforcement(ReinforcementID); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        OnServer([&] { each.make(*serverPlayer); });
        const int32_t moves = KeptMoves();
        const int before = errors;
        hub->Account().MoveServer(2);
        EXPECT_TRUE(RunUntil([&] { return errors > before; })) << "no refusal";
        EXPECT_EQ(restarts, 0);
        EXPECT_EQ(KeptMoves(), moves);
        OnServer([&] { each.undo(*serverPlayer); });
    }
    // Each refusal undone, the move is taken.
    hub->Account().MoveServer(2);
    ASSERT_TRUE(RunUntil([&] { return restarts > 0; }));
    EXPECT_EQ(KeptMoves(), 1);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
