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
    Counted::destroyed.clear();
    std::shared_ptr<Counted> kept;
    {
        auto arena = std::make_shared<TableArena>();
        for (int i = 0; i < 1000; ++i) // several blocks
            TableArena::Make<Counted>(arena)->order = i;
        kept = TableArena::Make<Counted>(arena);
        kept->order = 1000;
        EXPECT_GE(arena->UsedBytes(), 1001 * sizeof(Counted));
    }
    EXPECT_TRUE(Counted::destroyed.empty()) << "a record handed out keeps the arena";
    EXPECT_EQ(kept->text.size(), 40u);
    kept.reset();
    ASSERT_EQ(Counted::destroyed.size(), 1001u);
    EXPECT_EQ(Counted::destroyed.front(), 1000);
    EXPECT_EQ(Counted::destroyed.back(), 0);
}

// Rows come from the load's arena, nested records are their own; a row kept after the rest are gone stays
// whole (the sanitizer build checks every byte of it).
TEST(TableArenaTest, ATableLoadPutsRowsInOneArenaAndNestedRecordsOutside) {
    std::vector<std::shared_ptr<Building>> written;
    for (int i = 0; i < 3; ++i) {
        auto row = std::make_shared<Building>();
        row->id = 10 + i;
        row->infoDesc = "Info_" + std::string(30, static_cast<char>('a' + i));
        auto cost = std::make_shared<Cost>();
        cost->resource = std::make_shared<Resource>();
        cost->resource->food = 100 * i;
        row->cost = cost;
        written.push_back(row);
    }
    auto rows = TableFile::Read<Building>("Building", TableFile::Write(written));
    ASSERT_EQ(rows.size(), 3u);
    // Rows share one owner (the arena); the nested cost owns itself.
    EXPECT_FALSE(rows[0].owner_before(rows[1]) || rows[1].owner_before(rows[0]));
    const std::shared_ptr<const Cost> cost = rows[2]->cost;
    EXPECT_TRUE(cost.owner_before(rows[2]) || rows[2].owner_before(cost));

    const std::shared_ptr<Building> last = rows[2];
    rows.clear();
    EXPECT_EQ(last->id, 12);
    EXPECT_EQ(last->infoDesc, "Info_" + std::string(30, 'c'));
    EXPECT_EQ(cost->resource->food, 200);
}
