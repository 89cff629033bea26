/*
 * Loads weighted reward tables from memory and draws from them with scripted random numbers, so
 * each outcome is fixed in advance. Loading turns the entry weights into running totals; a draw
 * picks a number below the final total, finds its entry and then draws the item count. The
 * recorded draws show which ranges were asked for and in which order. The table is reached through
 * static functions, so the fixture reloads it before each test.
 */
#include "data/Gacha.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "data/Item.h"
#include "tests/support/ScriptedRandom.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;
using Tarnwick::Skarvo::Testing::ScriptedRandom;

namespace {

struct Entry {
    int32_t itemId;
    int32_t min;
    int32_t max;
    int32_t weight;
};

// Builds a row from plain numbers. An absent list leaves gachaBundle unset, which differs from
// passing an empty vector: that would give a list that is present but has no entries.
std::shared_ptr<Gacha> Row(int32_t id, GachaCategory category, std::optional<std::vector<Entry>> entries) {
    auto row = std::make_shared<Gacha>();
    row->id = id;
    row->name = TranslatedText::Of("gacha.name", "gacha.name");
    row->category = category;
    row->icon = "Icon_Gacha";
    if (entries) {
        Gacha::BundleList bundles;
        for (const Entry& e : *entries)
            bundles.push_back(std::make_shared<GachaBundle>(e.itemId, e.min, e.max, e.weight));
        row->gachaBundle = std::move(bundles);
    }
    return row;
}

class GachaTest : public ::testing::Test {
protected:
    // Each row stands for one case: 7001 draws one entry by weight, 7002 pays out all entries,
    // 7003 has no list, 7004 has a total weight of 0, and 7005 has a minimum of 3 above its
    // maximum of 2.
    void SetUp() override {
        loader->PutRows<Gacha>(
            "Gacha", {Row(7001, GachaCategory::One,
                          std::vector<Entry>{{101, 1, 1, 10}, {102, 2, 5, 20}, {103, 1, 3, 30}}),
                      Row(7002, GachaCategory::All, std::vector<Entry>{{101, 1, 3, 5}, {102, 4, 4, 5}}),
                      Row(7003, GachaCategory::One, std::nullopt),
                      Row(7004, GachaCategory::One, std::vector<Entry>{{101, 1, 1, 0}}),
                      Row(7005, GachaCategory::One, std::vector<Entry>{{101, 3, 2, 1}})});
        Gacha::LoadData("Gacha");
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(GachaTest, LoadAccumulatesWeightsAndDropsRowsWithoutEntries) {
    const auto gacha = Gacha::Get(7001);
    ASSERT_TRUE(gacha);
    ASSERT_TRUE(gacha->GachaBundle());
    std::vector<int32_t> rates;
    for (const auto& entry : *gacha->GachaBundle())
        rates.push_back(entry->AccumulatedRate());
    // Running totals of the weights 10, 20 and 30: 10, 10 + 20 = 30, 30 + 30 = 60. The last one is
    // also the reward range.
    EXPECT_EQ(rates, (std::vector<int32_t>{10, 30, 60}));
    EXPECT_EQ(gacha->RewardRange(), 60);
    EXPECT_EQ(gacha->Name(), "gacha.name");
    EXPECT_EQ(gacha->Icon(), "Icon_Gacha");
    EXPECT_EQ((*gacha->GachaBundle())[1]->ItemCountMin(), 2);
    EXPECT_EQ((*gacha->GachaBundle())[1]->ItemCountMax(), 5);

    EXPECT_FALSE(Gacha::Get(7003));
    std::vector<int32_t> ids;
    for (const auto& row : Gacha::All())
        ids.push_back(row->ID());
    // Rows 7004 and 7005 stay in the table although they cannot be drawn from; that only shows
    // when a draw is made.
    EXPECT_EQ(ids, (std::vector<int32_t>{7001, 7002, 7004, 7005}));
}

// With the totals 10, 30 and 60, draws 0 to 10 give item 101, 11 to 30 give 102 and 31 to 59 give
// 103. The cases sit on both sides of each border.
TEST_F(GachaTest, DrawLandsByTheAccumulatedRateSearch) {
    // An equal accumulated rate wins; otherwise the first greater one.
    struct Case {
        int32_t r;
        int32_t item;
    };
    for (const Case c :
         {Case{0, 101}, Case{10, 101}, Case{11, 102}, Case{30, 102}, Case{31, 103}, Case{59, 103}}) {
        // The second scripted number is the item count and has to lie in the range of the entry
        // that was hit: item 102 starts at 2, while 1 fits the other two.
        ScriptedRandom random{c.r, c.item == 102 ? 2 : 1};
        const auto [item, count] = Gacha::Generate(random, 7001);
        EXPECT_EQ(item, c.item) << "r = " << c.r;
        // Asserted, not just expected, because the lines below index into the recorded draws.
        ASSERT_EQ(random.DrawCount(), 2u);
        // The weight is drawn first, over 0 .. RewardRange - 1.
        EXPECT_EQ(random.Draws()[0].minValue, 0);
        EXPECT_EQ(random.Draws()[0].maxValue, 60);
    }
}

TEST_F(GachaTest, CountRangeIncludesBothEnds) {
    // 20 lies above the total 10 and within 30, so item 102 is hit, and the count 5 is its
    // maximum.
    ScriptedRandom random{20, 5};
    const auto [item, count] = Gacha::Generate(random, 7001);
    EXPECT_EQ(item, 102);
    EXPECT_EQ(count, 5);
    ASSERT_EQ(random.DrawCount(), 2u);
    EXPECT_EQ(random.Draws()[1].minValue, 2);
    EXPECT_EQ(random.Draws()[1].maxValue, 6); // exclusive: 6 itself never comes out
}

TEST_F(GachaTest, PayoutByCategory) {
    ScriptedRandom none;
    // A row of category All gives each entry at its minimum count and uses no random number: item
    // 101 allows 1 to 3 and pays 1.
    const auto all = Gacha::Get(7002)->Generate(none);
    EXPECT_EQ(all, (std::vector<Gacha::ItemCount>{{101, 1}, {102, 4}}));
    EXPECT_EQ(none.DrawCount(), 0u);

    ScriptedRandom random{45, 2};
    // 45 lies above 30 and within 60, which is item 103, and 2 becomes its count.
    EXPECT_EQ(Gacha::Get(7001)->Generate(random), (std::vector<Gacha::ItemCount>{{103, 2}}));
}

TEST_F(GachaTest, DrawsIntoAMapAddUp) {
    Gacha::ItemMap items;
    items.Add(999, 4);
    // Read in pairs of weight and count: 15 gives two of item 102, 25 gives three more of it, and
    // 5 gives one of item 101.
    ScriptedRandom random{15, 2, 25, 3, 5, 1};
    Gacha::Generate(random, 7001, items);
    Gacha::Generate(random, 7001, items);
    Gacha::Generate(random, 7001, items);
    EXPECT_EQ(items[102], 5);
    EXPECT_EQ(items[101], 1);
    // An item that was in the map before the draws keeps its count.
    EXPECT_EQ(items[999], 4);
    EXPECT_EQ(items.Count(), 3);
}

TEST_F(GachaTest, RowsThatCannotBeDrawnFromFailClearly) {
    ScriptedRandom random{0, 0, 0};
    EXPECT_THROW(Gacha::Generate(random, 7003), ArgumentException); // left out at load
    EXPECT_THROW(Gacha::Generate(random, 424242), ArgumentException);
    EXPECT_THROW(Gacha::Generate(random, 7004), InvalidOperationException); // all weights 0
    // An unknown id and a total weight of 0 are both detected before any random number is taken.
    EXPECT_EQ(random.DrawCount(), 0u);
    EXPECT_THROW(Gacha::Generate(random, 7005), InvalidOperationException); // maximum below minimum
    EXPECT_EQ(random.DrawCount(), 1u);                                      // the count was never drawn
}

TEST_F(GachaTest, BrokenFilesKeepThePreviousTable) {
    auto withAbsentEntry = Row(7100, GachaCategory::One, std::vector<Entry>{{101, 1, 1, 1}});
    // A null entry inside the list makes the whole load fail, unlike an absent list, which only
    // drops its row.
    withAbsentEntry->gachaBundle->push_back(nullptr);
    loader->PutRows<Gacha>("Broken", {withAbsentEntry});
    EXPECT_THROW(Gacha::LoadData("Broken"), InvalidDataException);

    // The running total would be INT32_MAX + 1, which does not fit, so the load is refused instead
    // of wrapping to a negative total.
    loader->PutRows<Gacha>("Overflow", {Row(7101, GachaCategory::One,
                                            std::vector<Entry>{{101, 1, 1, INT32_MAX}, {102, 1, 1, 1}})});
    EXPECT_THROW(Gacha::LoadData("Overflow"), InvalidDataException);
    // The row from SetUp is still there and the one from the failed file is not, so a load
    // replaces the table only once it has succeeded.
    EXPECT_TRUE(Gacha::Get(7001));
    EXPECT_FALSE(Gacha::Get(7100));
}

TEST_F(GachaTest, FileLayout) {
    // ID, Name, Category, Icon, then the entries (each a record): item, minimum, maximum, weight.
    BinaryWriter writer;
    // A byte of 1 marks what follows as present. Here it stands before the table, then before the
    // row, the entry list and each entry; the table and the list also carry a count.
    writer.WriteByte(1);
    writer.WriteInt32(1);
    writer.WriteByte(1);
    writer.WriteInt32(8001);
    writer.WriteString("gacha.layout");
    writer.WriteInt32(0);
    writer.WriteString(std::nullopt);
    writer.WriteByte(1);
    writer.WriteInt32(2);
    for (const auto& [item, min, max, weight] : {Entry{301, 1, 2, 4}, Entry{302, 3, 3, 6}}) {
        writer.WriteByte(1);
        writer.WriteInt32(item);
        writer.WriteInt32(min);
        writer.WriteInt32(max);
        writer.WriteInt32(weight);
    }
    loader->Put("Layout", Testing::TableFixture::Gzip(writer.Take()));
    Gacha::LoadData("Layout");
    const auto gacha = Gacha::Get(8001);
    ASSERT_TRUE(gacha);
    // The icon was written as an absent string and reads as empty.
    EXPECT_EQ(gacha->Icon(), "");
    EXPECT_EQ(gacha->RewardRange(), 10);
    ASSERT_EQ(gacha->GachaBundle()->size(), 2u);
    EXPECT_EQ((*gacha->GachaBundle())[1]->ItemID(), 302);
    // The file holds the single weights 4 and 6; the total 10 is worked out while loading.
    EXPECT_EQ((*gacha->GachaBundle())[1]->AccumulatedRate(), 10);
}

TEST_F(GachaTest, DescriptionListsTheItemsLineByLine) {
    auto item = std::make_shared<Item>();
    item->id = 101;
    // The two arguments differ so that the expected description shows which of them comes out: the
    // first.
    item->desc = TranslatedText::Of("item.101.desc", "Wooden chest");
    loader->PutRows<Item>("Item", {item});
    Item::LoadData("Item");
    // Item 102 and 103 have no row: they give empty lines.
    EXPECT_EQ(Gacha::Get(7001)->GetDesc(), "item.101.desc\n\n\n");
    // The item table is static and outlives this test, so it is emptied again for the tests that
    // follow.
    loader->PutRows<Item>("Item", {});
    Item::LoadData("Item");
}
