/*
 * Checks the weighted draw of special deals. Loading sums the rates row by row, so each row holds
 * a running total and the last total is the range of the draw; Generate draws a number, searches
 * the totals for its row and steps past rows already taken. The table is static, so each test
 * loads its own rows first, and a scripted random source makes the draws repeatable.
 */
#include "data/SpecialDeal.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;
using Tarnwick::Skarvo::Testing::ScriptedRandom;

namespace {

std::vector<std::shared_ptr<SpecialDeal>>
Deals(std::initializer_list<std::pair<int32_t, int32_t>> idsAndRates) {
    std::vector<std::shared_ptr<SpecialDeal>> rows;
    for (const auto& [id, rate] : idsAndRates) {
        auto row = std::make_shared<SpecialDeal>();
        row->id = id;
        // Derived from the id so that each row names a different item; callers vary just the ids
        // and rates.
        row->itemID = 1000 + id;
        row->itemCount = 1;
        row->rate = rate;
        row->discountRate = 500;
        rows.push_back(row);
    }
    return rows;
}

class SpecialDealTest : public ::testing::Test {
protected:
    void Load(std::initializer_list<std::pair<int32_t, int32_t>> idsAndRates) {
        loader->PutRows<SpecialDeal>("SpecialDeal", Deals(idsAndRates));
        SpecialDeal::LoadData("SpecialDeal");
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(SpecialDealTest, LoadAccumulatesRates) {
    Load({{5001, 10}, {5002, 20}, {5003, 30}});
    EXPECT_EQ(SpecialDeal::Range(), 60);
    EXPECT_EQ(SpecialDeal::Get(5001)->AccumulateRate(), 10);
    EXPECT_EQ(SpecialDeal::Get(5002)->AccumulateRate(), 30);
    EXPECT_EQ(SpecialDeal::Get(5003)->AccumulateRate(), 60);
    EXPECT_EQ(SpecialDeal::Get(5003)->DiscountRate(), 500);
    // Rows compare by accumulated rate, and the constructor takes that rate, which makes a bare
    // search key: 30 - 60 = -30.
    EXPECT_EQ(SpecialDeal(30).CompareTo(*SpecialDeal::Get(5003)), -30);
}

TEST_F(SpecialDealTest, OneDrawLandsByTheAccumulatedRateSearch) {
    Load({{5001, 10}, {5002, 20}, {5003, 30}});
    struct Case {
        int32_t r;
        int32_t id;
    };
    // The totals are 10, 30 and 60, and the first one not below r wins: 10 still lands on 5001,
    // while 11 goes to 5002. The bound given to the draw is the last total, 60.
    for (const Case c :
         {Case{0, 5001}, Case{10, 5001}, Case{11, 5002}, Case{30, 5002}, Case{31, 5003}, Case{59, 5003}}) {
        ScriptedRandom random{c.r};
        EXPECT_EQ(SpecialDeal::Generate(random, 1), std::vector<int32_t>{c.id}) << "r = " << c.r;
        ASSERT_EQ(random.DrawCount(), 1u);
        EXPECT_EQ(random.Draws()[0].maxValue, 60);
    }
}

TEST_F(SpecialDealTest, RepeatedPositionsMoveOnAndWrap) {
    Load({{5001, 10}, {5002, 20}, {5003, 30}});
    // Positions 2, then 2 again (wraps to 0), then 2 again (moves on past 0 to 1).
    ScriptedRandom random{59, 45, 31};
    EXPECT_EQ(SpecialDeal::Generate(random, 3), (std::vector<int32_t>{5003, 5001, 5002}));
}

TEST_F(SpecialDealTest, MoreDealsThanRowsGiveEveryRowOnce) {
    Load({{5001, 10}, {5002, 20}, {5003, 30}});
    // Each 0 lands on position 0 and moves on to the next free row. The count of 5 is cut to the
    // three rows, so there is no fourth draw.
    ScriptedRandom random{0, 0, 0};
    EXPECT_EQ(SpecialDeal::Generate(random, 5), (std::vector<int32_t>{5001, 5002, 5003}));
    EXPECT_EQ(random.DrawCount(), 3u);

    // Zero and negative counts return before anything is drawn.
    ScriptedRandom none;
    EXPECT_TRUE(SpecialDeal::Generate(none, 0).empty());
    EXPECT_TRUE(SpecialDeal::Generate(none, -2).empty());
    EXPECT_EQ(none.DrawCount(), 0u);

    Load({});
    EXPECT_TRUE(SpecialDeal::Generate(none, 3).empty());
    EXPECT_EQ(SpecialDeal::Range(), 0);
}

TEST_F(SpecialDealTest, IdsComeFromTheRowsAtTheDrawnPositions) {
    // Ids with gaps: the first id + position would name deals that do not exist.
    Load({{10, 5}, {20, 5}, {35, 5}});
    // The totals are 5, 10 and 15, so 14 lands on position 2, id 35, and 3 on position 0, id 10.
    ScriptedRandom random{14, 3};
    EXPECT_EQ(SpecialDeal::Generate(random, 2), (std::vector<int32_t>{35, 10}));
}

TEST_F(SpecialDealTest, BrokenRatesFailClearly) {
    Load({{1, 10}});
    // INT32_MAX + 1 does not fit the running total. The failed load leaves the earlier table in
    // place, so id 1 and its range of 10 are still there.
    loader->PutRows<SpecialDeal>("Overflow", Deals({{2, INT32_MAX}, {3, 1}}));
    EXPECT_THROW(SpecialDeal::LoadData("Overflow"), InvalidDataException);
    EXPECT_EQ(SpecialDeal::Range(), 10);
    EXPECT_TRUE(SpecialDeal::Get(1));

    // These rates load without an error but sum to -5, which leaves no range to draw from, so the
    // failure comes from Generate.
    Load({{1, -10}, {2, 5}});
    ScriptedRandom random{0};
    EXPECT_THROW(SpecialDeal::Generate(random, 1), InvalidOperationException);
}
