// A returning player of the local server is the Master of the sample alliance from his first login, with
// its members (each with his player card), their help requests, its relations, its research, its standing
// capital and his gifts;
// a later returning player joins it as a Manager, a re-login finds it as it stood, and without the sample
// alliance (and for a new player) there is none.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceResearchComponent.h"
#include "model/alliance/AllianceSupportComponent.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/AllianceSite.h"
#include "net/codec/LoginContracts.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/Routes.h"
#include "tests/net/connection/LoopbackFixture.h"
#include "tests/support/OnServerThread.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Model::AllianceMemberGrade;

// The research family that gives the alliance room for members, and the level the sample alliance reached.
constexpr int32_t MembersResearchFamily = 7101100;
constexpr int32_t MembersResearchReached = 7101103;
// The capital's building family.
constexpr int32_t CapitalFamily = 5600100;

class SampleAllianceLoginTest : public LoopbackFixture {
protected:
    // The login result of an account's login on a session.
    std::shared_ptr<Model::LoginResult> LogIn(std::size_t session, const std::string& serial) {
        Tools::ReceivedRequest request;
        request.Route = std::string(Routes::Account::Login.Name);
        request.Session = session;
        request.Args = {Tools::RouteValues::Body(std::make_shared<Model::LoginParameter>(
            serial, "token-1", 0, Model::ClientMarket::GoogleStore, "14", "KR", "ko"))};
        const auto reply =
            FromServerThread<Tools::ServerReply>(*server, [&] { return server->Handle(request); });
        if (!reply.Result) return nullptr;
        return Model::Net::TopLevel<std::shared_ptr<Model::LoginResult>>::Read(*reply.Result);
    }
    // The player card of a user, as the session's client asks for it.
    std::shared_ptr<Model::PlayerInfo> Card(std::size_t session, int32_t userID) {
        Tools::ReceivedRequest request;
        request.Route = std::string(Routes::World::GetUserPlayerInfoFromUserID.Name);
        request.Session = session;
        request.Args = {Tools::RouteValues::Body(userID)};
        const auto reply =
            FromServerThread<Tools::ServerReply>(*server, [&] { return server->Handle(request); });
        if (!reply.Result) return nullptr;
        return Model::Net::TopLevel<std::shared_ptr<Model::PlayerInfo>>::Read(*reply.Result);
    }
    static Tools::LocalGameServer::Options Returning(bool sample) {
        Tools::LocalGameServer::Options options;
        options.ReturningPlayers = true;
        options.SampleAlliance = sample;
        return options;
    }
};

TEST_F(SampleAllianceLoginTest, AReturningPlayerIsTheMasterOfTheSampleAllianceAndALaterOneItsManager) {
    MakeServer(Returning(true));
    const auto first = LogIn(1, "first");
    ASSERT_TRUE(first && first->User && first->Alliance);
    const Model::Alliance& alliance = *first->Alliance;
    const int32_t master = first->User->ID();
    EXPECT_EQ(alliance.General().Name().value_or(""), "Silverfen");
    EXPECT_EQ(alliance.General().ShortName().value_or(""), "SLV");
    EXPECT_EQ(alliance.Member().MasterUserID(), master);
    ASSERT_TRUE(alliance.Member().Get(master));
    EXPECT_EQ(alliance.Member().Get(master)->Grade(), AllianceMemberGrade::Master);
    // A member of every grade below the Master's.
    for (const auto grade : {AllianceMemberGrade::Manager, AllianceMemberGrade::Elder,
                             AllianceMemberGrade::Normal, AllianceMemberGrade::Intern})
        EXPECT_EQ(alliance.Member().GetCount(grade), 1) << static_cast<int>(grade);
    EXPECT_EQ(alliance.Support().Requests().Count(), 2);
    EXPECT_EQ(alliance.Member().Applicants().Count(), 1);
    EXPECT_EQ(alliance.Diplomacy().Diplomacies().Count(), 1) << "a friend";
    EXPECT_EQ(alliance.Diplomacy().RequestedDiplomacies().Count(), 1) << "a union asked for";
    EXPECT_EQ(alliance.Research()[MembersResearchFamily].researchID, MembersResearchReached);
    // Its capital stands finished at its first level near his castle, worn below its full durability, with
    // nothing under construction.
    const auto& territory = alliance.Territory();
    EXPECT_TRUE(territory.CapitalFinishedConstruction());
    EXPECT_EQ(territory.GetLevel(CapitalFamily), 1);
    EXPECT_FALSE(territory.IsConstructing(CapitalFamily));
    const auto* capital = territory.Sites().TryGet(territory.CapitalSiteKey());
    ASSERT_TRUE(capital && *capital);
    EXPECT_EQ((*capital)->BuildingID(), CapitalFamily + 1);
    const auto castle = first->User->World().CityLocation();
    EXPECT_EQ((*capital)->Location(), Model::World::Coordinate(castle.X + 2, castle.Y + 8));
    ASSERT_TRUE((*capital)->Building());
    EXPECT_LT((*capital)->Durability(), (*capital)->Building()->Durability()) << "a repair has work to do";
    EXPECT_GT((*capital)->Durability(), 0);
    // The record his client gets names the alliance, with his gifts.
    EXPECT_EQ(first->User->Alliance().AllianceID(), alliance.ID());
    EXPECT_EQ(first->User->Alliance().Gifts().Count(), 2);

    // A member who never logs in has his card, with his alliance's tag and his grade's name.
    for (const auto& [userID, member] : alliance.Member().Members()) {
        if (userID == master || member->Grade() != AllianceMemberGrade::Elder) continue;
        const auto card = Card(1, userID);
        ASSERT_TRUE(card) << userID;
        EXPECT_EQ(card->Name(), member->UserName());
        EXPECT_EQ(card->AllianceShortName().value_or(""), "SLV");
        EXPECT_FALSE(card->Position().value_or("").empty());
    }
    EXPECT_FALSE(Card(1, 12345)) << "nobody's card";

    const auto second = LogIn(2, "second");
    ASSERT_TRUE(second && second->User && second->Alliance);
    EXPECT_EQ(second->Alliance->ID(), alliance.ID());
    EXPECT_EQ(second->Alliance->Member().MasterUserID(), master);
    ASSERT_TRUE(second->Alliance->Member().Get(second->User->ID()));
    EXPECT_EQ(second->Alliance->Member().Get(second->User->ID())->Grade(), AllianceMemberGrade::Manager);

    // The first account logs in again: his alliance as it stood, no member more.
    const auto again = LogIn(3, "first");
    ASSERT_TRUE(again && again->User && again->Alliance);
    EXPECT_EQ(again->User->ID(), master);
    EXPECT_EQ(again->Alliance->Member().Members().Count(), second->Alliance->Member().Members().Count());
}

TEST_F(SampleAllianceLoginTest, WithoutTheSampleAllianceAndForANewPlayerThereIsNone) {
    struct Case {
        const char* what;
        Tools::LocalGameServer::Options options;
    };
    const Case cases[] = {{"a returning player without the sample alliance", Returning(false)},
                          {"a new player", Tools::LocalGameServer::Options{}}};
    for (const Case& c : cases) {
        MakeServer(c.options);
        const auto login = LogIn(1, "player");
        ASSERT_TRUE(login && login->User) << c.what;
        EXPECT_FALSE(login->Alliance) << c.what;
        EXPECT_EQ(login->User->Alliance().AllianceID(), 0) << c.what;
        EXPECT_EQ(login->User->Alliance().Gifts().Count(), 0) << c.what;
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
