/*
 * Checks the index that finds rows by integer ID: its dense and sparse forms, its handling of gaps
 * and repeated IDs, and that a failed rebuild changes nothing. Most tests drive DataHolder
 * directly with the small Row type and a function that picks the ID. The last one goes through
 * GameData, where a row type has static lookups and its table comes from the installed loader.
 */
#include "data/DataHolder.h"

#include <gtest/gtest.h>

#include "data/GameData.h"
#include "data/InvalidDataException.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo::Model;

namespace {

// TypeName is the name that appears in the message about a repeated ID.
struct Row {
    static constexpr std::string_view TypeName = "Row";
    int32_t id = 0;
};

std::vector<std::shared_ptr<Row>> Rows(std::initializer_list<int32_t> ids) {
    std::vector<std::shared_ptr<Row>> rows;
    for (int32_t id : ids) {
        auto row = std::make_shared<Row>();
        row->id = id;
        rows.push_back(row);
    }
    return rows;
}

std::shared_ptr<DataHolder<Row>> Holder(std::initializer_list<int32_t> ids) {
    return DataHolder<Row>::Create(Rows(ids), [](const Row& row) { return row.id; });
}

std::vector<int32_t> IdsOf(const DataHolder<Row>& holder) {
    std::vector<int32_t> ids;
    for (const auto& row : holder.All())
        ids.push_back(row->id);
    return ids;
}

} // namespace

TEST(DataHolderTest, DenseUpToASpanOf100000) {
    // The span counts both ends: 1 to 100000 is 100000 slots and still dense, while 1 to 100001 is
    // one too many.
    const auto dense = Holder({1, 100000});
    EXPECT_TRUE(dense->IsDense());
    EXPECT_EQ(dense->Get(100000)->id, 100000);
    EXPECT_FALSE(dense->Get(100001));

    const auto sparse = Holder({1, 100001});
    EXPECT_FALSE(sparse->IsDense());
    EXPECT_EQ(sparse->Get(100001)->id, 100001);
    EXPECT_EQ(sparse->Get(1)->id, 1);
    EXPECT_FALSE(sparse->Get(2));

    // The widest span there is goes sparse without overflowing the span.
    const auto extreme = Holder({INT32_MIN, INT32_MAX});
    // INT32_MAX - INT32_MIN + 1 is 4294967296. In 32 bits it would wrap to 0 and look small enough
    // for the dense form.
    EXPECT_FALSE(extreme->IsDense());
    EXPECT_EQ(extreme->Get(INT32_MIN)->id, INT32_MIN);
}

TEST(DataHolderTest, LookupAroundTheIds) {
    const auto holder = Holder({5, 3, 9});
    EXPECT_EQ(holder->MinID(), 3);
    // The smallest ID is tracked separately, so All keeps the order the rows were given in.
    EXPECT_EQ(IdsOf(*holder), (std::vector<int32_t>{5, 3, 9}));
    // 4 is a gap between existing IDs, and 2 and 10 lie just outside them. For INT32_MIN,
    // subtracting the smallest ID 3 would overflow in 32 bits, so the range has to be checked
    // without relying on that.
    for (int32_t missing : {4, 2, 10, INT32_MIN, INT32_MAX}) {
        EXPECT_FALSE(holder->Get(missing)) << missing;
    }
    EXPECT_EQ((*holder)[9]->id, 9);
}

TEST(DataHolderTest, DuplicateIdsFailWithEitherIndex) {
    // The first list spans 7 IDs and takes the dense form, the second spans 500000 and takes the
    // sparse one. Both must report the repeat with the same message.
    for (const auto& ids : {std::vector<int32_t>{7, 1, 7}, std::vector<int32_t>{7, 500000, 7}}) {
        std::vector<std::shared_ptr<Row>> rows;
        for (int32_t id : ids) {
            rows.push_back(std::make_shared<Row>());
            rows.back()->id = id;
        }
        try {
            DataHolder<Row>::Create(rows, [](const Row& row) { return row.id; });
            ADD_FAILURE() << "no failure";
        } catch (const ApplicationException& error) {
            EXPECT_STREQ(error.what(), "Data id 7 in type Row duplicated!");
        }
    }
}

TEST(DataHolderTest, EmptyAndFailedRebuilds) {
    DataHolder<Row> holder;
    EXPECT_TRUE(holder.All().empty());
    EXPECT_EQ(holder.MinID(), 0);
    // 0 equals the reported smallest ID of an empty holder, and the lookup must still find
    // nothing.
    EXPECT_FALSE(holder.Get(0));

    holder.Set(Rows({4, 6}), [](const Row& row) { return row.id; });
    // A repeated id or a null row leaves the previous index as it was.
    EXPECT_THROW(holder.Set(Rows({1, 1}), [](const Row& row) { return row.id; }), ApplicationException);
    auto withNull = Rows({2});
    withNull.push_back(nullptr);
    EXPECT_THROW(holder.Set(withNull, [](const Row& row) { return row.id; }), InvalidDataException);
    EXPECT_EQ(IdsOf(holder), (std::vector<int32_t>{4, 6}));
    EXPECT_EQ(holder.Get(6)->id, 6);

    // No rows at all is valid input and clears the index, in contrast to the failed rebuilds
    // above.
    holder.Set({}, [](const Row& row) { return row.id; });
    EXPECT_TRUE(holder.All().empty());
    EXPECT_FALSE(holder.Get(4));
}

namespace {

struct GameRow : GameData<GameRow> {
    static constexpr std::string_view TypeName = "GameRow";
    static std::shared_ptr<GameRow> DeserializeFrom(BinaryReader& reader) {
        return TableCodec::ReadRecord<GameRow>(reader);
    }
    template <class Self, class V> static void Fields(Self& self, V& v) { v("ID", self.id); }
    int32_t id = 0;
};

} // namespace

TEST(DataHolderTest, GameDataLoadsThroughTheInstalledLoader) {
    // Before the first load the static lookups already work and answer as an empty table.
    EXPECT_FALSE(GameRow::Get(1));
    EXPECT_TRUE(GameRow::All().empty());

    Tarnwick::Skarvo::Testing::ScopedMemoryLoader loader;
    std::vector<std::shared_ptr<GameRow>> rows{std::make_shared<GameRow>(), std::make_shared<GameRow>()};
    rows[0]->id = 12;
    rows[1]->id = 11;
    loader->PutRows("GameRow", rows);
    GameRow::LoadData("GameRow", [](const GameRow& row) { return row.id; });
    EXPECT_EQ(GameRow::Get(11)->id, 11);
    // Row 12 was put first and stays first, although 11 is the smaller ID.
    EXPECT_EQ(GameRow::All().front()->id, 12);

    // A failing load keeps the index it had.
    loader->Put("GameRow", {0x1F, 0x8B, 0x00});
    EXPECT_ANY_THROW(GameRow::LoadData("GameRow", [](const GameRow& row) { return row.id; }));
    EXPECT_EQ(GameRow::All().size(), 2u);
}
