/*
 * Checks loading and weighted drawing for the static AuctionItem table. Loading from a file works
 * while the file has no rows and throws once it has some, so the drawing test passes its rows
 * straight to LoadData.
 */
#include "data/AuctionItem.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;
using Tarnwick::Skarvo::Testing::ScriptedRandom;
using Tarnwick::Skarvo::Testing::TableFixture;

namespace {

std::shared_ptr<AuctionItem> Lot(int32_t id, int32_t rate) {
    auto row = std::make_shared<AuctionItem>();
    row->id = id;
    row->rate = rate;
    return row;
}

} // namespace

TEST(AuctionItemTest, NoRecordReaderSoOnlyAnEmptyFileLoads) {
    ScopedMemoryLoader loader;
    loader->Put("Auction", TableFixture::Gzip({0x00}));
    AuctionItem::LoadData("Auction");
    EXPECT_TRUE(AuctionItem::All().empty());

    loader->Put("Auction", TableFixture::Gzip({0x01, 0x01, 0x00, 0x00, 0x00, 0x00}));
    // Caught by hand and not with EXPECT_THROW, because the message text is checked too.
    try {
        AuctionItem::LoadData("Auction");
        ADD_FAILURE() << "rows without a reader";
    } catch (const InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Couldn't find DeserializeFrom() in class AuctionItem!");
    }
}

TEST(AuctionItemTest, PickIsWeightedByRate) {
    AuctionItem::LoadData({Lot(1, 10), Lot(2, 0), Lot(3, 30)});
    ASSERT_EQ(AuctionItem::PickWeight().size(), 3u);
    EXPECT_EQ(AuctionItem::PickWeight()[2].accumulatedWeight, 40);
    // The running totals are 10, 10 and 40. A draw of 9 falls below the first, 10 passes both lots
    // that end at 10 and lands on lot 3, and 39 is the highest possible draw.
    ScriptedRandom random{9, 10, 39};
    EXPECT_EQ(AuctionItem::Pick(random)->ID(), 1);
    EXPECT_EQ(AuctionItem::Pick(random)->ID(), 3); // a lot of weight 0 is never drawn
    EXPECT_EQ(AuctionItem::Pick(random)->ID(), 3);

    AuctionItem::LoadData(std::vector<std::shared_ptr<AuctionItem>>{});
    ScriptedRandom none;
    EXPECT_FALSE(AuctionItem::Pick(none));
    // An empty table must return null without using up a random number.
    EXPECT_EQ(none.DrawCount(), 0u);
}
