/*
 * Checks the arithmetic of Cost: the gold price of time and of missing resources, rounding when a
 * cost is scaled, merging, and comparing a stock with a need. The divisor for resource prices
 * comes from the static MagicValue table, which the tests of the process share, so ConstantsScope
 * replaces that table for one block and then puts the divisor back. Amounts and ItemsOf flatten
 * the two parts of a cost into vectors, so one comparison covers both values and order.
 */
#include "data/Cost.h"

#include <gtest/gtest.h>

#include "core/SkarvoException.h"
#include "core/StandardExceptions.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// Keeps the order food, wood, iron, mana, which is also the order of the Cost constructor's
// arguments after the time.
std::vector<int32_t> Amounts(const Resource& r) {
    return {r.food, r.wood, r.iron, r.mana};
}

// Keeps the order in which Items iterates. The expectations below rely on it ascending by item ID,
// whatever order the items were added in.
std::vector<std::pair<int32_t, int32_t>> ItemsOf(const Cost& cost) {
    std::vector<std::pair<int32_t, int32_t>> items;
    for (const auto& [id, count] : cost.Items())
        items.emplace_back(id, count);
    return items;
}

// Loads a magicValue table for the test and the environment's constants back afterwards.
class ConstantsScope {
public:
    // Loading replaces the table, so a key left out of the list is unknown while the scope lives.
    // An empty list gives the missing key case.
    explicit ConstantsScope(std::vector<std::pair<std::string, int32_t>> constants) {
        std::vector<std::shared_ptr<MagicValue>> rows;
        for (auto& [key, value] : constants) {
            rows.push_back(std::make_shared<MagicValue>());
            rows.back()->key = key;
            rows.back()->value = value;
        }
        loader_->PutRows("test-magic", rows);
        MagicValue::LoadData("test-magic");
    }
    // Only the divisor needs to come back, since the carry weights were already read when the
    // environment was set up. loader_ is destroyed after this body has run, so it can still serve
    // the load.
    ~ConstantsScope() {
        loader_->PutRows("test-magic", std::vector<std::shared_ptr<MagicValue>>{
                                           Row("magic.InitValue.RssToHardCurrency", 100)});
        MagicValue::LoadData("test-magic");
    }

private:
    static std::shared_ptr<MagicValue> Row(std::string key, int32_t value) {
        auto row = std::make_shared<MagicValue>();
        row->key = std::move(key);
        row->value = value;
        return row;
    }
    ScopedMemoryLoader loader_;
};

} // namespace

TEST(CostTest, ShortenCash) {
    struct Case {
        int32_t remaining;
        int32_t free;
        int32_t gold;
    };
    // The prices count started minutes: 3 gold each up to 30 minutes, 2 for each further one up to
    // 480, and beyond that one per minute plus 540. So 1801 seconds are 31 minutes, 90 + 2 = 92,
    // and 28801 seconds are 481 minutes, 481 + 540 = 1021. Free seconds come off first, and a
    // result of zero or less costs nothing. INT32_MAX - INT32_MIN is 4294967295, so the
    // subtraction has to be wider than 32 bits.
    for (const Case& c :
         {Case{0, 0, 0}, Case{1, 0, 3}, Case{60, 0, 3}, Case{61, 0, 6}, Case{1800, 0, 90}, Case{1801, 0, 92},
          Case{28800, 0, 990}, Case{28801, 0, 1021}, Case{100, 200, 0}, Case{-50, 0, 0},
          Case{INT32_MAX, INT32_MIN, 71582789 + 540}, Case{INT32_MAX, 0, 35791395 + 540}}) {
        EXPECT_EQ(Cost::GetShortenCash(c.remaining, c.free), c.gold) << c.remaining << " - " << c.free;
    }
}

TEST(CostTest, ScalingRoundsUp) {
    Cost cost(100, 10, 0, 7, 1);
    cost.AddItem(1001, 5);
    // Each amount is rounded up by itself: time 100 / 3 gives 34, food 10 / 3 gives 4, mana 1 / 3
    // gives 1 and the item count 5 / 3 gives 2, while zero wood stays zero.
    const auto third = cost.MulDivCeil(1, 3);
    EXPECT_EQ(Amounts(*third->Resource()), (std::vector<int32_t>{4, 0, 3, 1}));
    EXPECT_EQ(third->Time(), 34);
    EXPECT_EQ(ItemsOf(*third), (std::vector<std::pair<int32_t, int32_t>>{{1001, 2}}));

    const auto doubled = cost * 2;
    EXPECT_EQ(doubled->Time(), 200);
    EXPECT_EQ(ItemsOf(*doubled), (std::vector<std::pair<int32_t, int32_t>>{{1001, 10}}));

    const auto itemsOnly = cost.MulDivCeilForItems(1, 2);
    EXPECT_EQ(itemsOnly->Time(), 100);
    EXPECT_EQ(Amounts(*itemsOnly->Resource()), (std::vector<int32_t>{10, 0, 7, 1}));
    EXPECT_EQ(ItemsOf(*itemsOnly), (std::vector<std::pair<int32_t, int32_t>>{{1001, 3}}));

    // Time is scaled along with the resources, 100 x 3 / 2 = 150, and iron 7 x 3 / 2 rounds up to
    // 11. The items are dropped from the result, not copied unscaled.
    const auto resourcesOnly = cost.MulDivCeilOnlyResource(3, 2);
    EXPECT_EQ(resourcesOnly->Time(), 150);
    EXPECT_EQ(Amounts(*resourcesOnly->Resource()), (std::vector<int32_t>{15, 0, 11, 2}));
    EXPECT_TRUE(ItemsOf(*resourcesOnly).empty());

    // The values fit a divisor that grows with the argument in thousandths: 100 x 1000 / (1000 +
    // 500) is 66.7, rounded up to 67. Rounding up also keeps one second from shrinking to zero
    // under a huge reduction.
    EXPECT_EQ(cost.AsReduced(500)->Time(), 67);
    EXPECT_EQ(cost.AsReduced(0)->Time(), 100);
    EXPECT_EQ(Cost(1, 0, 0, 0, 0).AsReduced(1000000)->Time(), 1);
    EXPECT_EQ(cost.Time(), 100); // every scaling is a new cost
}

TEST(CostTest, ResourceAndInstantCash) {
    Cost cost(0, 150, 0, 30, 0);
    EXPECT_EQ(cost.GetResourceCash(Resource()), 3); // (150 + 5 x 30) / 100, rounded up
    EXPECT_EQ(cost.GetResourceCash(Resource(150, 0, 30, 0)), 0);
    try {
        // The argument is the amount to be spent, not the amount owned: 151 food against a cost of
        // 150 is refused rather than cut down to fit.
        cost.GetResourceCash(Resource(151, 0, 0, 0));
        ADD_FAILURE() << "no failure";
    } catch (const SkarvoException& error) {
        EXPECT_EQ(error.Code(), ExceptionCode::GeneralInsufficientResource);
    }

    Cost timed(600, 100, 100, 10, 10); // 10 minutes: 30 gold
    std::shared_ptr<Resource> consumed;
    // Here the argument is the stock owned. The smaller of owned and needed goes out through
    // consumed for each resource, and only the shortfall is priced, so a full stock leaves just
    // the gold for the timer.
    EXPECT_EQ(timed.GetInstantCash(Resource(1000, 1000, 1000, 1000), consumed, 0), 30);
    EXPECT_EQ(Amounts(*consumed), (std::vector<int32_t>{100, 100, 10, 10}));
    // Missing: 100 food, 50 wood, 10 iron, 10 mana -> 100 + 50 + 50 + 100 = 300 -> 3 gold.
    EXPECT_EQ(timed.GetInstantCash(Resource(0, 50, 0, 0), consumed, 0), 33);
    EXPECT_EQ(Amounts(*consumed), (std::vector<int32_t>{0, 50, 0, 0}));
    EXPECT_EQ(timed.GetInstantCash(Resource(0, 50, 0, 0), 600), 3); // free time covers the timer
}

TEST(CostTest, AMissingOrZeroDivisorFailsInsteadOfDividing) {
    Tarnwick::Skarvo::Testing::LogCapture log;
    for (const auto& constants :
         {std::vector<std::pair<std::string, int32_t>>{},
          std::vector<std::pair<std::string, int32_t>>{{"magic.InitValue.RssToHardCurrency", 0}}}) {
        // The scope lives for one pass of the loop, so the normal divisor is back before the next
        // table is tried.
        ConstantsScope scope(constants);
        EXPECT_THROW(Cost(0, 1, 0, 0, 0).GetResourceCash(Resource()), InvalidOperationException);
    }
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Can not found magic value key(magic.InitValue.RssToHardCurrency)."));
}

TEST(CostTest, AvailabilityAsAStock) {
    Cost stock(0, 10, 10, 10, 10);
    stock.AddItem(5, 2);
    Cost needed(999, 10, 0, 0, 0); // time is not compared
    needed.AddItem(5, 2);
    EXPECT_TRUE(stock.Available(needed));
    needed.AddItem(6, 1);
    EXPECT_FALSE(stock.Available(needed)); // the stock has no item 6
    // A need of zero is met even though the stock has no entry for item 6, so an absent item has
    // to count as 0 and not as a failure.
    Cost needsZero(0, 0, 0, 0, 0);
    needsZero.AddItem(6, 0);
    EXPECT_TRUE(stock.Available(needsZero));

    Cost itemsOnly;
    itemsOnly.resource = nullptr;
    itemsOnly.AddItem(5, 3);
    itemsOnly.AddItem(6, 1);
    EXPECT_TRUE(itemsOnly.Available(needed)); // no resource part covers every resource
    EXPECT_FALSE(stock.Available(Cost(0, 11, 0, 0, 0)));
    EXPECT_FALSE(Cost::Available(stock, needed));
}

TEST(CostTest, AddCloneAndClear) {
    Cost total(10, 1, 2, 3, 4);
    total.AddItem(7, 1);
    Cost other(5, 1, 1, 1, 1);
    other.AddItem(7, 2);
    other.AddItem(3, 4);
    // Add changes the cost in place, unlike the scaling methods. Item 7 is in both, giving 1 + 2 =
    // 3, and item 3 is new to the total.
    total.Add(other);
    EXPECT_EQ(total.Time(), 15);
    EXPECT_EQ(Amounts(*total.Resource()), (std::vector<int32_t>{2, 3, 4, 5}));
    EXPECT_EQ(ItemsOf(total), (std::vector<std::pair<int32_t, int32_t>>{{3, 4}, {7, 3}}));

    Cost noResource;
    noResource.resource = nullptr;
    noResource.AddItem(3, 1);
    // A missing resource part on the added side is skipped, while its item still counts and takes
    // item 3 from 4 to 5. The same cost as the target of Add, or as the source of a scaling, fails
    // instead.
    total.Add(noResource);
    EXPECT_EQ(Amounts(*total.Resource()), (std::vector<int32_t>{2, 3, 4, 5}));
    EXPECT_THROW(noResource.Add(total), NullReferenceException);
    EXPECT_THROW(noResource.MulDivCeil(1, 1), NullReferenceException);

    // The copy has to be deep: food and an item are changed through it, and the total must still
    // show 2 and 5.
    const auto copy = total.Clone();
    copy->Resource()->food = 99;
    copy->AddItem(3, 100);
    EXPECT_EQ(total.Resource()->Food(), 2);
    EXPECT_EQ(ItemsOf(total).front().second, 5);
    EXPECT_EQ(total.TimeSpan().Ticks(), 15 * 10'000'000LL);

    total.Clear();
    // Clear leaves an empty Resource object in place rather than null, so the accessor can still
    // be dereferenced.
    EXPECT_TRUE(total.Resource()->IsEmpty());
    EXPECT_TRUE(ItemsOf(total).empty());
    EXPECT_EQ(total.Time(), 0);
}

TEST(CostTest, SubCurrencies) {
    ScopedMemoryLoader loader;
    auto medal = std::make_shared<Item>();
    medal->id = 1700004;
    medal->trait = ItemTrait::Currency;
    medal->currencyTrait = ItemCurrencyTrait::Medal;
    loader->PutRows("Item", std::vector<std::shared_ptr<Item>>{medal});
    Item::LoadData("Item");

    Cost cost;
    EXPECT_EQ(cost.GetSubCurrency(ItemCurrencyTrait::Medal), 0);
    cost.AddItem(1700004, 12);
    // The currency kind is matched to the Item row carrying that trait, and the count is the one
    // the cost holds under that row's ID.
    EXPECT_EQ(cost.GetSubCurrency(ItemCurrencyTrait::Medal), 12);
    EXPECT_EQ(cost.GetSubCurrency(ItemCurrencyTrait::Spirit), 0); // a kind with no item in range

    // The Item table is static, so it is emptied here to keep the medal from reaching later tests.
    loader->PutRows("Item", std::vector<std::shared_ptr<Item>>{});
    Item::LoadData("Item");
}
