/*
 * Tests the alliance side of a user: two recharging point pools, membership, help requests, the
 * resource bank, repair cost kinds and gifts. Many tests write fields directly to set up a state,
 * then call methods that settle it against the time. Two clocks are in play: the user's model
 * clock, moved by Advance, drives pools and gifts, while the pinned clock behind utcNow drives the
 * bank's daily amount. The fixture sets the magic values for points, gold and gift times, so
 * expected numbers can be worked out from the constants at the top.
 */
#include "model/user/UserAllianceComponent.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/AllianceBuilding.h"
#include "data/AllianceBuildingFamily.h"
#include "data/AllianceFlag.h"
#include "data/Cost.h"
#include "data/MagicValue.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

constexpr int32_t MaxResearch = 10;
constexpr int32_t ResearchInterval = 60;
constexpr int32_t MaxPreparation = 5;
constexpr int32_t PreparationInterval = 600;
constexpr int32_t PointPrice = 20;
constexpr int32_t JoinBonus = 200;
// Both spans are in seconds and run one after the other: a gift expires 3600 s after it was
// received and may be deleted after 3600 + 7200 = 10800 s.
constexpr int32_t GiftExpire = 3600;
constexpr int32_t GiftDelete = 7200;

using Testing::CodeOf;
using Constants = Testing::ScopedConstants;

std::shared_ptr<Cost> CostOf(int32_t food, int32_t wood, int32_t iron, int32_t mana) {
    return std::make_shared<Cost>(0, food, wood, iron, mana);
}

// A territory family whose only level costs `cost`; without a cost it has no levels at all.
std::shared_ptr<AllianceBuildingFamily> TerritoryFamily(int32_t id, AllianceBuildingTrait trait,
                                                        std::shared_ptr<const Cost> cost) {
    auto family = std::make_shared<AllianceBuildingFamily>();
    family->id = id;
    family->trait = trait;
    if (cost) {
        auto level = std::make_shared<AllianceBuilding>();
        level->id = id + 1;
        level->level = 1;
        level->cost = std::move(cost);
        family->allianceBuilding = std::vector<std::shared_ptr<const AllianceBuilding>>{level};
    }
    return family;
}

class UserAllianceComponentTest : public ::testing::Test {
protected:
    // Members are initialised before SetUp runs, so the constants and the pinned clock are in
    // place before the user is built.
    void SetUp() override { user = Testing::UserBuilder().At(now).Build(); }

    UserAllianceComponent& Alliance() { return user->Alliance(); }
    // Moves only the user's clock. The member now keeps the start time, so tests can write
    // expected moments as offsets from it.
    void Advance(int32_t seconds) { user->SetNow(user->Now().AddSeconds(seconds)); }

    Constants constants{{{"magic.InitValue.MaxResearchPoint", MaxResearch},
                         {"magic.InitValue.ResearchPointRecharge", ResearchInterval},
                         {"magic.InitValue.MaxConstructionPoint", MaxPreparation},
                         {"magic.InitValue.ConstructionPointRecharge", PreparationInterval},
                         {"magic.Cost.ConstructionPoint", PointPrice},
                         {"magic.InitValue.AllianceJoinBonusGold", JoinBonus},
                         {"magic.initValue.AllianceGiftHelps", 30},
                         {"magic.initValue.AllianceGiftExpire", GiftExpire},
                         {"magic.initValue.AllianceGiftDelete", GiftDelete}}};
    DateTime now = Testing::UserBuilder::DefaultNow();
    // A copy of now, so a test can move this clock and leave the model clock where it is.
    DateTime utcNow = now;
    std::shared_ptr<User> user;
    // The lambda reads the member on each call, so a plain assignment to utcNow moves the pinned
    // clock at once.
    Testing::PinnedClock pinned{[this] { return utcNow; }};
};

// ---- Point pools

TEST_F(UserAllianceComponentTest, ResearchPoolRechargesInWholeIntervalsAndKeepsThePartialOne) {
    auto& alliance = Alliance();
    alliance.lastResearchPoint = 3;
    alliance.SetRechargeStartTime(now.AddSeconds(-150));

    // Reading the pool also settles it. 150 s hold two whole intervals of 60 s, so 3 + 2 = 5 is
    // written back and the start time moves forward by 120 s, not to now.
    EXPECT_EQ(alliance.ResearchPoint(), 5);
    EXPECT_EQ(alliance.lastResearchPoint, 5);
    EXPECT_EQ(alliance.RechargeStartTime(), now.AddSeconds(-30)); // 30 s of the next point already count
    EXPECT_EQ(alliance.NextResearchPointRechargeTime(), now.AddSeconds(30));
    EXPECT_EQ(alliance.RemainResearchPoint(), MaxResearch - 5);
    // With the 30 s kept from before, 29 s more make 59 s, one short of a point.
    Advance(29);
    EXPECT_EQ(alliance.ResearchPoint(), 5);
    Advance(1);
    EXPECT_EQ(alliance.ResearchPoint(), 6);
}

TEST_F(UserAllianceComponentTest, ResearchPoolNeverRisesAboveItsMaximumAndAClockAheadGivesNothing) {
    auto& alliance = Alliance();
    alliance.lastResearchPoint = 8;
    alliance.SetRechargeStartTime(now.AddDays(-3));
    // Three days are worth far more than the 2 missing points; the rest is dropped.
    EXPECT_EQ(alliance.ResearchPoint(), MaxResearch);
    EXPECT_EQ(alliance.lastResearchPoint, MaxResearch);

    alliance.lastResearchPoint = 2;
    alliance.SetRechargeStartTime(now.AddSeconds(600));
    // A start time in the future gives no points and takes none away, and it is not pulled back to
    // now.
    EXPECT_EQ(alliance.ResearchPoint(), 2);
    EXPECT_EQ(alliance.RechargeStartTime(), now.AddSeconds(600));
}

TEST_F(UserAllianceComponentTest, SpendingFromAFullPoolRestartsTheClockAtNow) {
    auto& alliance = Alliance();
    alliance.lastResearchPoint = MaxResearch;
    alliance.SetRechargeStartTime(now.AddDays(-7));
    EXPECT_EQ(alliance.ResearchPoint(), MaxResearch);
    // A full pool has no next recharge, which is reported as the largest possible time.
    EXPECT_EQ(alliance.NextResearchPointRechargeTime(), DateTime::MaxValue);

    // Leaving the full state is what restarts the clock. If the week-old start time stayed, the
    // next read would give the spent point straight back.
    alliance.SetResearchPoint(MaxResearch - 1);
    EXPECT_EQ(alliance.RechargeStartTime(), now); // time spent full is not banked
    EXPECT_EQ(alliance.ResearchPoint(), MaxResearch - 1);
    EXPECT_EQ(alliance.NextResearchPointRechargeTime(), now.AddSeconds(ResearchInterval));
}

TEST_F(UserAllianceComponentTest, AnExcessAboveTheMaximumStaysOnTopOfAWrite) {
    auto& alliance = Alliance();
    alliance.lastResearchPoint = 12;
    // The read is capped at 10, but the stored 12 is left alone, so points above the maximum are
    // not lost by looking.
    EXPECT_EQ(alliance.ResearchPoint(), MaxResearch);
    EXPECT_EQ(alliance.lastResearchPoint, 12);
    // The write is taken as a change from the visible value: 10 to 9 is -1, and 12 - 1 = 11 is
    // stored. One point of excess is left, so the pool still reads as full.
    alliance.SetResearchPoint(9);
    EXPECT_EQ(alliance.lastResearchPoint, 11);
    EXPECT_EQ(alliance.ResearchPoint(), MaxResearch);

    // Writing the value the pool already holds changes nothing, not even the clock.
    const DateTime clock = alliance.RechargeStartTime();
    alliance.SetResearchPoint(MaxResearch);
    EXPECT_EQ(alliance.lastResearchPoint, 11);
    EXPECT_EQ(alliance.RechargeStartTime(), clock);
}

TEST_F(UserAllianceComponentTest, AZeroIntervalRechargesNothingInsteadOfDividingByZero) {
    // Overrides the fixture's interval of 60 until the end of this test.
    Constants zero{
        {{"magic.InitValue.MaxResearchPoint", MaxResearch}, {"magic.InitValue.ResearchPointRecharge", 0}}};
    auto& alliance = Alliance();
    alliance.lastResearchPoint = 4;
    alliance.SetRechargeStartTime(now.AddDays(-1));
    EXPECT_EQ(alliance.ResearchPoint(), 4);
    // An interval of 0 added to the start time is the start time itself, so the next recharge lies
    // in the past.
    EXPECT_EQ(alliance.NextResearchPointRechargeTime(), now.AddDays(-1));
}

TEST_F(UserAllianceComponentTest, PreparationPoolFollowsTheSameRule) {
    auto& alliance = Alliance();
    alliance.lastPreparationPoint = 1;
    // 1210 s have passed: two whole intervals of 600 s give 1 + 2 = 3 points, and the 10 s left
    // over count towards the next one.
    alliance.preparationPointUpdateTime = now.AddSeconds(-(2 * PreparationInterval + 10));
    EXPECT_EQ(alliance.PreparationPoint(), 3);
    EXPECT_EQ(alliance.NextPreparationPointRechargeTime(), now.AddSeconds(PreparationInterval - 10));
    alliance.SetPreparationPoint(2);
    EXPECT_EQ(alliance.lastPreparationPoint, 2);
    EXPECT_EQ(alliance.preparationPointUpdateTime, now.AddSeconds(-10)); // not full, so the clock stays
}

TEST_F(UserAllianceComponentTest, RechargingPreparationPointsPaysGoldPerMissingPoint) {
    auto& alliance = Alliance();
    auto& inventory = user->Inventory();
    alliance.lastPreparationPoint = 2;
    alliance.preparationPointUpdateTime = now;
    // Empties the purse first, so that the 1000 deposited next is the whole balance.
    inventory.PayGold(inventory.Gold(), false, false);
    inventory.DepositGold(1000, 0);
    const int32_t gold = inventory.Gold();
    const int64_t used = user->Statistics().GetUsedGold();

    alliance.RechargePreparationPoint();
    // Three of the five points are missing, so the price is 3 * 20 = 60, and the same 60 is added
    // to the used gold statistic.
    EXPECT_EQ(inventory.Gold(), gold - PointPrice * (MaxPreparation - 2));
    EXPECT_EQ(user->Statistics().GetUsedGold(), used + PointPrice * (MaxPreparation - 2));
    EXPECT_EQ(alliance.PreparationPoint(), MaxPreparation);
    // The pool is full now, so a second call is refused with an error; it does not succeed at a
    // price of 0.
    EXPECT_EQ(CodeOf([&] { alliance.RechargePreparationPoint(); }),
              ExceptionCode::AllianceTerritoryPointFull);
}

TEST_F(UserAllianceComponentTest, RechargingWithoutEnoughGoldChangesNothing) {
    auto& alliance = Alliance();
    auto& inventory = user->Inventory();
    inventory.PayGold(inventory.Gold(), false, false);
    // 20 * 5 - 1 = 99 gold, one short of the price for the whole pool. The call does not buy the
    // four points it could pay for.
    inventory.DepositGold(PointPrice * MaxPreparation - 1, 0);
    alliance.lastPreparationPoint = 0;
    alliance.preparationPointUpdateTime = now;

    EXPECT_EQ(CodeOf([&] { alliance.RechargePreparationPoint(); }), ExceptionCode::GeneralInsufficientCash);
    EXPECT_EQ(inventory.Gold(), PointPrice * MaxPreparation - 1);
    EXPECT_EQ(alliance.PreparationPoint(), 0);
}

// ---- Membership

TEST_F(UserAllianceComponentTest, OnlyAChangeFromNoAllianceCountsAJoin) {
    struct Case {
        int32_t from;
        int32_t to;
        int64_t counted;
    };
    // A switch from alliance 5 to 7 does not count, nor does leaving or staying without one. Each
    // case has its own user because the statistic adds up.
    for (const Case c : {Case{0, 7, 1}, Case{5, 7, 0}, Case{5, 0, 0}, Case{0, 0, 0}}) {
        auto fresh = Testing::UserBuilder().At(now).Build();
        auto& alliance = fresh->Alliance();
        // Written to the field directly: setting 5 through SetAllianceID would itself count as a
        // join and spoil the expected numbers.
        alliance.allianceID = c.from;
        alliance.SetAllianceID(c.to);
        EXPECT_EQ(alliance.AllianceID(), c.to);
        EXPECT_EQ(fresh->Statistics().Get(GameStatistics::JoinOrCreateAlliance), c.counted)
            << c.from << " -> " << c.to;
    }
}

TEST_F(UserAllianceComponentTest, LeavingDropsTheMembershipButKeepsApplicationsPointsAndSavings) {
    auto& alliance = Alliance();
    alliance.SetAllianceID(9);
    alliance.AddApply(4);
    alliance.SetSupportCount(12);
    alliance.AddGift(1, 100);
    alliance.lastResearchPoint = 3;
    alliance.savingResource = Resource(10, 0, 0, 0);
    alliance.SetReceivedInitialReward(true);

    alliance.Leave();
    EXPECT_EQ(alliance.AllianceID(), 0);
    EXPECT_EQ(alliance.SupportCount(), 0);
    EXPECT_EQ(alliance.Gifts().Count(), 0);
    EXPECT_TRUE(alliance.ApplyList().ContainsKey(4));
    EXPECT_EQ(alliance.lastResearchPoint, 3);
    EXPECT_EQ(alliance.SavingResource().Food(), 10);
    // The mark survives leaving, so joining again cannot earn the bonus a second time.
    EXPECT_TRUE(alliance.ReceivedInitialReward());

    // Applications are dropped only by this separate call, since Leave keeps them.
    alliance.ClearApplyList();
    EXPECT_EQ(alliance.ApplyList().Count(), 0);
}

TEST_F(UserAllianceComponentTest, TheJoinBonusIsPaidOnceAndItsLatchNeverReopens) {
    auto& alliance = Alliance();
    auto& inventory = user->Inventory();
    const int32_t free = inventory.GetFreeGold();
    const int32_t paid = inventory.GetPaidGold();
    alliance.SupplyInitialReward();
    // The first call set the mark, so this one pays nothing. Free and paid gold are checked apart
    // because the bonus must raise only the free part.
    alliance.SupplyInitialReward();
    EXPECT_EQ(inventory.GetFreeGold(), free + JoinBonus);
    EXPECT_EQ(inventory.GetPaidGold(), paid);
    // The setter ignores false once the mark is true; otherwise a later supply call would pay
    // again.
    alliance.SetReceivedInitialReward(false);
    EXPECT_TRUE(alliance.ReceivedInitialReward());
}

TEST_F(UserAllianceComponentTest, SupportTableMapsQueuesToHelpRequests) {
    auto& alliance = Alliance();
    // 0 is the answer for a queue without a help request.
    EXPECT_EQ(alliance.GetSupportID(3), 0);
    alliance.AddSupport(3, 77);
    EXPECT_EQ(alliance.GetSupportID(3), 77);
    // A queue holds one request at a time. A second one is an error and does not overwrite 77.
    EXPECT_THROW(alliance.AddSupport(3, 78), ArgumentException);
    EXPECT_EQ(alliance.GetSupportID(3), 77);
    alliance.RemoveSupport(3);
    // Removing an entry that is already gone is accepted without an error.
    alliance.RemoveSupport(3);
    EXPECT_EQ(alliance.GetSupportID(3), 0);
}

// ---- Bank

TEST_F(UserAllianceComponentTest, DepositMovesResourcesAndCountsTheirWeightForToday) {
    auto& alliance = Alliance();
    auto& inventory = user->Inventory();
    inventory.Resource() = Resource(1000, 1000, 100, 0);
    // 23:00 on the pinned day, so the two hours added later in this test cross midnight.
    utcNow = now.Date().AddHours(23);

    alliance.DepositSavingResource(Resource(100, 50, 10, 0));
    EXPECT_EQ(inventory.Resource().Food(), 900);
    EXPECT_EQ(inventory.Resource().Iron(), 90);
    EXPECT_EQ(alliance.SavingResource().Wood(), 50);
    const int32_t weight = Resource(100, 50, 10, 0).TotalWeight();
    EXPECT_EQ(alliance.DailyDepositAmount(), weight);
    EXPECT_EQ(alliance.LastDepositTime(), utcNow); // the game clock, not the model clock

    // Still the same day, so the weight is added to the amount already counted.
    alliance.DepositSavingResource(Resource(1, 0, 0, 0));
    EXPECT_EQ(alliance.DailyDepositAmount(), weight + Resource(1, 0, 0, 0).TotalWeight());

    // The next day starts the amount from 0 before adding the new weight.
    utcNow = utcNow.AddHours(2);
    // The date of the last deposit is behind the clock, so the amount reads as 0 before any new
    // deposit.
    EXPECT_EQ(alliance.DailyDepositAmount(), 0);
    // Plants a large old amount in the field. If the next deposit only added to it, the result
    // would be 500 too high.
    alliance.dailyDepositAmount = 500;
    alliance.DepositSavingResource(Resource(10, 0, 0, 0));
    EXPECT_EQ(alliance.DailyDepositAmount(), Resource(10, 0, 0, 0).TotalWeight());
}

TEST_F(UserAllianceComponentTest, DepositAndWithdrawalBeyondTheirSourceChangeNothing) {
    auto& alliance = Alliance();
    auto& inventory = user->Inventory();
    inventory.Resource() = Resource(100, 100, 0, 0);
    alliance.savingResource = Resource(5, 5, 0, 0);
    const DateTime stamp = alliance.LastDepositTime();

    // The 50 food could be paid, but 101 wood exceeds the 100 held. All kinds must be covered
    // before any is taken, so the food stays at 100 as well.
    EXPECT_EQ(CodeOf([&] { alliance.DepositSavingResource(Resource(50, 101, 0, 0)); }),
              ExceptionCode::GeneralInsufficientResource);
    EXPECT_EQ(CodeOf([&] { alliance.WithdrawSavingResource(Resource(6, 0, 0, 0)); }),
              ExceptionCode::GeneralInsufficientResource);
    EXPECT_EQ(inventory.Resource().Food(), 100);
    EXPECT_EQ(inventory.Resource().Wood(), 100);
    EXPECT_EQ(alliance.SavingResource().Food(), 5);
    // A refused deposit must not stamp the time either, since that time decides which day the
    // daily amount belongs to.
    EXPECT_EQ(alliance.LastDepositTime(), stamp);

    alliance.WithdrawSavingResource(Resource(5, 2, 0, 0));
    EXPECT_EQ(inventory.Resource().Food(), 105);
    EXPECT_EQ(inventory.Resource().Wood(), 102);
    EXPECT_EQ(alliance.SavingResource().Food(), 0);
    EXPECT_EQ(alliance.SavingResource().Wood(), 3);
}

// ---- Repair kinds

TEST_F(UserAllianceComponentTest, RepairKindIsDrawnFromTheGatherableKindsOfTheCost) {
    auto& alliance = Alliance();
    // The case below relies on iron being left out, so the test stops here if the builder starts
    // to give a higher castle.
    ASSERT_LT(user->City().CastleLevel(), 10);
    AllianceBuilding capital;
    capital.cost = CostOf(100, 0, 50, 0);
    // Below castle level 10 iron is not gatherable: food is the only candidate.
    Testing::ScriptedRandom one{0};
    alliance.UpdateRepairCostType(capital, one);
    EXPECT_EQ(alliance.CapitalRepairCostType(), ResourceType::Food);
    ASSERT_EQ(one.DrawCount(), 1u);
    // The bound of the draw equals the number of candidates. 1 shows that iron was dropped before
    // the draw, not drawn and rejected.
    EXPECT_EQ(one.Draws()[0].maxValue, 1);

    AllianceFlag flag;
    flag.cost = CostOf(100, 100, 0, 0);
    // The scripted 1 picks the second candidate. Food comes before wood, so the result is Wood; in
    // another order it would be Food.
    Testing::ScriptedRandom second{1};
    alliance.UpdateRepairCostType(flag, second);
    EXPECT_EQ(alliance.FlagRepairCostType(), ResourceType::Wood); // in ascending kind order
    EXPECT_EQ(second.Draws()[0].maxValue, 2);

    // No candidate: an out-of-range failure and the old kind stays.
    AllianceFlag manaOnly;
    manaOnly.cost = CostOf(0, 0, 0, 10);
    Testing::ScriptedRandom none;
    EXPECT_THROW(alliance.UpdateRepairCostType(manaOnly, none), std::out_of_range);
    EXPECT_EQ(alliance.FlagRepairCostType(), ResourceType::Wood);
}

TEST_F(UserAllianceComponentTest, SetupTurnsInvalidRepairKindsIntoFood) {
    // Built directly on the user, without Setup, so the capital kind is still invalid. Wood is
    // valid and must come through Setup unchanged.
    UserAllianceComponent alliance(*user);
    alliance.SetFlagRepairCostType(ResourceType::Wood);
    alliance.Setup();
    EXPECT_EQ(alliance.CapitalRepairCostType(), ResourceType::Food);
    EXPECT_EQ(alliance.FlagRepairCostType(), ResourceType::Wood);
}

TEST_F(UserAllianceComponentTest, StartingValuesPickFromTheCapitalAndTheFirstFlag) {
    auto& alliance = Alliance();
    {
        // A capital without levels and no flag rows: a new player keeps the kinds Setup gave.
        Testing::ScopedTables tables;
        tables
            .Replace<AllianceBuildingFamily, AllianceBuilding>(
                AllianceBuilding::FileName,
                {TerritoryFamily(5600100, AllianceBuildingTrait::Capital, nullptr),
                 TerritoryFamily(5600700, AllianceBuildingTrait::Flag, nullptr)})
            .Replace<AllianceFlag>(AllianceFlag::FileName, {});
        // Nothing is scripted because no draw is expected: without a capital level or a flag row
        // there is no cost to choose from.
        Testing::ScriptedRandom random;
        alliance.SetStartingValues(random);
        EXPECT_EQ(alliance.CapitalRepairCostType(), ResourceType::Food);
        EXPECT_EQ(alliance.FlagRepairCostType(), ResourceType::Food);
        EXPECT_EQ(random.DrawCount(), 0u);
    }
    // The tables of the inner block are released by now, so this second half makes its own
    // replacement.
    Testing::ScopedTables tables;
    auto flag = std::make_shared<AllianceFlag>();
    flag->count = 1;
    flag->cost = CostOf(10, 10, 0, 0);
    tables
        .Replace<AllianceBuildingFamily, AllianceBuilding>(
            AllianceBuilding::FileName,
            {TerritoryFamily(5600100, AllianceBuildingTrait::Capital, CostOf(0, 10, 0, 0)),
             TerritoryFamily(5600700, AllianceBuildingTrait::Flag, nullptr)})
        .Replace<AllianceFlag>(AllianceFlag::FileName, {flag});

    // One draw for the capital, one for the flag. The capital costs only wood, so 0 gives Wood;
    // the flag costs food and wood, so 0 gives Food. The flag family has no levels, so its kind
    // can only come from the flag row.
    Testing::ScriptedRandom random{0, 0};
    alliance.SetStartingValues(random);
    EXPECT_EQ(alliance.CapitalRepairCostType(), ResourceType::Wood);
    EXPECT_EQ(alliance.FlagRepairCostType(), ResourceType::Food);
    EXPECT_EQ(random.DrawCount(), 2u);
    EXPECT_EQ(AllianceBuilding::CapitalFamilyID(), 5600100);
}

// ---- Gifts

TEST_F(UserAllianceComponentTest, GiftsAreAddedAtTheModelClockAndRefusedUnderAKnownKey) {
    auto& alliance = Alliance();
    EXPECT_EQ(alliance.OpenableGiftCount(), 0);
    alliance.AddGift(10, 1850012);
    ASSERT_EQ(alliance.Gifts().Count(), 1);
    EXPECT_EQ(alliance.Gifts()[10]->ReceiveTime(), now);
    EXPECT_EQ(alliance.Gifts()[10]->GachaID(), 1850012);
    EXPECT_THROW(alliance.AddGift(10, 5), ArgumentException);
    EXPECT_EQ(alliance.Gifts()[10]->GachaID(), 1850012);

    // An unknown key fails in two different ways: adding an opened item throws
    // KeyNotFoundException, while removing the gift throws a game error with its own code. A
    // caller must be ready for both.
    EXPECT_THROW(alliance.AddOpenItem(11, 1500001, 1), KeyNotFoundException);
    EXPECT_EQ(CodeOf([&] { alliance.RemoveGift(11); }), ExceptionCode::AllianceInvalidGift);
    alliance.RemoveGift(10);
    EXPECT_EQ(alliance.Gifts().Count(), 0);
}

TEST_F(UserAllianceComponentTest, OpenAndExpiredGiftsAreNotOpenableAndAreCleared) {
    auto& alliance = Alliance();
    alliance.AddGift(1, 100); // expires exactly now, after the clock moves
    Advance(GiftExpire - 10);
    alliance.AddGift(2, 100); // still openable
    alliance.AddGift(3, 100); // opened
    // Recording an item marks gift 3 as opened, so it stops being openable long before it expires.
    alliance.AddOpenItem(3, 1500001, 2);
    Advance(10);

    // Gift 1 is now exactly 3600 s old, which already counts as expired. Gift 2 is 10 s old, and
    // gift 3 has been opened, so one is left.
    EXPECT_EQ(alliance.OpenableGiftCount(), 1);
    alliance.ClearUnopenableGifts();
    ASSERT_EQ(alliance.Gifts().Count(), 1);
    EXPECT_TRUE(alliance.Gifts().ContainsKey(2));
}

TEST_F(UserAllianceComponentTest, ExpiredGiftsAreCleanedAtMostOnceADay) {
    auto& alliance = Alliance();
    // Gifts as the server record brings them: one past its delete time, one not yet.
    alliance.gifts->Add(1, std::make_shared<AllianceGift>(100, now.AddSeconds(-(GiftExpire + GiftDelete))));
    // Expired, but only 3600 s old: it may be deleted in another 7200 s.
    alliance.gifts->Add(2, std::make_shared<AllianceGift>(100, now.AddSeconds(-GiftExpire)));

    // The first gift after the fill always triggers a pass.
    alliance.AddGift(3, 100);
    // At exactly 3600 + 7200 = 10800 s the gift goes, so the limit itself counts as reached.
    EXPECT_FALSE(alliance.Gifts().ContainsKey(1));
    EXPECT_TRUE(alliance.Gifts().ContainsKey(2));
    EXPECT_EQ(alliance.expiredGiftsCleaningTime, now);

    // Gift 2 passes its delete time, but within 24 hours of the pass nothing is removed.
    Advance(GiftDelete);
    // Gift 2 is now 10800 s old and due, but the last pass was only 7200 s ago, so neither this
    // call nor the direct one below removes it.
    alliance.AddGift(4, 100);
    EXPECT_TRUE(alliance.Gifts().ContainsKey(2));
    alliance.RemoveExpiredGifts();
    EXPECT_TRUE(alliance.Gifts().ContainsKey(2));

    // A day and a second after the pass, the next call cleans.
    user->SetNow(now.AddDays(1).AddSeconds(1));
    // 86401 s after the pass the daily limit no longer holds, and the time of this pass becomes
    // the start of the next wait.
    alliance.RemoveExpiredGifts();
    EXPECT_FALSE(alliance.Gifts().ContainsKey(2));
    EXPECT_FALSE(alliance.Gifts().ContainsKey(3)); // received at `now`, deleted after both spans
    EXPECT_EQ(alliance.expiredGiftsCleaningTime, now.AddDays(1).AddSeconds(1));
}

TEST_F(UserAllianceComponentTest, APassThatFindsNothingKeepsLookingOnTheNextCall) {
    auto& alliance = Alliance();
    alliance.AddGift(1, 100);
    // The cleaning time is stamped only when a pass removes something. This one removed nothing,
    // so the 24-hour wait has not begun.
    EXPECT_EQ(alliance.expiredGiftsCleaningTime, DateTime::MinValue);
    Advance(GiftExpire + GiftDelete);
    alliance.AddGift(2, 100);
    // Only 10800 s have passed since the first call. Had that empty pass been stamped, the daily
    // limit would have kept gift 1 here.
    EXPECT_FALSE(alliance.Gifts().ContainsKey(1));
    EXPECT_TRUE(alliance.Gifts().ContainsKey(2));
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
