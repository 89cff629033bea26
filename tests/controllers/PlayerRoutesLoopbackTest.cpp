// A player's own settings and account against the local server over loopback: the push switches, the
// battle numbers and the castle skin reach the server's copy; the search finds a logged-in player by name;
// a platform account binds on both sides with its gift, the developer gold is kept, and the logout restarts.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "controllers/GameController.h"
#include "controllers/PreferenceController.h"
#include "controllers/SearchController.h"
#include "controllers/SkinController.h"
#include "data/SettingGroupTrait.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserSkinComponent.h"
#include "net/connection/AccountController.h"
#include "net/connection/Routes.h"
#include "tests/controllers/LoopbackLoginFixture.h"
#include "tools/localserver/LocalAllianceRoutes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"
#include "tools/localserver/LocalWorldAreas.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class PlayerRoutesLoopbackTest : public LoopbackLoginFixture {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LogIn("serial-player-routes");
    }
};

TEST_F(PlayerRoutesLoopbackTest, SettingsAndTheCastleSkinReachTheServersCopy) {
    auto& preference = serverPlayer->Preference();
    OnServer([&] {
        ASSERT_TRUE(preference.EntirePush());
        ASSERT_TRUE(preference.IsRallyPush());
    });
    hub->Preference().SetEntirePush(false);
    hub->Preference().SetGroupPush(Model::SettingGroupTrait::Rally, false);
    hub->Preference().SetBattleNumberValue(3);
    ASSERT_TRUE(RunUntil([&] { return Kept([&] { return preference.BattleNumValue() == 3; }); }));
    OnServer([&] {
        EXPECT_FALSE(preference.EntirePush());
        EXPECT_FALSE(preference.IsRallyPush());
        EXPECT_TRUE(preference.IsScoutPush()) << "only the group asked for";
    });

    // The family's skin of the castle's level, then off.
    constexpr int32_t Family = 8800100;
    hub->Skin().ActivateCastle(Family);
    const int32_t active = hub->CurrentUser()->Skin().ActiveCastleSkinID();
    ASSERT_NE(active, 0);
    ASSERT_TRUE(
        RunUntil([&] { return Kept([&] { return serverPlayer->Skin().ActiveCastleSkinID() == active; }); }));
    hub->Skin().DeactivateCastle();
    ASSERT_TRUE(
        RunUntil([&] { return Kept([&] { return serverPlayer->Skin().ActiveCastleSkinID() == 0; }); }));
    EXPECT_EQ(0, errors);
}

TEST_F(PlayerRoutesLoopbackTest, TheSearchFindsALoggedInPlayerByNameInAnyCase) {
    // A fresh player is named on the server.
    const auto name = Kept([&] {
        serverPlayer->General().SetName(std::string("Ingrid"));
        return serverPlayer->General().Name();
    });
    std::string shouted = *name;
    for (char& c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    struct Case {
        std::string asked;
        bool found;
    };
    for (const Case& each : {Case{shouted, true}, Case{"Ingri", false}, Case{"", false}}) {
        std::shared_ptr<Model::UserAppearance> got;
        bool answered = false;
        hub->Search().FindUser(each.asked, [&](std::shared_ptr<Model::UserAppearance> reply) {
            got = std::move(reply);
            answered = true;
        });
        ASSERT_TRUE(RunUntil([&] { return answered; })) << each.asked;
        EXPECT_EQ(got != nullptr, each.found) << each.asked;
        if (got) {
            EXPECT_EQ(got->UserID(), hub->CurrentUser()->ID());
        }
    }
    EXPECT_EQ(0, errors);
}

// The player cards of the world, the rankings and the alliances show players who never log in: blocking
// one is accepted with his look; an id nobody has, oneself and a second block are refused.
TEST_F(PlayerRoutesLoopbackTest, BlockingAPlayerWhoIsNotLoggedInIsAccepted) {
    const auto residents = Tools::LocalResidents();
    ASSERT_FALSE(residents.empty());
    struct Case {
        const char* who;
        int32_t id;
    };
    const Case shown[] = {{"the neighbour", Tools::LocalWorldAreas::NeighbourID},
                          {"a ranker", 900003},
                          {"a resident", residents.back()->UserID()}};
    for (const auto& each : shown) {
        std::shared_ptr<Model::UserBlockInfo> entry;
        hub->Account().AddBlockUser(each.id, [&](auto info) { entry = info; });
        ASSERT_TRUE(RunUntil([&] { return entry != nullptr || errors > 0; })) << each.who;
        ASSERT_TRUE(entry && entry->UserAppearance()) << each.who;
        EXPECT_EQ(entry->UserAppearance()->UserID(), each.id) << each.who;
        EXPECT_TRUE(entry->UserAppearance()->Name().has_value()) << each.who;
    }
    EXPECT_EQ(0, errors);
    const auto block = [&](int32_t id) {
        Tools::ReceivedRequest request;
        request.Route = std::string(Routes::Account::AddBlockUser.Name);
        request.Session = server->Requests().back().Session;
        request.Args = {Tools::RouteValues::Body(id)};
        return Kept([&] { return server->Handle(request).Code; });
    };
    const int32_t refused = static_cast<int32_t>(ExceptionCode::GeneralInvalidUserID);
    EXPECT_EQ(block(123), refused) << "nobody has the id";
    EXPECT_EQ(block(hub->CurrentUser()->ID()), refused) << "oneself";
    EXPECT_EQ(block(900003), refused) << "twice";
}

TEST_F(PlayerRoutesLoopbackTest, AnAccountBindsOnBothSidesAndTheLogoutRestarts) {
    // The developer's gold is a developer build's route; a release server has none to give it.
    EXPECT_EQ(server->HasRoute(std::string(Routes::Account::AddCash.Name)), SKARVO_DEVELOPER_BUILD != 0);
#if SKARVO_DEVELOPER_BUILD
    const int32_t before = Kept([&] { return serverPlayer->Inventory().Gold(); });
    hub->Account().DevAddCash(500);
    ASSERT_TRUE(
        RunUntil([&] { return Kept([&] { return serverPlayer->Inventory().Gold() == before + 500; }); }));
#endif

    hub->Account().ConnectOrChange("kv-linked", "token", Model::AccountType::Facebook);
    ASSERT_TRUE(RunUntil(
        [&] { return hub->CurrentUser()->Account().Kvsn() == std::optional<std::string>("kv-linked"); }));
    OnServer([&] {
        EXPECT_EQ(serverPlayer->Account().Kvsn(), std::optional<std::string>("kv-linked"));
        EXPECT_EQ(serverPlayer->Account().AccountType(), Model::AccountType::Facebook);
        EXPECT_EQ(serverPlayer->Inventory().Gold(), hub->CurrentUser()->Inventory().Gold())
            << "the binding gift";
    });

    // The gift is the first binding's: a change of the link (or the same link again) gives none, and has
    // the client restart into the account as the server keeps it; a link to no platform is refused.
    bool restarted = false;
    hub->Hooks().Restart = [&] { restarted = true; };
    const auto gold = [&] { return Kept([&] { return serverPlayer->Inventory().Gold(); }); };
    const int32_t bound = gold();
    for (const auto type : {Model::AccountType::Twitter, Model::AccountType::Twitter}) {
        restarted = false;
        hub->Account().ConnectOrChange("kv-changed", "token", type);
        ASSERT_TRUE(RunUntil([&] { return restarted; }));
        EXPECT_EQ(gold(), bound) << "no second gift";
        EXPECT_EQ(Kept([&] { return serverPlayer->Account().Kvsn(); }),
                  std::optional<std::string>("kv-changed"));
    }
    Tools::ReceivedRequest guest;
    guest.Route = std::string(Routes::Account::ConnectOrChange.Name);
    guest.Session = server->Requests().back().Session;
    guest.Args = {Tools::RouteValues::Body(std::string("kv-guest")),
                  Tools::RouteValues::Body(std::string("t")),
                  Tools::RouteValues::Body(static_cast<int32_t>(Model::AccountType::Guest))};
    EXPECT_EQ(Kept([&] { return server->Handle(guest).What; }), Tools::ServerReply::Kind::Error);
    EXPECT_EQ(gold(), bound);

    restarted = false;
    hub->Account().LumoLogout();
    ASSERT_TRUE(RunUntil([&] { return restarted; }));
    EXPECT_EQ(0, errors);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
