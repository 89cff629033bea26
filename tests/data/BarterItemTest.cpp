/*
 * Checks how barter offers are priced, sorted into weighted lists per port level and drawn at
 * random. Loading reads the castle family for the number of levels, so the building table has to
 * be in place first. Offers of ranks 5 and 6 are kept apart as candidates, and the first pick of a
 * UTC day draws one per level and adds it to that level's list until the next day. Scripted random
 * numbers and a pinned clock make each draw and each change of day repeatable.
 */
#include "data/BarterItem.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "data/Building.h"
#include "data/BuildingFamily.h"
#include "tests/support/PinnedClock.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;
using Tarnwick::Skarvo::Testing::ScriptedRandom;
using Offers = std::vector<BarterItem::WeightedOffer>;

namespace {

std::shared_ptr<BarterItem> Offer(int32_t id, int32_t minLevel, int32_t maxLevel, int32_t rank,
                                  int32_t rate) {
    auto row = std::make_shared<BarterItem>();
    row->id = id;
    row->portMinLevel = minLevel;
    row->portMaxLevel = maxLevel;
    row->rank = rank;
    row->rate = rate;
    row->itemID = 7000000 + id;
    row->itemCount = 1;
    row->currency = BarterCurrency::Food;
    row->amount = 1000;
    return row;
}

// A castle family of ten levels: port levels 0 to 10.
std::shared_ptr<BuildingFamily> Castle(int32_t levels) {
    auto family = std::make_shared<BuildingFamily>();
    family->id = 1100100;
    family->trait = BuildingTrait::Castle;
    family->slotCategory = BuildingSlotCategory::Default;
    std::vector<std::shared_ptr<const Building>> list;
    for (int32_t level = 1; level <= levels; ++level) {
        auto row = std::make_shared<Building>();
        row->id = family->id + level;
        row->level = level;
        list.push_back(row);
    }
    family->levelInfo = std::move(list);
    return family;
}

std::vector<std::shared_ptr<BarterItem>> Sample() {
    return {Offer(1, 1, 40, 1, 10),   // levels 1 .. 10 (the castle's top)
            Offer(2, 1, 1, 2, 30),    // level 1
            Offer(3, 5, 3, 1, 99),    // no level
            Offer(4, 102, 103, 4, 5), // levels 2 and 3: only the last two digits count
            Offer(11, 1, 1, 5, 20),   // special candidate at level 1
            Offer(12, 1, 2, 6, 30)};  // special candidate at levels 1 and 2
}

class BarterItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The castle goes in before the offers because loading BarterItem takes its top port level
        // from it.
        loader->PutRows<BuildingFamily>("Building", {Castle(10)});
        Building::LoadData("Building");
        Load(Sample());
    }
    void Load(const std::vector<std::shared_ptr<BarterItem>>& rows) {
        loader->PutRows<BarterItem>("TradingPort", rows);
        BarterItem::LoadData("TradingPort");
    }
    // Collects the upper limit of each draw, which reveals the total weight of the list that was
    // drawn from.
    static std::vector<int64_t> Bounds(const ScriptedRandom& random) {
        std::vector<int64_t> bounds;
        for (const auto& draw : random.Draws())
            bounds.push_back(draw.maxValue);
        return bounds;
    }

    ScopedMemoryLoader loader;
    DateTime now{2024, 5, 1, 23, 30, 0};
    // The clock calls back into the fixture and reads now each time, so a test moves time by
    // assigning to now. It is declared after now and is therefore destroyed before it.
    Testing::PinnedClock pinned{[this] { return now; }};
};

} // namespace

TEST(BarterItemPriceTest, ActualAmountRoundsTheDiscountedPriceUp) {
    struct Case {
        int32_t amount;
        int32_t discountRate;
        int32_t actual;
    };
    // The rate is in thousandths. 999 less 1 is 998.001 and rounds up to 999, a full 1000 gives 0,
    // and a negative rate raises the price, as 7 becomes 14.
    for (const Case& c : {Case{1000, 150, 850}, Case{999, 1, 999}, Case{1000, 0, 1000}, Case{100, 1000, 0},
                          Case{7, -1000, 14}, Case{0, 500, 0}}) {
        BarterItem row;
        row.amount = c.amount;
        row.discountRate = c.discountRate;
        EXPECT_EQ(row.ActualAmount(), c.actual) << c.amount << " less " << c.discountRate;
    }
}

TEST_F(BarterItemTest, LoadBuildsTheWeightedListsPerPortLevel) {
    EXPECT_EQ(BarterItem::MaxPortLevel(), 10);
    EXPECT_TRUE(BarterItem::BarterItemIds(0).empty());
    // Each entry pairs a running total with an id: 10, then 10 + 30 = 40. Offers 11 and 12 also
    // cover level 1 but are missing here, because they are candidates for the special.
    EXPECT_EQ(BarterItem::BarterItemIds(1), (Offers{{10, 1}, {40, 2}}));
    EXPECT_EQ(BarterItem::BarterItemIds(2), (Offers{{10, 1}, {15, 4}}));
    EXPECT_EQ(BarterItem::BarterItemIds(3), (Offers{{10, 1}, {15, 4}}));
    EXPECT_EQ(BarterItem::BarterItemIds(10), (Offers{{10, 1}}));
    EXPECT_TRUE(BarterItem::BarterItemIds(11).empty());
    // Candidates add up separately: 20 for offer 11, then 20 + 30 = 50 for offer 12.
    EXPECT_EQ(BarterItem::DailyPickCandidates(1), (Offers{{20, 11}, {50, 12}}));
    EXPECT_EQ(BarterItem::DailyPickCandidates(2), (Offers{{30, 12}}));
    EXPECT_TRUE(BarterItem::DailyPickCandidates(3).empty());
    // The minimum time means that a special is due at once, so the first pick after a load draws
    // one.
    EXPECT_EQ(BarterItem::NextPickTime(), DateTime::MinValue);
    EXPECT_EQ(BarterItem::Get(4)->ItemID(), 7000004);
}

TEST_F(BarterItemTest, OneDailySpecialPerUtcDay) {
    // First draw of the day: one special per level with candidates (1, then 2), then the offer.
    ScriptedRandom first{25, 0, 85};
    EXPECT_EQ(BarterItem::Pick(1, first), 12);
    EXPECT_EQ(Bounds(first), (std::vector<int64_t>{50, 30, 90}));
    // The special joins with its accumulated candidate weight (50), not its own rate (30).
    EXPECT_EQ(BarterItem::BarterItemIds(1), (Offers{{10, 1}, {40, 2}, {90, 12}}));
    EXPECT_EQ(BarterItem::BarterItemIds(2), (Offers{{10, 1}, {15, 4}, {45, 12}}));
    EXPECT_EQ(BarterItem::NextPickTime(), DateTime(2024, 5, 2));

    // Later the same UTC day: no new pick.
    now = DateTime(2024, 5, 1, 23, 59, 59);
    ScriptedRandom same{5};
    EXPECT_EQ(BarterItem::Pick(1, same), 1);
    EXPECT_EQ(Bounds(same), (std::vector<int64_t>{90}));
    // The day's special is already chosen, so asking for it takes no number from the script.
    EXPECT_EQ(BarterItem::GetDailyPickedItemID(1, same), 12);
    EXPECT_EQ(BarterItem::GetDailyPickedItemID(3, same), 0); // no candidates
    EXPECT_EQ(same.DrawCount(), 1u);

    // After midnight the previous special leaves and the new one joins.
    now = DateTime(2024, 5, 2, 0, 0, 1);
    // The 10 is below 20 and selects offer 11 at level 1, while level 2 again has just offer 12.
    // The old special has to be taken out first: the total is 40 + 20 = 60, so 59 is the last
    // valid draw and hits the new one.
    ScriptedRandom next{10, 0, 59};
    EXPECT_EQ(BarterItem::Pick(1, next), 11);
    EXPECT_EQ(BarterItem::BarterItemIds(1), (Offers{{10, 1}, {40, 2}, {60, 11}}));
    EXPECT_EQ(BarterItem::BarterItemIds(2), (Offers{{10, 1}, {15, 4}, {45, 12}}));
    EXPECT_EQ(BarterItem::DailyPickedItemID(1), 11);
    EXPECT_EQ(BarterItem::NextPickTime(), DateTime(2024, 5, 3));
}

TEST_F(BarterItemTest, PickAllDrawsFiveTimesAndEmptyLevelsGiveZeros) {
    ScriptedRandom daily{0, 0};
    // Drawing the specials up front with their own script leaves the second script for the five
    // draws alone. Both zeros take the first candidate, so offer 11 joins level 1 and its total
    // becomes 60.
    BarterItem::RefreshDailyPick(daily);
    ScriptedRandom random{0, 9, 10, 39, 40};
    // With bounds 10, 40 and 60, the draws 0 and 9 give offer 1, 10 and 39 give offer 2, and 40
    // gives the special. Repeats are allowed.
    EXPECT_EQ(BarterItem::PickAll(1, random), (std::vector<int32_t>{1, 1, 2, 2, 11}));
    EXPECT_EQ(random.Remaining(), 0u);

    ScriptedRandom none;
    // Level 0 has no offers, yet the result still has five entries, so callers can rely on its
    // length.
    EXPECT_EQ(BarterItem::PickAll(0, none), (std::vector<int32_t>(5, 0)));
    EXPECT_EQ(BarterItem::Pick(42, none), 0); // outside the castle's levels
    EXPECT_EQ(none.DrawCount(), 0u);
}

TEST_F(BarterItemTest, OffersWithoutWeightAreNeverDrawn) {
    // One row is an ordinary offer and the other a candidate, so both kinds of list are tested
    // with a total weight of zero.
    Load({Offer(1, 1, 1, 1, 0), Offer(2, 1, 1, 5, 0)});
    ScriptedRandom none;
    EXPECT_EQ(BarterItem::Pick(1, none), 0);
    EXPECT_EQ(BarterItem::GetDailyPickedItemID(1, none), 0);
    EXPECT_EQ(none.DrawCount(), 0u);
}

TEST_F(BarterItemTest, LoadNeedsTheCastleFamily) {
    loader->PutRows<BuildingFamily>("Building", {});
    Building::LoadData("Building");
    // With no castle the level range is unknown, so the load fails as a whole and offer 1 stays
    // available.
    EXPECT_THROW(Load({Offer(5, 1, 1, 1, 10)}), InvalidOperationException);
    EXPECT_TRUE(BarterItem::Get(1)); // the previous table stays
    EXPECT_EQ(BarterItem::MaxPortLevel(), 10);
}
