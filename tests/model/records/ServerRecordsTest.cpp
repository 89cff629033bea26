/*
 * Exercises the records exchanged around login, server choice, alerts, payments and alliances,
 * mostly by building one and reading it back. The simpler tests pin thresholds and defaults. The
 * later ones build a user, a march or an alliance first and check what the record takes from it.
 * The end point test swaps a static resolver, which is shared state and has to be put back at the
 * end.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/records/GameStates.h"
#include "model/records/LoginParameter.h"
#include "model/records/LoginResult.h"
#include "model/records/MailNotices.h"
#include "model/records/MarchAlert.h"
#include "model/records/RankingEntity.h"
#include "model/records/ServerInfo.h"
#include "model/records/ServerRecords.h"
#include "model/user/PlayerInfo.h"
#include "model/user/User.h"
#include "model/world/March.h"
#include "model/world/WarRally.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;

TEST(ServerRecordsTest, TroopScaleBounds) {
    // Each bound is exclusive: 999 still gives 1000, but 1000 already gives 5000. From 40000 up
    // the answer stays at 100000, even for a count of 1000000, and a negative count falls into the
    // lowest band.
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
    // Crowding looks at active users alone and starts at 5000. Creation stops at 10000 active or
    // at 50000 in total, so the last case is not crowded and still refuses new users.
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
    // Setting an opening time is what turns the same record from open to under maintenance.
    info.OpenTime = DateTime(2026, 1, 1);
    EXPECT_TRUE(info.OnMaintenance());
}

TEST(ServerRecordsTest, EndPointPrefersIPv6WhereSupportedAndIsKept) {
    // Counts the resolver calls, which is how the test tells a kept end point from a fresh lookup.
    int lookups = 0;
    const auto both = [&](const std::string&) {
        ++lookups;
        return std::vector<ServerEndPoint>{{"10.0.0.1", ServerEndPoint::Family::IPv4, 0},
                                           {"fd00::1", ServerEndPoint::Family::IPv6, 0},
                                           {"fd00::2", ServerEndPoint::Family::IPv6, 0}};
    };
    // The flag says whether IPv6 is supported. If so, the first IPv6 entry wins, even though an
    // IPv4 entry is listed ahead of it; if not, the IPv4 entry is taken.
    ServerInfo::SetResolver(both, true);
    EXPECT_EQ(ServerInfo::GetEndPoint("game", 9000).Address, "fd00::1");
    ServerInfo::SetResolver(both, false);
    const auto v4 = ServerInfo::GetEndPoint("game", 9000);
    EXPECT_EQ(v4.Address, "10.0.0.1");
    // The port is the caller's, not the 0 that the resolver put in its entries.
    EXPECT_EQ(v4.Port, 9000);

    ServerInfo info;
    info.HostName = "game";
    info.Port = 7;
    // The static calls above went through the counter as well, so it restarts here. Two reads of
    // the end point must then cost one lookup.
    lookups = 0;
    EXPECT_EQ(info.EndPoint().Port, 7);
    info.EndPoint();
    EXPECT_EQ(lookups, 1);

    ServerInfo::SetResolver([](const std::string&) { return std::vector<ServerEndPoint>{}; }, true);
    // A new record is needed, because the one above already holds its end point and would not ask
    // the resolver again.
    ServerInfo failing;
    EXPECT_THROW(failing.EndPoint(), std::runtime_error);
    ServerInfo::SetResolver(
        [](const std::string&) {
            return std::vector<ServerEndPoint>{{"fd00::1", ServerEndPoint::Family::IPv6, 0}};
        },
        false);
    // Caught by hand so that the message can be compared too. An address list with only IPv6
    // entries fails when IPv6 is unsupported, just as a list with no entries does.
    try {
        ServerInfo::GetEndPoint("v6only", 1);
        FAIL();
    } catch (const std::runtime_error& ex) {
        EXPECT_STREQ(ex.what(), "Couldn't resolve server address!");
    }
    // The resolver is static and would otherwise carry this test's stub into later tests.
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
    // Restores the tax rate from 30 to 10 but leaves the king's name alone, so it is not a full
    // reset.
    states.SetDefault();
    EXPECT_EQ(states.KingName(), "Oda");
    EXPECT_EQ(states.TaxRate(), 10);
    // Returns true only when the stored value rises: 20 is new, a second 20 changes nothing, and
    // 21 is higher again.
    EXPECT_TRUE(states.UpdateHighestValue(GameStateHighestValueTrait::CastleLevel, 20));
    EXPECT_FALSE(states.UpdateHighestValue(GameStateHighestValueTrait::CastleLevel, 20));
    EXPECT_TRUE(states.UpdateHighestValue(GameStateHighestValueTrait::CastleLevel, 21));
    EXPECT_EQ(GameStates().TaxRate(), 0); // the reader's form applies no defaults
}

TEST(ServerRecordsTest, LoginRecords) {
    // The short form takes just the account and fills in fixed values for the rest, leaving the
    // token empty.
    const LoginParameter development("dev-account");
    EXPECT_EQ(development.Platform(), LoginPlatform::Invalid);
    EXPECT_EQ(development.OSVersion(), std::string());
    EXPECT_EQ(development.CountryCode(), "US");
    EXPECT_EQ(development.Language(), "EN");
    EXPECT_EQ(development.OSType(), "Editor");
    EXPECT_FALSE(development.Token().has_value());
    const LoginParameter platform("serial", "token", 2, ClientMarket::GoogleStore, "14", "KR", "ko");
    EXPECT_EQ(platform.Platform(), LoginPlatform::MorvexPlay);
    // The long form reports a single space here, not an empty string.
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
    // The expected 7 is the sum of the two rewards, 3 and 4, for the same item, which also happens
    // to have the number 7.
    EXPECT_EQ(purge.RewardItems()[7], 7);
    EXPECT_TRUE(RankingTraitTethods::IsAlliance(RankingTrait::AllianceTotalPower));
    EXPECT_FALSE(RankingTraitTethods::IsAlliance(RankingTrait::TotalPower));
    EXPECT_FALSE(RankingTraitTethods::IsAlliance(RankingTrait::HellGatePointCount));
    PaymentParameter::ExpiryMap packages;
    packages.Set(1, DateTime(2026, 2, 1));
    const PaymentParameter payment(&packages, nullptr, nullptr, DateTime(2026, 3, 1));
    packages.Set(2, DateTime());
    EXPECT_EQ(payment.Packages.Count(), 1); // a copy of its own
    // A null map pointer leaves the record with an empty map.
    EXPECT_TRUE(payment.Memberships.IsEmpty());
}

TEST(ServerRecordsTest, AnAlertFromAMarch) {
    using World::MarchStatus;
    using World::MarchTrait;
    const auto sender = Testing::UserBuilder().WithID(8).Build();
    World::March march;
    march.SetID(77);
    march.SetTrait(MarchTrait::AttackUser);
    march.SetRally(std::make_shared<World::WarRally>());
    march.SetOrigin({1, 2});
    march.SetDestination({3, 4});
    march.troops->Add(1001, 50);
    auto appearance = std::make_shared<UserAppearance>();
    appearance->name = "Ivo";
    appearance->castleLevel = 6;
    appearance->castleUpgradeFinishTime = UserAppearance::NoUpgrade;
    march.SetUserAppearance(appearance);
    auto hero = std::make_shared<World::HeroAppearance>();
    hero->familyID = 1004; // a family the sender does not own
    march.heroes->Add(hero);

    // A rally march preparing, then under way; a scout keeps no rally even when one is attached.
    const struct {
        MarchTrait trait;
        MarchStatus status;
        MarchAlertTrait alert;
        bool rally;
    } cases[] = {{MarchTrait::AttackUser, MarchStatus::Preparing, MarchAlertTrait::RallyPreparation, true},
                 {MarchTrait::AttackUser, MarchStatus::Marching, MarchAlertTrait::RallyIncoming, true},
                 {MarchTrait::ScoutUser, MarchStatus::Marching, MarchAlertTrait::Scout, false},
                 {MarchTrait::SupportUser, MarchStatus::Marching, MarchAlertTrait::Reinforcement, false}};
    // One march is reused with its rally attached throughout, so only the trait and the status
    // decide the outcome. For an attack on a user, the status chooses between preparation and
    // incoming.
    for (const auto& c : cases) {
        march.SetTrait(c.trait);
        march.SetStatus(c.status);
        const MarchAlert alert(*sender, march);
        EXPECT_EQ(alert.Trait, c.alert);
        EXPECT_EQ(alert.Rally != nullptr, c.rally);
    }
    // With the rally gone, the same attack trait now gives a plain attack. The status is still
    // Marching from the last case.
    march.SetRally(nullptr);
    march.SetTrait(MarchTrait::AttackUser);
    const MarchAlert attack(*sender, march);
    EXPECT_EQ(attack.Trait, MarchAlertTrait::Attack);
    EXPECT_EQ(attack.MarchID, 77);
    EXPECT_EQ(attack.Name, "Ivo");
    EXPECT_EQ(attack.Level, 6);
    EXPECT_EQ(attack.Destination, World::Coordinate(3, 4));
    EXPECT_EQ((*attack.troops)[1001], 50);
    ASSERT_TRUE(attack.heroes->ContainsKey(1004));
    // A hero the sender lacks stays in the map as a key with a null value, so readers must check
    // the value and not just the key.
    EXPECT_EQ((*attack.heroes)[1004], nullptr);
    // The march's hero list accepts the repeat, but the alert is keyed by family, so building it
    // must fail.
    march.heroes->Add(hero); // the same family twice
    EXPECT_THROW(MarchAlert(*sender, march), std::invalid_argument);
}

TEST(ServerRecordsTest, ThePlayerCardAndTheInvitationFromAnAlliance) {
    const auto user = Testing::UserBuilder().WithID(8).Build();
    const auto alliance =
        Alliance::Create({"IronWolves", "IWo", "Welcome"}, Localization::LanguageCode::English);
    alliance->Member().AddMember(std::make_shared<AllianceMember>(*user, AllianceMemberGrade::Elder));
    const PlayerInfo card(*user, alliance.get());
    EXPECT_EQ(card.AllianceShortName(), "IWo");
    // The elder's grade name sits at index 2 of the alliance's names.
    EXPECT_EQ(card.Position(), (*alliance->Member().GradeNames())[2]);
    // Outside the alliance's member list: the short name, and no grade name.
    const auto stranger = Testing::UserBuilder().WithID(9).Build();
    EXPECT_EQ(PlayerInfo(*stranger, alliance.get()).Position(), std::nullopt);
    // Without an alliance even the short name is absent, as an empty optional and not as empty
    // text.
    EXPECT_EQ(PlayerInfo(*stranger, nullptr).AllianceShortName(), std::nullopt);

    const Mails::AllianceInvitationNotice invitation(*alliance);
    EXPECT_EQ(invitation.Name(), "IronWolves");
    // Counts the one member added above; the second user never joined.
    EXPECT_EQ(invitation.MemberCount(), 1);
    EXPECT_EQ(invitation.LanguageCode(), Localization::LanguageCode::English);
    EXPECT_EQ(invitation.Flag(), alliance->FlagShared()); // the alliance's own flag
}
