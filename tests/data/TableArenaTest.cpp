#include "data/TableArena.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "data/Building.h"
#include "data/Cost.h"
#include "data/Item.h"
#include "data/Resource.h"
#include "data/TableFile.h"

using namespace Tarnwick::Skarvo::Model;

namespace {

struct Counted {
    static inline std::vector<int> destroyed;
    int order = 0;
    std::string text = std::string(40, 'x'); // a heap text, freed by the destructor
    std::array<char, 300> padding{};
    ~Counted() { destroyed.push_back(order); }
};

} // namespace

TEST(TableArenaTest, RecordsLiveUntilTheLastOneGoesThenAreDestroyedNewestFirst) {
    constexpr int Count = 30'000;
    Counted::destroyed.clear();
    std::shared_ptr<Counted> kept;
    {
        auto arena = std::make_shared<TableArena>();
        // Blocks of every size, up to the large ones given to the kernel for huge pages.
        for (int i = 0; i < Count; ++i)
            TableArena::Make<Counted>(arena)->order = i;
        kept = TableArena::Make<Counted>(arena);
        kept->order = Count;
        EXPECT_GE(arena->UsedBytes(), (Count + 1) * sizeof(Counted));
        EXPECT_GT(arena->UsedBytes(), std::size_t{8} << 20);
    }
    EXPECT_TRUE(Counted::destroyed.empty()) << "a record handed out keeps the arena";
    EXPECT_EQ(kept->text.size(), 40u);
    kept.reset();
    ASSERT_EQ(Counted::destroyed.size(), std::size_t{Count} + 1);
    EXPECT_EQ(Counted::destroyed.front(), Count);
    EXPECT_EQ(Counted::destroyed.back(), 0);
}

// Rows come from the load's arena and share it; nested records have owners of their own, with memory from
// the same blocks. A row kept after the rest are gone stays whole, and so does a nested record kept after
// every row is gone (the sanitizer build checks every byte of both).
TEST(TableArenaTest, ATableLoadPutsRowsAndTheirNestedRecordsInOneArena) {
    std::vector<std::shared_ptr<Building>> written;
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<Building>();
        row->id = 10 + i;
        row->infoDesc = "Info_" + std::string(30, static_cast<char>('a' + i));
        auto cost = std::make_shared<Cost>();
        cost->resource = std::make_shared<Resource>();
        cost->resource->food = 100 * i;
        cost->items = std::make_shared<Cost::ItemMap>();
        cost->items->Add(1500000 + i, 2);
        row->cost = cost;
        written.push_back(row);
    }
    auto rows = TableFile::Read<Building>("Building", TableFile::Write(written));
    ASSERT_EQ(rows.size(), 3u);
    // Rows share one owner (the arena); the nested cost owns itself.
    EXPECT_FALSE(rows[0].owner_before(rows[1]) || rows[1].owner_before(rows[0]));
    const std::shared_ptr<const Cost> cost = rows[2]->cost;
    EXPECT_TRUE(cost.owner_before(rows[2]) || rows[2].owner_before(cost));
    const std::shared_ptr<const Cost> firstCost = rows[0]->cost;

    std::shared_ptr<Building> last = rows[2];
    rows.clear();
    EXPECT_EQ(last->id, 12);
    EXPECT_EQ(last->infoDesc, "Info_" + std::string(30, 'c'));
    last.reset();
    EXPECT_EQ(cost->resource->food, 200);
    EXPECT_EQ((*cost->items)[1500002], 2);
    EXPECT_EQ(firstCost->resource->food, 0);
}
