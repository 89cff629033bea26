/*
 * Loads the "Appoint" table twice and checks the parsed rows, the lists by category and the king's
 * title. The first table is written field by field in the file's byte order and then compressed,
 * so it pins the format itself; the second is made from row objects. The king's title id is static
 * state that survives the second load, while the rows are replaced.
 */
#include "data/ThroneTitle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/BinaryWriter.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;
using Tarnwick::Skarvo::Testing::TableFixture;

namespace {

// One row in the file's byte order, with one modifier.
void WriteRow(BinaryWriter& writer, int32_t id, ThroneTitleCategory category, ModifierTrait trait,
              int32_t value) {
    writer.WriteByte(1);
    writer.WriteInt32(id);
    writer.WriteString("title.name");
    writer.WriteInt32(static_cast<int32_t>(category));
    writer.WriteString("Icon");
    // An absent string, which is distinct from an empty one.
    writer.WriteString(std::nullopt);
    writer.WriteInt32(600);
    // The modifier array: its presence byte, its length, then the presence byte of its one
    // element.
    writer.WriteByte(1);
    writer.WriteInt32(1);
    writer.WriteByte(1);
    writer.WriteString("modifier.name");
    writer.WriteInt32(static_cast<int32_t>(trait));
    writer.WriteInt32(value);
}

std::shared_ptr<ThroneTitle> Title(int32_t id, ThroneTitleCategory category) {
    auto row = std::make_shared<ThroneTitle>();
    row->id = id;
    row->category = category;
    return row;
}

} // namespace

TEST(ThroneTitleTest, RowsCarryTheirModifiersAndTheFirstKingTitleIsKept) {
    BinaryWriter content;
    // The table opens like the modifier array, with a presence byte and the row count, which must
    // match the three rows written below.
    content.WriteByte(1);
    content.WriteInt32(3);
    WriteRow(content, 7, ThroneTitleCategory::Buff, ModifierTrait::SpeedupConstructionRate, 50);
    WriteRow(content, 5, ThroneTitleCategory::King, ModifierTrait::SpeedupResearchRate, 100);
    WriteRow(content, 4, ThroneTitleCategory::Buff, ModifierTrait::SpeedupConstructionRate, -20);

    ScopedMemoryLoader loader;
    loader->Put("Appoint", TableFixture::Gzip(content.Take()));
    ThroneTitle::LoadData("Appoint");
    EXPECT_EQ(5, ThroneTitle::KingsTitleID());
    const auto title = ThroneTitle::Get(7);
    ASSERT_TRUE(title);
    EXPECT_EQ(600, title->CoolTime());
    ASSERT_EQ(1u, title->Modifiers().size());
    EXPECT_EQ(ModifierTrait::SpeedupConstructionRate, title->Modifiers()[0]->Trait());
    EXPECT_EQ(50, title->Modifiers()[0]->Value());

    const auto buffs = ThroneTitle::GetList(ThroneTitleCategory::Buff);
    ASSERT_EQ(2u, buffs.size());
    // The rows were written as 7, 5, 4, so the list does not follow file order.
    EXPECT_EQ(4, buffs[0]->ID());
    EXPECT_EQ(7, buffs[1]->ID());
    EXPECT_TRUE(ThroneTitle::GetList(ThroneTitleCategory::Debuff).empty());

    // A table without a king's title keeps the last one known.
    loader->PutRows("Appoint",
                    std::vector<std::shared_ptr<ThroneTitle>>{Title(8, ThroneTitleCategory::Debuff)});
    ThroneTitle::LoadData("Appoint");
    EXPECT_EQ(5, ThroneTitle::KingsTitleID());
    // Title 7 is gone, which shows that the new table did replace the old one.
    EXPECT_FALSE(ThroneTitle::Get(7));
}
