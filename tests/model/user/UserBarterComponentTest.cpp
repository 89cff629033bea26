/*
 * Tests the trading port, where a user buys offers from numbered slots and pays to refresh them.
 * Refreshing uses up free tickets first and then costs gold at a climbing price, with both
 * counters starting over after the day boundary. Buy takes the offer's price in its own currency,
 * adds the goods, sets the slot to 0 and counts the trade. A second fixture swaps in its own offer
 * table to show that a failed purchase leaves payment, goods, slots and statistics as they were.
 */
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "core/DateTime.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/BarterCurrency.h"
#include "data/BarterItem.h"
#include "data/ItemCurrencyTrait.h"
#include "data/ModifierTrait.h"
#include "model/user/GameStatistics.h"
#include "model/user/User.h"
#include "model/user/UserBarterComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "model/user/UserStatusComponent.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/UserBuilder.h"

namespace Tarnwick::Skarvo::Model::UserComponents {
namespace {

// Sample offers: 1 sells 1500001 for 2000 food, 6 sells 5 x 1700003 for 50 medals, 11 sells 2 x 1500003 for
// 200 gold at 30 % off (140).
constexpr int32_t FoodOffer = 1;
constexpr int32_t MedalOffer = 6;
constexpr int32_t GoldOffer = 11;
constexpr int32_t Medal = 1700004;

class UserBarterComponentTest : public ::testing::Test {
protected:
    void SetUp() override { user = Testing::UserBuilder().Build(); }

    UserBarterComponent& Barter() const { return user->Barter(); }
    UserInventoryComponent& Inventory() const { return user->Inventory(); }
    int64_t Statistic(GameStatistics item) const { return user->Statistics().Get(item); }
    // Sets the number of free refreshes through the status modifier that the barter component
    // reads.
    void SetFreeRenewals(int32_t count) const {
        user->Status().UpdateValue(ModifierTrait::FreeRenewalValue, 1, count);
    }

    std::shared_ptr<User> user;
};

TEST_F(UserBarterComponentTest, FreeRefreshesFirstThenPricesClimbToAHundred) {
    SetFreeRenewals(2);
    Inventory().DepositGold(1000, 0);
    std::vector<int32_t> costs;
    for (int i = 0; i < 13; ++i) {
        // The price is read before each refresh because the refresh itself raises the next one.
        costs.push_back(Barter().RefreshCost());
        Barter().PurchaseRefresh();
    }
    // Two free refreshes, then ten steps from 10 to 100, and the last one stays at 100. The sum is
    // 550 + 100 = 650, the gold that must be missing afterwards.
    EXPECT_EQ(costs, (std::vector<int32_t>{0, 0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 100}));
    EXPECT_EQ(Barter().usedFreeTicket, 2);
    // Free refreshes do not count as purchased ones: 13 in all, less 2 free, leaves 11. Counting
    // them would start the paid prices too high.
    EXPECT_EQ(Barter().purchasedTicketCount, 11);
    EXPECT_EQ(Inventory().Gold(), 1000 - 650);
    EXPECT_EQ(Statistic(GameStatistics::UsedGold), 650);
    EXPECT_EQ(Barter().FreeTicketCount(), 0);
}

TEST_F(UserBarterComponentTest, CountersStartAgainTheDayAfter) {
    SetFreeRenewals(2);
    Inventory().DepositGold(100, 0);
    // Two refreshes are free and the third costs 10, so the next price is 20.
    for (int i = 0; i < 3; ++i)
        Barter().PurchaseRefresh();
    const DateTime next = TimeHelper::GetNextDate(user->Now());
    EXPECT_EQ(Barter().FreeTicketRefreshTime(), next);
    EXPECT_EQ(Barter().RefreshCost(), 20);

    // At the boundary itself nothing resets yet; just after it, the first read resets both counters.
    user->SetNow(next);
    EXPECT_EQ(Barter().RefreshCost(), 20);
    user->SetNow(next.AddTicks(1));
    EXPECT_EQ(Barter().RefreshCost(), 0);
    EXPECT_EQ(Barter().FreeTicketCount(), 2);
    EXPECT_EQ(Barter().purchasedTicketCount, 0);
    // The reset also moves the boundary on by a day; otherwise each later read would reset the
    // counters again.
    EXPECT_EQ(Barter().FreeTicketRefreshTime(), next.AddDays(1));
}

TEST_F(UserBarterComponentTest, ARefreshWithoutGoldChangesNothing) {
    // No free refreshes are set, so the first one costs 10, more than the 5 held. The payment must
    // succeed before the counter goes up.
    Inventory().DepositGold(5, 0);
    try {
        Barter().PurchaseRefresh();
        FAIL() << "no exception";
    } catch (const SkarvoException& e) {
        EXPECT_EQ(e.Code(), ExceptionCode::GeneralInsufficientCash);
    }
    EXPECT_EQ(Barter().purchasedTicketCount, 0);
    EXPECT_EQ(Inventory().Gold(), 5);
}

TEST_F(UserBarterComponentTest, BuyPaysInTheOffersCurrencyAndEmptiesTheSlot) {
    Barter().ReplaceBarterItems({FoodOffer, MedalOffer, GoldOffer});
    // Each balance is larger than its price, so the remainders prove the exact amount taken: 2500
    // - 2000 = 500 food here.
    Inventory().Resource().SetFood(2500);
    Inventory().AddItem(Medal, 60);
    Inventory().DepositGold(100, 100);

    Barter().Buy(0);
    EXPECT_EQ(Inventory().Resource().Food(), 500);
    EXPECT_EQ(Inventory().GetItemCount(1500001), 1);
    Barter().Buy(1);
    // 30% off 50 is 15, so 35 medals are paid and 25 of the 60 remain.
    EXPECT_EQ(Inventory().GetSubCurrency(ItemCurrencyTrait::Medal), 60 - 35) << "50 less its sale's 30%";
    EXPECT_EQ(Inventory().GetItemCount(1700003), 5);
    Barter().Buy(2);
    // The price of 140 is more than either the free or the paid 100 alone, so the payment has to
    // draw on both.
    EXPECT_EQ(Inventory().Gold(), 200 - 140);
    EXPECT_EQ(Statistic(GameStatistics::UsedGold), 140);
    EXPECT_EQ(Inventory().GetItemCount(1500003), 2);

    // A bought slot keeps its place with an ID of 0 instead of being removed, so the indexes of
    // the other slots do not shift.
    EXPECT_EQ(Barter().BarterItemIds().Count(), 3);
    for (int32_t id : Barter().BarterItemIds())
        EXPECT_EQ(id, 0);
    EXPECT_EQ(Statistic(GameStatistics::SucceedTrading), 3);
}

TEST_F(UserBarterComponentTest, SetStartingValuesDrawsFiveLevelOneOffers) {
    Testing::ScriptedRandom random;
    // Queues plenty of zeros so that the draws are scripted and the test gives the same result on
    // each run.
    for (int i = 0; i < 64; ++i)
        random.Push(0);
    Barter().SetStartingValues(random);
    ASSERT_EQ(Barter().BarterItemIds().Count(), BarterItem::ListCount);
    for (int32_t id : Barter().BarterItemIds()) {
        const auto row = BarterItem::Get(id);
        ASSERT_NE(row, nullptr) << id;
        // An offer is open from its minimum port level upwards, so a new user may be given only
        // those with a minimum of 1 or less.
        EXPECT_LE(row->PortMinLevel(), 1);
    }
}

// Offers whose payment or goods cannot go through, beside the sample ones.
constexpr int32_t NoCurrency = 90;
constexpr int32_t UnknownGoods = 91;

// Fills in a complete row for one unit of goods; the price, currency and item are what the failure
// tests vary.
std::shared_ptr<BarterItem> Offer(int32_t id, BarterCurrency currency, int32_t amount, int32_t itemID) {
    auto row = std::make_shared<BarterItem>();
    row->id = id;
    row->portMinLevel = 1;
    row->portMaxLevel = 5;
    row->rank = 1;
    row->itemID = itemID;
    row->itemCount = 1;
    row->rate = 10;
    row->currency = currency;
    row->amount = amount;
    return row;
}

// Reuses the base fixture's accessors but runs on a table of five rows, two of which cannot be
// bought however much the user holds.
class UserBarterBuyFailureTest : public UserBarterComponentTest {
protected:
    Testing::ScopedTables tables; // the sample tables back for the other tests of the process
    void SetUp() override {
        // The table has to be in place before the base SetUp builds the user and before the slots
        // are filled from these IDs. Medals cost the full 50 in this table, not 35 as in the
        // sample one, so 49 is one short.
        tables.Replace<BarterItem>("TradingPort", {Offer(FoodOffer, BarterCurrency::Food, 2000, 1500001),
                                                   Offer(MedalOffer, BarterCurrency::Medal, 50, 1700003),
                                                   Offer(GoldOffer, BarterCurrency::Gold, 140, 1500003),
                                                   Offer(NoCurrency, BarterCurrency::Invalid, 1, 1500001),
                                                   Offer(UnknownGoods, BarterCurrency::Wood, 1, 999)});
        UserBarterComponentTest::SetUp();
        // Slots 0 to 2 are too expensive by one, slot 3 has no usable currency, slot 4 sells an
        // unknown item, and slot 5 is empty.
        Barter().ReplaceBarterItems({FoodOffer, MedalOffer, GoldOffer, NoCurrency, UnknownGoods, 0});
        // One short of every price.
        Inventory().Resource().SetFood(1999);
        // Wood is the exception: 10 covers the price of 1 in slot 4, so that purchase can fail
        // only on its goods.
        Inventory().Resource().SetWood(10);
        Inventory().AddItem(Medal, 49);
        Inventory().DepositGold(139, 0);
    }

    // Compares the balances, goods, slots and counters with what SetUp left. Run after a failure,
    // it catches a payment taken without goods or a slot emptied without a sale.
    void ExpectUnchanged() const {
        EXPECT_EQ(Inventory().Resource().Food(), 1999);
        EXPECT_EQ(Inventory().Resource().Wood(), 10);
        EXPECT_EQ(Inventory().GetSubCurrency(ItemCurrencyTrait::Medal), 49);
        EXPECT_EQ(Inventory().Gold(), 139);
        EXPECT_EQ(Inventory().GetItemCount(1500001), 0);
        EXPECT_EQ(Inventory().GetItemCount(1700003), 0);
        EXPECT_EQ(Inventory().GetItemCount(1500003), 0);
        EXPECT_EQ(Barter().BarterItemIds()[0], FoodOffer);
        EXPECT_EQ(Barter().BarterItemIds()[1], MedalOffer);
        EXPECT_EQ(Barter().BarterItemIds()[2], GoldOffer);
        EXPECT_EQ(Barter().BarterItemIds()[4], UnknownGoods);
        EXPECT_EQ(Statistic(GameStatistics::SucceedTrading), 0);
        EXPECT_EQ(Statistic(GameStatistics::UsedGold), 0);
    }
};

TEST_F(UserBarterBuyFailureTest, ShortPaymentsFailWithGameCodesBeforeAnythingIsPaid) {
    struct Case {
        int32_t index;
        ExceptionCode code;
    };
    // A medal shortage is a game error too, like the resource and gold ones.
    for (const Case& c :
         {Case{0, ExceptionCode::GeneralInsufficientResource},
          Case{1, ExceptionCode::GeneralInsufficientItem}, Case{2, ExceptionCode::GeneralInsufficientCash},
          Case{4, ExceptionCode::ItemInvalidID}}) {
        try {
            // Slot 4 matters most here: its payment would go through, so the item has to be
            // checked before the wood is taken, or the wood would be gone for nothing.
            Barter().Buy(c.index);
            ADD_FAILURE() << "no exception for slot " << c.index;
        } catch (const SkarvoException& e) {
            EXPECT_EQ(e.Code(), c.code) << "slot " << c.index;
        }
        // Checked after each case and not once at the end, so a change is reported next to the
        // slot that caused it.
        ExpectUnchanged();
    }
}

TEST_F(UserBarterBuyFailureTest, BrokenSlotsFailAsCallerErrors) {
    // An offer without a usable currency and an empty slot are both argument errors, not game
    // codes.
    EXPECT_THROW(Barter().Buy(3), ArgumentException);
    EXPECT_THROW(Barter().Buy(5), ArgumentException);
    // The six slots run from 0 to 5, so 6 is the first index past the end. Replacing an offer
    // obeys the same range as buying one.
    EXPECT_THROW(Barter().Buy(6), std::out_of_range);
    EXPECT_THROW(Barter().Buy(-1), std::out_of_range);
    EXPECT_THROW(Barter().ReplaceBarterItem(6, FoodOffer), std::out_of_range);
    ExpectUnchanged();
}

} // namespace
} // namespace Tarnwick::Skarvo::Model::UserComponents
