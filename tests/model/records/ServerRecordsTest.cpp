#include <gtest/gtest.h>

#include <stdexcept>

#include "model/records/GameStates.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/records/MarchAlert.h"
#include "model/records/RankingEntity.h"
#include "model/records/ServerInfo.h"
#include "model/records/ServerRecords.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

TEST(ServerRecordsTest, TroopScaleBounds) {
    const std::pair<int32_t, int32_t> cases[] = {
        {0, 1000},       {999, 1000},     {1000, 5000},     {4999, 5000},      {5000, 10000}, {39999, 40000},
        {40000, 100000}, {99999, 100000}, {100000, 100000}, {1000000, 100000}, {-5, 1000}};
    for (const auto& [count, bound] : cases)
        EXPECT_EQ(MarchAlert::GetTroopScaleMax(count), bound) << count;
    const MarchAlert alert;
    EXPECT_TRUE(alert.Troops()->IsEmpty());
    EXPECT_LT(static_cast<int32_t>(MarchAlertTrait::Attack), static_cast<int32_t>(MarchAlertTrait::None));
}

TEST(ServerRecordsTest, ServerCrowdingAndCreationBounds) {
    struct Case {
        int32_t active, total;
        bool crowded, canCreate;
    };
    for (const Case& c :
         {Case{4999, 0, false, true}, Case{5000, 0, true, true}, Case{9999, 49999, true, true},
          Case{10000, 0, true, false}, Case{0, 50000, false, false}}) {
        ServerInfo info;
        info.ActiveUserCount = c.active;
        info.TotalUserCount = c.total;
        EXPECT_EQ(info.ServerCrowded(), c.crowded) << c.active;
        EXPECT_EQ(info.CanCreateUser(), c.canCreate) << c.active << " " << c.total;
    }
    ServerInfo info;
    EXPECT_FALSE(info.OnMaintenance());
    info.OpenTime = DateTime(2026, 1, 1);
    EXPECT_TRUE(info.OnMaintenance());
}

TEST(ServerRecordsTest, EndPointPrefersIPv6WhereSupportedAndIsKept) {
    int lookups = 0;
    const auto both = [&](const std::string&) {
        ++lookups;
        return std::vector<ServerEndPoint>{{"10.0.0.1", ServerEndPoint::Family::IPv4, 0},
                                           {"fd00::1", ServerEndPoint::Family::IPv6, 0},
                                           {"fd00::2", ServerEndPoint::Family::IPv6, 0}};
    };
    ServerInfo::SetResolver(both, true);
    EXPECT_EQ(ServerInfo::GetEndPoint("game", 9000).Address, "fd00::1");
    ServerInfo::SetResolver(both, false);
    const auto v4 = ServerInfo::GetEndPoint("game", 9000);
    EXPECT_EQ(v4.Address, "10.0.0.1");
    EXPECT_EQ(v4.Port, 9000);

    ServerInfo info;
    info.HostName = "game";
    info.Port = 7;
    lookups = 0;
    EXPECT_EQ(info.EndPoint().Port, 7);
    info.EndPoint();
    EXPECT_EQ(lookups, 1);

    ServerInfo::SetResolver([](const std::string&) { return std::vector<ServerEndPoint>{}; }, true);
    ServerInfo failing;
    EXPECT_THROW(failing.EndPoint(), std::runtime_error);
    ServerInfo::SetResolver(
        [](const std::string&) {
            return std::vector<ServerEndPoint>{{"fd00::1", ServerEndPoint::Family::IPv6, 0}};
        },
        false);
    try {
        ServerInfo::GetEndPoint("v6only", 1);
        FAIL();
    } catch (const std::runtime_error& ex) {
        EXPECT_STREQ(ex.what(), "Couldn't resolve server address!");
    }
    ServerInfo::SetResolver(nullptr);
}

TEST(ServerRecordsTest, GameStatesDefaultsAndHighestValues) {
    GameStates states(3, "world-3");
    EXPECT_EQ(states.ServerName(), std::string());
    EXPECT_TRUE(states.KingGender());
    EXPECT_EQ(states.FlagID(), 5800012);
    EXPECT_EQ(states.TaxRate(), 10);
    states.SetKingName("Oda");
    states.SetTaxRate(30);
    states.SetDefault();
    EXPECT_EQ(states.KingName(), "Oda");
    EXPECT_EQ(states.TaxRate(), 10);
    EXPECT_TRUE(states.UpdateHighestValue(GameStateHighestValueTrait::CastleLevel, 20));
    EXPECT_FALSE(states.UpdateHighestValue(GameStateHighestValueTrait::CastleLevel, 20));
    EXPECT_TRUE(states.UpdateHighestValue(GameStateHighestValueTrait::CastleLevel, 21));
    EXPECT_EQ(GameStates().TaxRate(), 0); // the reader's form applies no defaults
}

TEST(ServerRecordsTest, LoginRecords) {
    const LoginParameter development("dev-account");
    EXPECT_EQ(development.Platform(), LoginPlatform::Invalid);
    EXPECT_EQ(development.OSVersion(), std::string());
    EXPECT_EQ(development.CountryCode(), "US");
    EXPECT_EQ(development.Language(), "EN");
    EXPECT_EQ(development.OSType(), "Editor");
    EXPECT_FALSE(development.Token().has_value());
    const LoginParameter platform("serial", "token", 2, ClientMarket::GoogleStore, "14", "KR", "ko");
    EXPECT_EQ(platform.Platform(), LoginPlatform::MorvexPlay);
    EXPECT_EQ(platform.OSType(), " ");
    EXPECT_EQ(platform.Extra(), 2);
    const LoginResult empty;
    EXPECT_TRUE(empty.MarchAlerts.empty() && empty.Competitions.empty() && empty.MissionStatuses.empty());
    EXPECT_EQ(empty.User, nullptr);
    EXPECT_EQ(empty.GameStates, nullptr);
}

TEST(ServerRecordsTest, SmallRecords) {
    DivinePowerPurgeResult purge(3, 4);
    purge.AddReward(7, 3);
    purge.AddReward(7, 4);
    EXPECT_EQ(purge.RewardItems()[7], 7);
    EXPECT_TRUE(RankingTraitTethods::IsAlliance(RankingTrait::AllianceTotalPower));
    EXPECT_FALSE(RankingTraitTethods::IsAlliance(RankingTrait::TotalPower));
    EXPECT_FALSE(RankingTraitTethods::IsAlliance(RankingTrait::HellGatePointCount));
    PaymentParameter::ExpiryMap packages;
    packages.Set(1, DateTime(2026, 2, 1));
    const PaymentParameter payment(&packages, nullptr, nullptr, DateTime(2026, 3, 1));
    packages.Set(2, DateTime());
    EXPECT_EQ(payment.Packages.Count(), 1); // a copy of its own
    EXPECT_TRUE(payment.Memberships.IsEmpty());
}
