/*
 * Checks the records that the trail collector writes, comparing their JSON text and their order. A
 * collecting trail switches logging on for a user and names a main event, which many records
 * repeat as their cause. Some tests call the collector's static hooks directly, others go through
 * the player's own rules to show that these reach the hooks. Records are read by index, so set-up
 * that would itself log has to come before the trail is created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ExceptionCode.h"
#include "data/Building.h"
#include "data/Cost.h"
#include "data/Gold.h"
#include "data/Membership.h"
#include "data/Resource.h"
#include "data/Troop.h"
#include "data/TroopFamily.h"
#include "model/trail/UserTrailCollector.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBlockInfo.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserVipComponent.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "tests/model/trail/TrailTesting.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/UserBuilder.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Testing::CollectingTrail;
using Testing::ExpectCode;
using C = UserTrailCollector;
using E = TrailEvent;

namespace {

// The parameter object without the collector's three common parameters.
std::string Own(const CollectingTrail& trail, std::size_t index) {
    // Cuts at the first common parameter and closes the object again, so {"Cause": "c",
    // "UserCastleLevel": ...} becomes {"Cause": "c"}. This works because the common parameters are
    // written last.
    std::string json = trail.Json(index);
    const auto common = json.find(", \"UserCastleLevel\"");
    if (common != std::string::npos) json = json.substr(0, common) + "}";
    // A record with no parameters of its own starts directly with the common ones, without the
    // leading comma searched for above, and is reduced to an empty object.
    const auto only = json.find("{\"UserCastleLevel\"");
    if (only != std::string::npos) json = "{}";
    return json;
}

Resource Res(int32_t food, int32_t wood, int32_t iron, int32_t mana) {
    Resource r;
    r.food = food;
    r.wood = wood;
    r.iron = iron;
    r.mana = mana;
    return r;
}

} // namespace

TEST(TrailHooksTest, CashRecordsFreeBeforePaidAndNothingForZero) {
    struct Case {
        int32_t free, paid;
        std::vector<E> events;
    };
    for (const Case& c : {Case{5, 0, {E::User_CashMoneyGet}}, Case{0, 3, {E::User_CashPrimiumMoneyGet}},
                          Case{5, 3, {E::User_CashMoneyGet, E::User_CashPrimiumMoneyGet}}, Case{0, 0, {}}}) {
        // A new user and trail for each case keep the records of one case out of the next.
        auto user = Testing::UserBuilder().Build();
        CollectingTrail trail(E::User_MailRead, user.get());
        C::UserAddCash(c.free, c.paid, 50, 60);
        EXPECT_EQ(trail.Events(), c.events) << c.free << " " << c.paid;
    }
    auto user = Testing::UserBuilder().Build();
    CollectingTrail trail(E::User_MailRead, user.get());
    // Gold reports through its relay while the switch is on: a payment of 12 from 5 free and 10 paid.
    Gold gold(10, 5);
    // Free gold goes first: all 5 are used, which leaves the CashMoney of 0 seen below, and the
    // other 7 come from the 10 paid. That is why one payment makes two records, free before paid.
    gold.Pay(12, false);
    ASSERT_EQ(trail.Events(), (std::vector<E>{E::User_CashMoneyUse, E::User_CashPrimiumMoneyUse}));
    EXPECT_EQ(Own(trail, 0), "{\"CashMoneyUse\": 5, \"CashMoney\": 0, \"Cause\": \"User_MailRead\"}");
}

TEST(TrailHooksTest, ResourceChangesListOnlyTheKindsThatMoved) {
    auto user = Testing::UserBuilder().Build();
    CollectingTrail trail(E::Invalid, user.get());
    // An empty change, a null change and an amount of zero must all leave the log untouched, so
    // the indexes further down start at 0.
    const Resource empty;
    C::UserStackakbleItemChange(&empty, Res(1, 1, 1, 1), true);
    C::UserStackakbleItemChange(nullptr, Res(1, 1, 1, 1), true);
    C::UserStackakbleItemChange(ResourceType::Wood, 0, 9);
    EXPECT_TRUE(trail.Logs().empty());
    // Wood and iron did not move, so they are missing from the remains as well, although 1 and 2
    // of them are held. The minus sign of mana is kept.
    const Resource change = Res(100, 0, 0, -5);
    C::UserStackakbleItemChange(&change, Res(900, 1, 2, 30), false);
    // The form for a single kind takes the direction from the sign: -7 is written as a use of 7.
    C::UserStackakbleItemChange(ResourceType::Iron, -7, 40);
    EXPECT_EQ(Own(trail, 0), "{\"ResourceUse\": {\"Food\":100,\"Mana\":-5}, \"ResourceRemains\": "
                             "{\"Food\":900,\"Mana\":30}, \"Cause\": \"Invalid\"}");
    EXPECT_EQ(Own(trail, 1),
              "{\"ResourceUse\": {\"Iron\":7}, \"ResourceRemains\": {\"Iron\":40}, \"Cause\": \"Invalid\"}");
}

TEST(TrailHooksTest, ItemRecordsCarryWhatIsHeld) {
    auto user = Testing::UserBuilder().Build();
    // Added before the trail exists; otherwise this call would log a record of its own and shift
    // the indexes below.
    user->Inventory().AddItem(1700001, 7);
    CollectingTrail trail(E::User_MailRead, user.get());
    // The virtual form counts the new items on top of what is held, 7 + 3 = 10. The plain form
    // expects them to be in the inventory already and reports the 7 as it stands. The hooks only
    // report, so the inventory holds 7 throughout.
    C::UserAddVirtualItem(*user, 1700001, 3);
    C::UserAddItem(*user, 1700001, 3);
    C::UserUseItem(*user, 1700001, -2);
    EXPECT_EQ(
        Own(trail, 0),
        "{\"ItemGet\": {\"1700001\":3}, \"ItemRemains\": {\"1700001\":10}, \"Cause\": \"User_MailRead\"}");
    EXPECT_EQ(
        Own(trail, 1),
        "{\"ItemGet\": {\"1700001\":3}, \"ItemRemains\": {\"1700001\":7}, \"Cause\": \"User_MailRead\"}");
    // A use passed as -2 is written as 2, and without a target the type reads None.
    EXPECT_EQ(Own(trail, 2),
              "{\"ItemUse\": {\"1700001\":2}, \"ItemRemains\": {\"1700001\":7}, \"TargetType\": "
              "\"None\", \"Cause\": \"User_MailRead\"}");
}

TEST(TrailHooksTest, PlayerRulesReachTheirHooks) {
    auto user = Testing::UserBuilder().Build();
    CollectingTrail trail(E::Invalid, user.get());
    user->Inventory().AddItem(1700001, 2);
    auto appearance = std::make_shared<UserAppearance>();
    appearance->userID = 55;
    // Blocking and unblocking log the same event, so the expected list has it twice in a row. The
    // id 55 is what ties the removal to this entry.
    user->Preference().AddBlockUser(std::make_shared<UserBlockInfo>(appearance, DateTime()));
    user->Preference().RemoveBlockUser(55);
    user->Inventory().IncreaseResource(Res(0, 5, 0, 0));
    EXPECT_EQ(trail.Events(), (std::vector<E>{E::User_ItemGet, E::User_BanStatusChange,
                                              E::User_BanStatusChange, E::User_StackakbleItemChange}));
    // Index 1 is the blocking, after the item gain. This record carries no cause.
    EXPECT_EQ(Own(trail, 1), "{\"BanStatusBefore\": \"normal\", \"BanStatus\": \"banned\"}");
}

TEST(TrailHooksTest, SmallPayloadsFollowTheirTextForms) {
    auto user = Testing::UserBuilder().Build();
    CollectingTrail trail(E::Invalid, user.get());
    // The ids are keyed by their position, counted from 1: the list 9, 4 becomes "1":9 and "2":4.
    C::UserRewardMembership(*user, {9, 4});
    // An empty list still writes a record, only without parameters of its own, and it takes up
    // index 1.
    C::UserRewardMembership(*user, {});
    // The time added is one day, five hours and 30 minutes. The text stops at whole hours, so the
    // 30 minutes do not show.
    C::UserVIPActivation(*user, TimeSpan::FromMinutes(24 * 60 + 5 * 60 + 30),
                         DateTime(2026, 3, 4, 15, 6, 7, 8), "c");
    // The false becomes the result Defeat, and the last two numbers are the participants on the
    // two sides.
    C::UserBattleEndLog(7, World::Coordinate(3, 4), 9, "Attacker", 2, 100, "UserCity", 0, 0, false, 3, 1);
    // Here the two flags turn into Win and Y.
    C::UserMonsterAttackLog(1, 2, 3, World::Coordinate(), true, 4, true);
    C::UserFieldMove(*user, 5, 6, ModifierTrait::TeleportTarget);
    EXPECT_EQ(Own(trail, 0), "{\"MembershipID\": {\"1\":9,\"2\":4}}");
    EXPECT_EQ(Own(trail, 1), "{}");
    EXPECT_EQ(Own(trail, 2),
              "{\"Cause\": \"c\", \"AdditionalTime\": \"Day:1  Hour:5\", \"EstimatedEndTime\": "
              "\"2026/03/04/03:06:07.008\", \"VIPLevel\": " +
                  std::to_string(user->Vip().Level()) + "}");
    const std::string battle = trail.Json(3);
    EXPECT_NE(battle.find("\"PosXYZ\": \"(3, 4)\", \"MarchId\": 9, \"BattleResult\": \"Defeat\", "
                          "\"Participants\": {\"Attaker\":3,\"Defender\":1}"),
              std::string::npos)
        << battle;
    EXPECT_NE(trail.Json(4).find("\"Result\": \"Win\", \"MarchId\": 4, \"FirstKill\": \"Y\""),
              std::string::npos);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It ends before the old position, which depends on where the built user's city stands.
    EXPECT_EQ(Own(trail, 5).rfind(
                  "{\"Type\": \"TargetTeleport\", \"PosXYZ\": {\"X\":5,\"Y\":6}, \"PosXYZBefore\": {", 0),
              0u);
}

TEST(TrailHooksTest, APurchaseTokenNeverEntersTheRecord) {
    auto user = Testing::UserBuilder().Build();
    CollectingTrail trail(E::Invalid, user.get());
    auto membership = std::make_shared<Membership>();
    C::UserCashShopBuy(std::const_pointer_cast<const Membership>(membership), "USD", "secret-store-token",
                       "GoogleStore", "order-1", 4.99f);
    // Stops the test here if nothing was logged, since the next line reads the first record.
    ASSERT_EQ(trail.Logs().size(), 1u);
    const std::string json = trail.Json(0);
    // The whole text is searched, so the token may not turn up under another key either.
    EXPECT_EQ(json.find("secret-store-token"), std::string::npos);
    // The closing quote belongs to the search: without it the Receipt_key entry, which must be
    // there, would match as well.
    EXPECT_EQ(json.find("\"Receipt\""), std::string::npos);
    EXPECT_NE(json.find("\"Receipt_key\": \"order-1\""), std::string::npos);
    EXPECT_NE(json.find("\"PurchasePrice\": \"4.99\""), std::string::npos);
}

TEST(TrailHooksTest, UnitAdjustLevelsAndHeroVariants) {
    auto user = Testing::UserBuilder().Build();
    const auto building = Building::GetFirstLevel(1100100);
    ASSERT_TRUE(building);
    // Switched off: nothing is logged, but a missing row still fails for the caller.
    EXPECT_NO_THROW(C::UnitAdjustInstantComplete(*user, UnitAdjustUnitTypes::Building, 0, building->ID()));
    // With 12345 no row is found, and the kind of unit decides which error the caller sees, one
    // for buildings and another for research.
    ExpectCode(ExceptionCode::CityInvalidBuildingData,
               [&] { C::UnitAdjustInstantComplete(*user, UnitAdjustUnitTypes::Building, 0, 12345); });
    ExpectCode(ExceptionCode::ResearchInvalidID,
               [&] { C::UnitAdjustInstantComplete(*user, UnitAdjustUnitTypes::Research, 0, 12345); });

    // Logging starts only here, so the three records counted below are exactly the three calls
    // that follow.
    CollectingTrail trail(E::Invalid, user.get());
    C::UnitAdjustInstantComplete(*user, UnitAdjustUnitTypes::Building, 0, building->ID());
    // For a hero the last argument comes out as the unit's id, 987654, and the type gains the
    // suffix Summon. The levels are fixed at 0 and 1, as the record checked below shows.
    C::UnitAdjustInstantComplete(*user, UnitAdjustUnitTypes::HeroQueue, 0, 987654);
    C::WriteUnitAdjustLog("Forging", UnitAdjustActionTypes::Acc,
                          UnitAdjustLogSet{1, 2, 3, 4, 5, {{"3001", 1}, {"3001", 4}}});
    ASSERT_EQ(trail.Logs().size(), 3u);
    const std::string level = std::to_string(user->General().Level());
    // The row found is the level reached, so UnitInfo is its level and UnitLevel the one before
    // it. The user's level is written as text, the other levels as numbers.
    EXPECT_EQ(Own(trail, 0), "{\"UserLevel\": \"" + level +
                                 "\", \"UnitType\": \"Building\", \"AdjustType\": "
                                 "\"InstantComplete\", \"UnitUID\": 0, \"UnitLevel\": " +
                                 std::to_string(building->Level() - 1) +
                                 ", \"UnitInfo\": " + std::to_string(building->Level()) +
                                 ", \"DelayTime\": 0, \"TargetUnit\": {\"" + std::to_string(building->ID()) +
                                 "\":1}}");
    EXPECT_NE(trail.Json(1).find("\"UnitType\": \"HeroQueue-Summon\", \"AdjustType\": \"InstantComplete\", "
                                 "\"UnitUID\": 987654, \"UnitLevel\": 0, \"UnitInfo\": 1"),
              std::string::npos)
        << trail.Json(1);
    // The same key was given twice, with 1 and then 4. The later value replaces the earlier one:
    // the record has neither their sum, 5, nor two entries.
    EXPECT_NE(trail.Json(2).find("\"TargetUnit\": {\"3001\":4}"), std::string::npos);
}

TEST(TrailHooksTest, LordExperienceLogsLevelsPointsAndTheGain) {
    auto user = Testing::UserBuilder().Build();
    // Starting from level 1 leaves room to rise, and doing it before the trail exists keeps it out
    // of the log.
    user->General().SetLevel(1);
    CollectingTrail trail(E::User_QuestComplete, user.get());
    const int32_t before = user->General().Level();
    user->General().AddExp(1000000);
    // If the experience did not raise the level, the checks on the level-up records would mean
    // nothing, so the test ends here.
    ASSERT_GT(user->General().Level(), before);
    const auto events = trail.Events();
    // Has to come before the indexing below, which would otherwise read past the end of a shorter
    // list.
    ASSERT_GE(events.size(), 3u);
    // The level-up is logged before the stat points it brings.
    EXPECT_EQ(events[0], E::User_Levelup);
    EXPECT_EQ(events[1], E::User_StatPointGet);
    EXPECT_NE(Own(trail, 0).find("\"Type\": \"LordXP\", \"Before\": " + std::to_string(before)),
              std::string::npos);
    // The gain record comes last with the cause of the main event; at the top level it has no next row and is
    // dropped, which the rule never notices.
    if (events.back() == E::User_ExpGet) {
        EXPECT_NE(trail.Json(events.size() - 1).find("\"Cause\": \"User_QuestComplete\""), std::string::npos);
    }
}

TEST(TrailHooksTest, LossesCountHomeKindsOnlyGainsCountMarchingKindsToo) {
    // Troop 101-like A (power 3) and 202-like C (power 5).
    using TierList = std::optional<std::vector<std::shared_ptr<const Troop>>>;
    // Makes a family of one tier with one troop whose power is known, so the power totals below
    // can be worked out by hand.
    const auto family = [](int32_t id, int32_t troopID, int32_t power) {
        auto troop = std::make_shared<Troop>();
        troop->id = troopID;
        troop->tier = 1;
        troop->power = power;
        troop->cost = std::make_shared<Cost>(1, 1, 1, 0, 0);
        auto row = std::make_shared<TroopFamily>();
        row->id = id;
        row->tierTroops = TierList::value_type{troop};
        return row;
    };
    constexpr int32_t A = 2201001, C = 2203001;
    // Declared before the user and therefore destroyed after it, so the sample rows outlast the
    // user who holds these troops.
    Testing::ScopedTables tables;
    tables.Replace<TroopFamily, Troop>("Troop", {family(2201000, A, 3), family(2203000, C, 5)});

    auto user = Testing::UserBuilder().Build();
    // The set-up is 100 of A at home, with 50 of A and 20 of C on the march. All of it is done
    // before logging starts.
    user->Army().AddTroops(A, 100);
    auto march = std::make_shared<World::March>();
    march->id = 5;
    march->troops->Set(A, 50);
    march->troops->Set(C, 20);
    // The key repeats the march's own id, 5, which is also the number passed to the return hook.
    user->World().marches->Set(5, march);

    CollectingTrail trail(E::Invalid, user.get());
    // The total takes in the marching troops of A, 100 + 50 = 150, with power 150 * 3 = 450. C is
    // left out because none are at home. The 7 lost are not subtracted, since the hook reports and
    // does not remove troops.
    C::UserTroopLost("Battle", A, 7, *user);
    // The callback adds parameters of the caller's own. They land after the user's level and
    // before the common ones, as the two checks on this record show.
    C::UserTroopGain(*user, E::UnitAdjust, {{A, 1}},
                     [](UserTrail& log) { log.Set(UserParameter::Mode, "x", TrailPurpose::All); });
    C::UserTroopsMarchReturn(5, *march, *user);
    ASSERT_EQ(trail.Logs().size(), 3u);
    const std::string a = std::to_string(A), c = std::to_string(C);
    EXPECT_NE(trail.Json(0).find("\"TroopTotal\": {\"" + a + "\":150}, \"TroopPower\": 450"),
              std::string::npos)
        << trail.Json(0);
    const std::string gain = trail.Json(1);
    // A gain counts C as well, though it exists only on the march: 150 * 3 + 20 * 5 = 550. The
    // text stops at the user's level, whose value is not fixed by this test.
    EXPECT_EQ(gain.rfind("{\"Cause\": \"UnitAdjust\", \"TroopGain\": {\"" + a + "\":1}, \"TroopTotal\": {\"" +
                             a + "\":150,\"" + c + "\":20}, \"TroopPower\": 550, \"UserLevel\": \"",
                         0),
              0u)
        << gain;
    EXPECT_NE(gain.find("\", \"Mode\": \"x\", \"UserCastleLevel\""), std::string::npos) << gain;
    // The returning troops are listed apart from the idle ones. Idle A is still 100, so the hook
    // has not merged the march's 50 into the troops at home.
    EXPECT_NE(trail.Json(2).find("\"Type\": \"Retruned\", \"MarchId\": 5, \"TroopInfo\": {\"" + a +
                                 "\":50,\"" + c + "\":20}, \"IdleTroopInfo\": {\"" + a + "\":100}"),
              std::string::npos)
        << trail.Json(2);
}
