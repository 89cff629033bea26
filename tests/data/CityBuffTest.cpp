/*
 * Writes a table byte by byte, compresses it and loads it, so that the field order of a row is
 * tested along with the lookups. Rows keep the order of the file and can be found by trait or by
 * its number.
 */
#include "data/CityBuff.h"

#include <gtest/gtest.h>

#include <vector>

#include "data/BinaryWriter.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;
using Tarnwick::Skarvo::Testing::TableFixture;

namespace {

// One row in the file's own byte order: ID, ListOrder, Name, Desc, Icon, Reset.
void WriteRow(BinaryWriter& writer, ModifierTrait trait, int32_t listOrder, const char* icon, bool reset) {
    writer.WriteByte(1);
    // The fields carry no names, so these writes must follow the order in which the reader takes
    // them.
    writer.WriteInt32(static_cast<int32_t>(trait));
    writer.WriteInt32(listOrder);
    writer.WriteString("buff.name");
    // The description is written as an absent string and read back as an empty one.
    writer.WriteString(std::nullopt);
    writer.WriteString(icon);
    writer.WriteBoolean(reset);
}

} // namespace

TEST(CityBuffTest, RowsAreReadInFileOrderAndFoundByTrait) {
    BinaryWriter content;
    content.WriteByte(1);
    content.WriteInt32(3);
    WriteRow(content, ModifierTrait::ProductionWoodRate, 3, "Buff_Wood", false);
    WriteRow(content, ModifierTrait::ProductionFoodRate, 1, "Buff_Food", true);
    WriteRow(content, ModifierTrait::ProtectCity, 2, "Buff_Shield", true);

    ScopedMemoryLoader loader;
    loader->Put("CityBuff", TableFixture::Gzip(content.Take()));
    CityBuff::LoadData("CityBuff");

    // File order, whatever the ListOrder.
    std::vector<int32_t> ids;
    for (const auto& row : CityBuff::All())
        ids.push_back(row->ID());
    // The ids are the trait numbers in the order written. Sorting by ListOrder (3, 1, 2) would
    // give 5, 123, 6.
    EXPECT_EQ(ids, (std::vector<int32_t>{6, 5, 123}));

    const auto food = CityBuff::Get(ModifierTrait::ProductionFoodRate);
    ASSERT_TRUE(food);
    EXPECT_EQ(food->ListOrder(), 1);
    EXPECT_EQ(food->Name(), "buff.name");
    EXPECT_EQ(food->Desc(), "");
    EXPECT_EQ(food->Icon(), "Buff_Food");
    EXPECT_TRUE(food->Reset());
    EXPECT_FALSE(CityBuff::Get(ModifierTrait::ProductionWoodRate)->Reset());
    EXPECT_EQ(CityBuff::Get(123), CityBuff::Get(ModifierTrait::ProtectCity));
    EXPECT_FALSE(CityBuff::Get(ModifierTrait::ProductionIronRate));
}
